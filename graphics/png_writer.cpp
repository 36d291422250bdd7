/*
 * Writes RGB pixels to a PNG file through libpng. WritePng turns the screen into RGB bytes,
 * WriteRgbPng checks the size and opens the file, and WriteToFile owns the libpng structures
 * around WriteRows, which makes the calls that can fail.
 */
#include "graphics/png_writer.h"

#include <png.h>

#include <cstdio>

#include "graphics/graph.h"

namespace vp {
namespace {

// libpng reports errors by long jump; nothing with a destructor may live
// between setjmp and the calls that can fail.
bool WriteRows(std::FILE* file, png_structp png, png_infop info, int width, int height,
               png_bytepp rows) {
  // A libpng error comes back here with a non-zero value, so the failure turns into a plain false
  // and the caller can clean up.
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

bool WriteToFile(std::FILE* file, int width, int height, std::vector<png_bytep>& rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  const bool written = info != nullptr && WriteRows(file, png, info, width, height, rows.data());
  // Reached on success and failure alike; info may be null if only its creation failed.
  png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
  return written;
}

}  // namespace

bool WriteRgbPng(const std::string& path, int width, int height,
                 const std::vector<unsigned char>& rgb) {
  // Checked before the file is opened, so bad input leaves an existing file untouched. A 640 x 350
  // picture needs 672000 bytes.
  if (width <= 0 || height <= 0 || rgb.size() != static_cast<std::size_t>(width) * height * 3) {
    return false;
  }
  std::vector<png_bytep> rows;
  rows.reserve(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    // libpng takes rows it does not change as pointers to non-const bytes.
    rows.push_back(const_cast<png_bytep>(&rgb[static_cast<std::size_t>(y) * width * 3]));
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written =
      WriteToFile(file, width, height, rows) && std::fflush(file) == 0 && std::ferror(file) == 0;
  // fclose stands first so that it runs even when writing failed; its own failure also counts,
  // since closing can still lose data.
  return std::fclose(file) == 0 && written;
}

bool WritePng(const std::string& path) {
  std::vector<unsigned char> rgb;
  rgb.reserve(static_cast<std::size_t>(ScreenWidth) * ScreenHeight * 3);
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      const Rgb c = PixelRgb(x, y);
      rgb.insert(rgb.end(), {c.r, c.g, c.b});
    }
  }
  return WriteRgbPng(path, ScreenWidth, ScreenHeight, rgb);
}

}  // namespace vp
