#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "graphics/graph.h"

namespace vp {

// The kernel's screen as the canvas takes it: four bytes (red, green, blue,
// opaque alpha) per pixel, row by row. It is brought up to date only when the
// screen or the palette changed since the last picture, so a wait that
// follows another wait costs one comparison.
class CanvasFrame {
 public:
  static constexpr int kBytesPerPixel = 4;

  CanvasFrame();

  // Reads the kernel's screen and palette; true when the picture changed (or
  // was forgotten) and so must be shown again.
  bool Update();
  // The next Update makes the picture anew, whatever changed.
  void Forget() { valid_ = false; }

  const std::uint8_t* Rgba() const { return rgba_.data(); }

 private:
  using Palette = std::array<Rgb, PaletteSize>;

  static Palette CurrentPalette();
  void Convert(const Palette& palette);

  bool valid_ = false;
  std::array<std::uint8_t, ScreenWidth * ScreenHeight> shown_{};
  Palette shown_palette_{};
  std::vector<std::uint8_t> rgba_;
};

}  // namespace vp
