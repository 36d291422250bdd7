#include "graphics/png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "graphics/graph.h"

namespace vp {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

std::vector<png_byte> RgbRow(int y) {
  std::vector<png_byte> row;
  row.reserve(ScreenWidth * 3);
  for (int x = 0; x < ScreenWidth; ++x) {
    Rgb c = PixelRgb(x, y);
    row.insert(row.end(), {c.r, c.g, c.b});
  }
  return row;
}

// libpng reports errors by long jump; nothing with a destructor may live
// between setjmp and the calls that can fail.
bool WriteRows(std::FILE* file, png_structp png, png_infop info) {
  std::vector<std::vector<png_byte>> rows;
  rows.reserve(ScreenHeight);
  for (int y = 0; y < ScreenHeight; ++y) rows.push_back(RgbRow(y));
  std::vector<png_bytep> pointers;
  for (auto& row : rows) pointers.push_back(row.data());
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_set_IHDR(png, info, ScreenWidth, ScreenHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

bool WritePng(const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  bool written = info != nullptr && WriteRows(file.get(), png, info);
  png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
  return written && std::fflush(file.get()) == 0;
}

}  // namespace vp
