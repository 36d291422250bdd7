#include "desktop/view_geometry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>

#include "graphics/graph.h"
#include "tests/support/case_names.h"

namespace vp {

void PrintTo(const ViewLayout& layout, std::ostream* out) {
  const ViewRect& v = layout.view;
  *out << "view (" << v.x << ", " << v.y << ") " << v.w << " x " << v.h << ", factors "
       << layout.scale_x << " x " << layout.scale_y;
}

namespace {

struct FitCase {
  int window_w;
  int window_h;
  ViewLayout expected;
};

class FitViewTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitViewTable, PlacesTheViewAndPicksTheFactors) {
  const FitCase& c = GetParam();
  EXPECT_EQ(FitView(c.window_w, c.window_h), c.expected)
      << "window " << c.window_w << " x " << c.window_h;
}

INSTANTIATE_TEST_SUITE_P(
    WindowSizes, FitViewTable,
    ::testing::Values(
        // The first window: 4:3 already, 2 x 3 blown up to 1280 x 1050, then down to 960 high.
        FitCase{1280, 960, {{0, 0, 1280, 960}, 2, 3}},
        // A wide screen: black bars left and right.
        FitCase{1920, 1080, {{240, 0, 1440, 1080}, 3, 4}},
        FitCase{800, 600, {{0, 0, 800, 600}, 2, 2}}, FitCase{640, 480, {{0, 0, 640, 480}, 1, 2}},
        FitCase{2560, 1920, {{0, 0, 2560, 1920}, 4, 6}},
        // A tall window: black bars above and below.
        FitCase{600, 1000, {{0, 275, 600, 450}, 1, 2}},
        // The Xvfb screen the checks run on.
        FitCase{1280, 1024, {{0, 32, 1280, 960}, 2, 3}},
        // Tiny windows still get a view, never a factor below 1.
        FitCase{4, 3, {{0, 0, 4, 3}, 1, 1}}, FitCase{1, 1, {{0, 0, 1, 1}, 1, 1}},
        FitCase{100, 1, {{49, 0, 1, 1}, 1, 1}}, FitCase{1, 100, {{0, 49, 1, 1}, 1, 1}},
        // A window with no drawable area shows nothing.
        FitCase{0, 0, {{0, 0, 0, 0}, 1, 1}}, FitCase{0, 600, {{0, 0, 0, 0}, 1, 1}},
        FitCase{-5, 100, {{0, 0, 0, 0}, 1, 1}}),
    [](const ::testing::TestParamInfo<FitCase>& info) {
      return "window_" + test::NumberName(info.param.window_w) + "_by_" +
             test::NumberName(info.param.window_h);
    });

// Properties every window size must keep, over a sweep of sizes.
TEST(FitView, ViewIsTheLargestCentredFourByThreeRectangleAndFactorsReachIt) {
  for (int w = 1; w <= 2600; w += 37) {
    for (int h = 1; h <= 2000; h += 29) {
      const ViewLayout layout = FitView(w, h);
      const ViewRect& v = layout.view;
      SCOPED_TRACE(::testing::Message() << "window " << w << " x " << h);
      ASSERT_GE(v.x, 0);
      ASSERT_GE(v.y, 0);
      ASSERT_LE(v.x + v.w, w);
      ASSERT_LE(v.y + v.h, h);
      // Centred: the two margins differ by at most one pixel.
      ASSERT_LE(std::abs((w - v.x - v.w) - v.x), 1);
      ASSERT_LE(std::abs((h - v.y - v.h) - v.y), 1);
      // As large as fits: it touches both sides or both the top and the bottom.
      ASSERT_TRUE(v.w == w || v.h == h);
      // 4:3 to within the rounding of one pixel.
      ASSERT_LE(std::abs(v.w * 3 - v.h * 4), 4);
      // The smallest whole factors whose blown-up screen covers the view.
      ASSERT_GE(layout.scale_x * ScreenWidth, v.w);
      ASSERT_GE(layout.scale_y * ScreenHeight, v.h);
      if (layout.scale_x > 1) {
        ASSERT_LT((layout.scale_x - 1) * ScreenWidth, v.w);
      }
      if (layout.scale_y > 1) {
        ASSERT_LT((layout.scale_y - 1) * ScreenHeight, v.h);
      }
    }
  }
}

TEST(FitView, HugeWindowsDoNotOverflow) {
  const ViewLayout layout = FitView(2000000000, 1500000000);
  EXPECT_EQ(layout.view, (ViewRect{0, 0, 2000000000, 1500000000}));
  // No display known: no more than an 8K screen needs.
  EXPECT_EQ(layout.scale_x, 9);
  EXPECT_EQ(layout.scale_y, 13);
}

std::int64_t IntermediateBytes(const ViewLayout& layout) {
  return std::int64_t{ScreenWidth} * layout.scale_x * ScreenHeight * layout.scale_y * 4;
}

struct HugeCase {
  int window_w;
  int window_h;
  PixelSize screen;
  ViewLayout expected;
};

void PrintTo(const HugeCase& c, std::ostream* out) {
  *out << "window " << c.window_w << " x " << c.window_h << " on a screen of " << c.screen.w
       << " x " << c.screen.h;
}

class HugeWindowTable : public ::testing::TestWithParam<HugeCase> {};

TEST_P(HugeWindowTable, BlowsUpNoFurtherThanTheScreenNeeds) {
  const HugeCase& c = GetParam();
  const ViewLayout layout = FitView(c.window_w, c.window_h, c.screen);
  EXPECT_EQ(layout, c.expected);
  const PixelSize screen = c.screen.w > 0 ? c.screen : kLargestKnownScreen;
  EXPECT_LE(IntermediateBytes(layout), IntermediateBytes(FitView(screen.w, screen.h, screen)));
}

INSTANTIATE_TEST_SUITE_P(Windows, HugeWindowTable,
                         ::testing::Values(
                             // As big as X lets a window be, on the laptop screen the fault was
                             // seen on: 1280 x 1050 pixels (5 MB), not 33280 x 24850 (3.3 GB).
                             HugeCase{32767, 32767, {1366, 768}, {{0, 4096, 32767, 24575}, 2, 3}},
                             HugeCase{32767, 32767, {1920, 1080}, {{0, 4096, 32767, 24575}, 3, 4}},
                             HugeCase{65535, 65535, {3840, 2160}, {{0, 8192, 65535, 49151}, 5, 7}},
                             // Wider than every screen but not taller.
                             HugeCase{32767, 700, {1366, 768}, {{15917, 0, 933, 700}, 2, 2}},
                             // The displays could not be asked.
                             HugeCase{65535, 65535, {}, {{0, 8192, 65535, 49151}, 9, 13}}),
                         [](const ::testing::TestParamInfo<HugeCase>& info) {
                           const HugeCase& c = info.param;
                           const std::string screen =
                               c.screen.w > 0
                                   ? std::to_string(c.screen.w) + "x" + std::to_string(c.screen.h)
                                   : "unknown";
                           return "window_" + std::to_string(c.window_w) + "x" +
                                  std::to_string(c.window_h) + "_screen_" + screen;
                         });

// Up to the size of the screen the factors are the smallest whole ones whose
// blown-up screen covers the view, so every pixel row and column is equally
// tall and wide: the picture stays sharp on every real screen.
TEST(FitView, KeepsTheFullFactorsUpToTheScreensSize) {
  const PixelSize screens[] = {{1024, 768}, {1366, 768}, {1920, 1080}, {2560, 1600}, {3840, 2160}};
  for (const PixelSize screen : screens) {
    for (int w = 1; w <= screen.w; w += 41) {
      for (int h = 1; h <= screen.h; h += 37) {
        SCOPED_TRACE(::testing::Message()
                     << "window " << w << " x " << h << " on " << screen.w << " x " << screen.h);
        ASSERT_EQ(FitView(w, h, screen), FitView(w, h, kLargestKnownScreen));
      }
    }
    ASSERT_EQ(FitView(screen.w, screen.h, screen), FitView(screen.w, screen.h));
  }
}

struct ShownCase {
  PixelSize output;
  std::optional<PixelSize> real_window;
  PixelSize expected;
};

void PrintTo(const ShownCase& c, std::ostream* out) {
  *out << "output " << c.output.w << " x " << c.output.h << ", window ";
  if (c.real_window) {
    *out << c.real_window->w << " x " << c.real_window->h;
  } else {
    *out << "unknown";
  }
}

class ShownSizeTable : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownSizeTable, KeepsToWhatTheWindowReallyShows) {
  const ShownCase& c = GetParam();
  const PixelSize shown = ShownSize(c.output, c.real_window);
  EXPECT_EQ(shown.w, c.expected.w);
  EXPECT_EQ(shown.h, c.expected.h);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ShownSizeTable,
    ::testing::Values(
        // Full screen asked for on 1280 x 1024 with no window manager: the
        // window kept its first 1280 x 960.
        ShownCase{{1280, 1024}, PixelSize{1280, 960}, {1280, 960}},
        // The window system agrees with the video layer.
        ShownCase{{1280, 1024}, PixelSize{1280, 1024}, {1280, 1024}},
        // Narrower and shorter at once.
        ShownCase{{1920, 1080}, PixelSize{1280, 960}, {1280, 960}},
        // A window already grown before its drawing area follows: only what
        // is drawn can be shown.
        ShownCase{{800, 600}, PixelSize{1024, 768}, {800, 600}},
        // Not an X window, or no answer: the renderer's output is all there is.
        ShownCase{{1280, 1024}, std::nullopt, {1280, 1024}},
        ShownCase{{1280, 1024}, PixelSize{0, 0}, {1280, 1024}}),
    [](const ::testing::TestParamInfo<ShownCase>& info) {
      const ShownCase& c = info.param;
      const std::string window =
          c.real_window ? std::to_string(c.real_window->w) + "x" + std::to_string(c.real_window->h)
                        : "unknown";
      return "drawn_" + std::to_string(c.output.w) + "x" + std::to_string(c.output.h) + "_window_" +
             window;
    });

// The case that cut the table off: the view made for the real window lies
// inside it, with its black bars inside it too.
TEST(ShownSize, ViewOfAWindowSmallerThanBelievedFitsInIt) {
  const PixelSize shown = ShownSize({1280, 1024}, PixelSize{1280, 960});
  const ViewLayout layout = FitView(shown.w, shown.h);
  EXPECT_EQ(layout.view, (ViewRect{0, 0, 1280, 960}));
}

}  // namespace
}  // namespace vp
