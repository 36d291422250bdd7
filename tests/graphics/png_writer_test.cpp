/*
 * Writes PNG files and decodes them again with libpng, so the pixels are compared rather than the
 * bytes of the file. WritePng is checked against PixelRgb over the whole screen and so needs the
 * graphics fixture; WriteRgbPng takes its rows as an argument and is tested without one. The
 * failure cases expect false for a path that cannot be opened, a buffer of the wrong size and a
 * device that is full.
 */
#include "graphics/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "graphics/graph.h"
#include "tests/graphics/kernel_fixture.h"

namespace vp {
namespace {

using PngWriterTest = test::KernelTest;

// The file read back as 8-bit RGB rows, or nothing if it is not a PNG.
std::vector<std::uint8_t> ReadRgb(const std::string& path, png_uint_32& width,
                                  png_uint_32& height) {
  png_image image{};
  // libpng checks the version before it reads anything, so it has to be set ahead of the begin
  // call.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  // The begin call fills in the format of the file itself. RGB replaces it before PNG_IMAGE_SIZE,
  // which works out the bytes from the format.
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  // A failed read leaves width and height alone, so the zeros of the caller stay and its size
  // check stops the test before the empty vector is indexed.
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  width = image.width;
  height = image.height;
  return pixels;
}

TEST_F(PngWriterTest, WritesTheScreenThroughThePalette) {
  SetBkColor(1);
  // With index 0 shown as blue and index 6 as black, a writer that ignored the current palette
  // would get both the background and the bar wrong.
  SetPalette(6, 0);
  SetFillStyle(SolidFill, 6);
  Bar(180, 60, 460, 100);
  SetColor(12);
  Line(0, 349, 639, 0);
  std::string path = (std::filesystem::temp_directory_path() / "vp_png_writer_test.png").string();
  ASSERT_TRUE(WritePng(path));
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  std::vector<std::uint8_t> rgb = ReadRgb(path, width, height);
  // Removed before the assertions, so that a failing one leaves no file behind.
  std::filesystem::remove(path);
  ASSERT_EQ(width, 640u);
  ASSERT_EQ(height, 350u);
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      const std::uint8_t* p = &rgb[(y * ScreenWidth + x) * 3];
      ASSERT_EQ((Rgb{p[0], p[1], p[2]}), PixelRgb(x, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(rgb[0], 0x00);
  EXPECT_EQ(rgb[2], 0xAA) << "the background shows blue";
}

TEST_F(PngWriterTest, ReportsAFileThatCannotBeWritten) {
  EXPECT_FALSE(WritePng("/nonexistent-folder/screen.png"));
}

TEST(WriteRgbPng, WritesTheRowsTopFirst) {
  const std::vector<unsigned char> rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255,  // top row
                                          1,   2, 3, 4, 5,   6, 7, 8, 9};
  std::string path = (std::filesystem::temp_directory_path() / "vp_rgb_png_test.png").string();
  ASSERT_TRUE(WriteRgbPng(path, 3, 2, rgb));
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  const std::vector<std::uint8_t> back = ReadRgb(path, width, height);
  std::filesystem::remove(path);
  EXPECT_EQ(width, 3u);
  EXPECT_EQ(height, 2u);
  EXPECT_EQ(back, std::vector<std::uint8_t>(rgb.begin(), rgb.end()));
}

TEST(WriteRgbPng, RefusesRowsOfTheWrongSize) {
  const std::string path = (std::filesystem::temp_directory_path() / "vp_short_png.png").string();
  // Three by two pixels need 18 bytes; 17 is one short, and the refusal must come before a file is
  // created.
  EXPECT_FALSE(WriteRgbPng(path, 3, 2, std::vector<unsigned char>(17)));
  EXPECT_FALSE(std::filesystem::exists(path));
}

// /dev/full takes the file open and every buffered write, and fails the
// flush: only a writer that checks it says so.
TEST(WriteRgbPng, ReportsAFullDisk) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  // Twelve bytes is the right size for 2 by 2, so the refusal can only come from the writing.
  EXPECT_FALSE(WriteRgbPng("/dev/full", 2, 2, std::vector<unsigned char>(12, 7)));
}

}  // namespace
}  // namespace vp
