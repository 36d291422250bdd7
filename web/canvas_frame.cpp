/*
 * Compares the kernel's screen and palette with the copies behind the last picture, and converts
 * to RGBA only when either differs or the picture was forgotten.
 */
#include "web/canvas_frame.h"

namespace vp {

CanvasFrame::CanvasFrame() : rgba_(std::size_t{ScreenWidth} * ScreenHeight * kBytesPerPixel) {}

CanvasFrame::Palette CanvasFrame::CurrentPalette() {
  Palette palette{};
  for (std::uint16_t entry = 0; entry < PaletteSize; ++entry) {
    palette[entry] = HardwareRgb(PaletteEntry(entry));
  }
  return palette;
}

bool CanvasFrame::Update() {
  const Palette palette = CurrentPalette();
  const auto& indices = ScreenIndices();
  // The palette counts too, since a changed entry recolours pixels whose indices stayed the same.
  if (valid_ && palette == shown_palette_ && indices == shown_) {
    return false;
  }
  shown_ = indices;
  shown_palette_ = palette;
  Convert(palette);
  valid_ = true;
  return true;
}

void CanvasFrame::Convert(const Palette& palette) {
  std::uint8_t* out = rgba_.data();
  for (const std::uint8_t index : shown_) {
    // The modulo keeps any index byte inside the palette array.
    const Rgb rgb = palette[index % PaletteSize];
    out[0] = rgb.r;
    out[1] = rgb.g;
    out[2] = rgb.b;
    out[3] = 0xFF;
    out += kBytesPerPixel;
  }
}

}  // namespace vp
