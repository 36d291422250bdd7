#pragma once

#include <optional>

namespace vp {

struct PixelSize {
  int w = 0;
  int h = 0;
  bool operator==(const PixelSize&) const = default;
};

struct ViewRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool operator==(const ViewRect&) const = default;
};

// Where the 640 x 350 screen goes in a window and how it gets there; the
// page's view_geometry.js keeps the same rule and both are tested against
// tests/cases/view_fitting.txt.
//
// The screen filled a 4:3 tube, so the view is the largest 4:3 rectangle
// that fits both in the window and in the largest picture the renderer can
// draw, centred in the window, black around it. The screen is first blown up
// by whole numbers (scale_x, scale_y) with hard pixel edges, so that every
// pixel row is equally tall, to at least the view's size; only the last small
// step down to the view is smoothed, which keeps one-pixel lines sharp
// without blur. The factors are never larger than a view of the largest
// screen needs, nor than the largest picture holds: a window grown far beyond
// every screen costs no more memory than one covering it, and beyond that the
// smoothed last step does the rest.
struct ViewLayout {
  ViewRect view;
  int scale_x = 1;
  int scale_y = 1;
  bool operator==(const ViewLayout&) const = default;
};

// The largest screen when the displays cannot be asked: a 4K screen. The
// page always takes it, since a browser keeps a canvas to about 16 million
// pixels.
inline constexpr PixelSize kLargestKnownScreen{3840, 2160};

// The largest picture when the renderer names no limit: the most a graphics
// card's textures commonly hold. A window beyond it still shows the view,
// centred at that size.
inline constexpr PixelSize kLargestPicture{16384, 16384};

// window_w and window_h are the drawable size in pixels; an empty or negative
// size gives an empty view with both scales 1. largest_screen is the pixel
// size of the largest display and largest_picture the renderer's largest
// texture; an empty one stands for the constants above.
ViewLayout FitView(int window_w, int window_h, PixelSize largest_screen = {},
                   PixelSize largest_picture = {});

// The part of the renderer's output, from its top left corner, that the
// window really shows. The video layer may believe a full-screen window
// covers the screen while the window system kept it smaller (no window
// manager answered); what it draws beyond the real window is never seen.
PixelSize ShownSize(PixelSize output, std::optional<PixelSize> real_window);

}  // namespace vp
