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

// Where the 640 x 350 screen goes in a window and how it gets there. The
// screen filled a 4:3 tube, so the view is the largest centred 4:3 rectangle
// in the window, black around it. The screen is first blown up by whole
// numbers (scale_x, scale_y) with hard pixel edges, so that every pixel row
// is equally tall, to at least the view's size; only the last small step down
// to the view is smoothed, which keeps one-pixel lines sharp without blur.
struct ViewLayout {
  ViewRect view;
  int scale_x = 1;
  int scale_y = 1;
  bool operator==(const ViewLayout&) const = default;
};

// The largest screen a window can be shown on whole, when the displays
// cannot be asked: an 8K screen.
inline constexpr PixelSize kLargestKnownScreen{7680, 4320};

// window_w and window_h are the drawable size in pixels; an empty or negative
// size gives an empty view with both scales 1. The factors are never larger
// than a window covering the largest screen would need (largest_screen, the
// pixel size of the largest display; kLargestKnownScreen when it is empty),
// so that a window grown far beyond every screen costs no more memory than
// one covering it: beyond that the smoothed last step does the rest.
ViewLayout FitView(int window_w, int window_h, PixelSize largest_screen = {});

// The part of the renderer's output, from its top left corner, that the
// window really shows. The video layer may believe a full-screen window
// covers the screen while the window system kept it smaller (no window
// manager answered); what it draws beyond the real window is never seen.
PixelSize ShownSize(PixelSize output, std::optional<PixelSize> real_window);

}  // namespace vp
