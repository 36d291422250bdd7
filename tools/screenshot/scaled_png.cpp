/*
 * Turns a rectangle of the screen into an image of another size by averaging a grid of samples
 * inside each output pixel. Resample fills one packed RGB buffer, row by row, which then goes to
 * the PNG writer in a single call.
 */
#include "tools/screenshot/scaled_png.h"

#include <vector>

#include "graphics/graph.h"
#include "graphics/png_writer.h"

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
          // The half step centres each sample in its quarter. With width 640 and out_width 1280,
          // ox 1 gives fx from 0.5625 to 0.9375, all in screen column 0. fx stays below width, so
          // the cast cannot leave the rectangle.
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

}  // namespace

bool WriteScaledPng(const std::string& path, int x, int y, int width, int height, int out_width,
                    int out_height) {
  return WriteRgbPng(path, out_width, out_height,
                     Resample(x, y, width, height, out_width, out_height));
}

}  // namespace vp
