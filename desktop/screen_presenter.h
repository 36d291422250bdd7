#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "desktop/sdl_handles.h"
#include "desktop/view_geometry.h"
#include "frontend/tap_keys.h"
#include "graphics/graph.h"

namespace vp {

// Shows the kernel's screen in a window: the colour indices through the
// palette into a screen-sized texture, blown up with hard edges by whole
// numbers into a second texture, and that smoothed down into the 4:3 view.
class ScreenPresenter {
 public:
  // Makes the renderer and the screen texture; false with failure set if not.
  bool Create(SDL_Window* window, std::string& failure);
  void Destroy();

  // Paints the screen if it changed since it was last shown, or always when
  // the window asked for a repaint.
  void PresentIfChanged();
  void RequestRepaint() { repaint_ = true; }
  // The renderer lost its textures' contents (device or targets reset).
  void TexturesLost();
  // The table pixel under a point of the window (in window coordinates),
  // as last shown; none outside the view.
  std::optional<TablePoint> TablePointAt(int window_x, int window_y) const;

 private:
  using Palette = std::array<std::uint32_t, PaletteSize>;

  static Palette CurrentPalette();
  bool UploadScreen(const Palette& palette);
  bool EnsureScaledTarget(const ViewLayout& layout);
  PixelSize ShownSize() const;
  void Present();

  RendererHandle renderer_;
  SDL_Window* window_ = nullptr;
  bool window_pixels_ = false;
  TextureHandle screen_;
  TextureHandle scaled_;
  int scaled_x_ = 0;
  int scaled_y_ = 0;
  bool repaint_ = true;
  ViewRect shown_view_;
  std::array<std::uint8_t, ScreenWidth * ScreenHeight> shown_{};
  Palette shown_palette_{};
};

}  // namespace vp
