#include "tools/screenshot/scaled_png.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "graphics/graph.h"

namespace vp {

namespace {

constexpr int Subsamples = 4;  // per output pixel and axis

std::vector<unsigned char> Resample(int x, int y, int width, int height, int out_width,
                                    int out_height) {
  std::vector<unsigned char> rgb(static_cast<std::size_t>(out_width) * out_height * 3);
  for (int oy = 0; oy < out_height; ++oy) {
    for (int ox = 0; ox < out_width; ++ox) {
      int r = 0, g = 0, b = 0;
      for (int sy = 0; sy < Subsamples; ++sy) {
        for (int sx = 0; sx < Subsamples; ++sx) {
          const double fx = (ox + (sx + 0.5) / Subsamples) * width / out_width;
          const double fy = (oy + (sy + 0.5) / Subsamples) * height / out_height;
          const Rgb c = PixelRgb(x + static_cast<int>(fx), y + static_cast<int>(fy));
          r += c.r;
          g += c.g;
          b += c.b;
        }
      }
      const int n = Subsamples * Subsamples;
      unsigned char* out = &rgb[(static_cast<std::size_t>(oy) * out_width + ox) * 3];
      out[0] = static_cast<unsigned char>(r / n);
      out[1] = static_cast<unsigned char>(g / n);
      out[2] = static_cast<unsigned char>(b / n);
    }
  }
  return rgb;
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool WriteScaledPng(const std::string& path, int x, int y, int width, int height, int out_width,
                    int out_height) {
  std::vector<unsigned char> rgb = Resample(x, y, width, height, out_width, out_height);
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(out_width), static_cast<png_uint_32>(out_height),
               8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int row = 0; row < out_height; ++row) {
    png_write_row(png, &rgb[static_cast<std::size_t>(row) * out_width * 3]);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace vp
