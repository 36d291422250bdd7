#include "desktop/screen_presenter.h"

#include <algorithm>

#include "desktop/view_point.h"
#include "desktop/x11_window.h"

namespace vp {

namespace {

std::uint32_t Argb(Rgb rgb) {
  return 0xFF000000u | (std::uint32_t{rgb.r} << 16) | (std::uint32_t{rgb.g} << 8) | rgb.b;
}

// Drawing straight into the window's pixels loads no 3-D library and is ready
// at once, where a 3-D context takes a good part of a second to start (and
// makes the window anew); a small picture shown only when it changes needs no
// more. Where the window has no pixels of its own to draw into (Wayland), or
// SDL_RENDER_DRIVER asks for another renderer, the video layer's choice is
// taken.
RendererHandle MakeRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  RendererHandle renderer(
      SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
  if (!renderer) {
    renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE));
  }
  if (!renderer) {
    renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  }
  return renderer;
}

bool DrawsIntoWindowPixels(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The pixel size of the largest display, or nothing when none answers. A
// display's bounds may be given in points and its mode in pixels: the larger
// of the two counts.
PixelSize LargestDisplay() {
  PixelSize largest;
  const int displays = SDL_GetNumVideoDisplays();
  for (int i = 0; i < displays; ++i) {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(i, &bounds) == 0) {
      largest.w = std::max(largest.w, bounds.w);
      largest.h = std::max(largest.h, bounds.h);
    }
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(i, &mode) == 0) {
      largest.w = std::max(largest.w, mode.w);
      largest.h = std::max(largest.h, mode.h);
    }
  }
  return largest;
}

// The largest texture the renderer can make, which is also the most a card's
// renderer draws into a window at once; nothing when it names no limit.
PixelSize LargestPicture(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) {
    return {};
  }
  return {info.max_texture_width, info.max_texture_height};
}

}  // namespace

bool ScreenPresenter::Create(SDL_Window* window, std::string& failure) {
  renderer_ = MakeRenderer(window);
  if (!renderer_) {
    failure = std::string("cannot draw into the window: ") + SDL_GetError();
    return false;
  }
  window_ = window;
  window_pixels_ = DrawsIntoWindowPixels(renderer_.get());
  screen_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                  SDL_TEXTUREACCESS_STREAMING, ScreenWidth, ScreenHeight));
  if (!screen_) {
    failure = std::string("cannot make the screen texture: ") + SDL_GetError();
    Destroy();
    return false;
  }
  SDL_SetTextureScaleMode(screen_.get(), SDL_ScaleModeNearest);
  repaint_ = true;
  return true;
}

void ScreenPresenter::Destroy() {
  scaled_.reset();
  screen_.reset();
  renderer_.reset();
  window_ = nullptr;
  scaled_x_ = scaled_y_ = 0;
}

void ScreenPresenter::TexturesLost() {
  scaled_.reset();
  scaled_x_ = scaled_y_ = 0;
  repaint_ = true;
}

ScreenPresenter::Palette ScreenPresenter::CurrentPalette() {
  Palette palette{};
  for (std::uint16_t entry = 0; entry < PaletteSize; ++entry) {
    palette[entry] = Argb(HardwareRgb(PaletteEntry(entry)));
  }
  return palette;
}

void ScreenPresenter::PresentIfChanged() {
  if (!renderer_) {
    return;
  }
  const Palette palette = CurrentPalette();
  const auto& indices = ScreenIndices();
  if (!repaint_ && palette == shown_palette_ && indices == shown_) {
    return;
  }
  if (!UploadScreen(palette)) {
    return;
  }
  shown_ = indices;
  shown_palette_ = palette;
  repaint_ = false;
  Present();
}

bool ScreenPresenter::UploadScreen(const Palette& palette) {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(screen_.get(), nullptr, &pixels, &pitch) != 0) {
    return false;
  }
  const auto& indices = ScreenIndices();
  for (int y = 0; y < ScreenHeight; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
    const std::uint8_t* source = indices.data() + y * ScreenWidth;
    for (int x = 0; x < ScreenWidth; ++x) {
      row[x] = palette[source[x] % PaletteSize];
    }
  }
  SDL_UnlockTexture(screen_.get());
  return true;
}

bool ScreenPresenter::EnsureScaledTarget(const ViewLayout& layout) {
  if (scaled_ && scaled_x_ == layout.scale_x && scaled_y_ == layout.scale_y) {
    return true;
  }
  scaled_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                  SDL_TEXTUREACCESS_TARGET, ScreenWidth * layout.scale_x,
                                  ScreenHeight * layout.scale_y));
  if (!scaled_) {
    scaled_x_ = scaled_y_ = 0;
    return false;
  }
  SDL_SetTextureScaleMode(scaled_.get(), SDL_ScaleModeLinear);
  scaled_x_ = layout.scale_x;
  scaled_y_ = layout.scale_y;
  return true;
}

std::optional<TablePoint> ScreenPresenter::TablePointAt(int window_x, int window_y) const {
  // Window coordinates and the renderer's pixels differ on a scaled screen.
  int window_w = 0;
  int window_h = 0;
  int output_w = 0;
  int output_h = 0;
  SDL_GetWindowSize(window_, &window_w, &window_h);
  if (window_w <= 0 || window_h <= 0 ||
      SDL_GetRendererOutputSize(renderer_.get(), &output_w, &output_h) != 0) {
    return std::nullopt;
  }
  return TablePointIn(shown_view_, window_x * output_w / window_w, window_y * output_h / window_h);
}

PixelSize ScreenPresenter::ShownSize() const {
  PixelSize output;
  if (SDL_GetRendererOutputSize(renderer_.get(), &output.w, &output.h) != 0) {
    return {};
  }
  // The window's pixels start at its top left corner, whatever size the
  // video layer believes it has; the real size is asked of the X server.
  return vp::ShownSize(output, window_pixels_ ? XWindowSize(window_) : std::nullopt);
}

void ScreenPresenter::Present() {
  SDL_Renderer* renderer = renderer_.get();
  const PixelSize shown = ShownSize();
  const ViewLayout layout = FitView(shown.w, shown.h, LargestDisplay(), LargestPicture(renderer));
  shown_view_ = layout.view;

  SDL_Texture* source = screen_.get();
  if (EnsureScaledTarget(layout) && SDL_SetRenderTarget(renderer, scaled_.get()) == 0) {
    SDL_RenderCopy(renderer, screen_.get(), nullptr, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    source = scaled_.get();
  }
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  if (layout.view.w > 0 && layout.view.h > 0) {
    // Drawn through a viewport of the view's own size: a card's renderer
    // cannot take a viewport as large as a window beyond its largest picture.
    const SDL_Rect view{layout.view.x, layout.view.y, layout.view.w, layout.view.h};
    const SDL_Rect whole{0, 0, layout.view.w, layout.view.h};
    SDL_RenderSetViewport(renderer, &view);
    SDL_RenderCopy(renderer, source, nullptr, &whole);
  }
  SDL_RenderPresent(renderer);
}

}  // namespace vp
