#include "desktop/view_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "graphics/graph.h"
#include "tests/desktop/case_lines.h"
#include "tests/support/case_names.h"

namespace vp {

void PrintTo(const ViewLayout& layout, std::ostream* out) {
  const ViewRect& v = layout.view;
  *out << "view (" << v.x << ", " << v.y << ") " << v.w << " x " << v.h << ", factors "
       << layout.scale_x << " x " << layout.scale_y;
}

namespace {

struct FitCase {
  std::string name;
  int window_w = 0;
  int window_h = 0;
  PixelSize screen;
  PixelSize picture;
  ViewLayout expected;
};

void PrintTo(const FitCase& c, std::ostream* out) {
  *out << c.name << ": window " << c.window_w << " x " << c.window_h;
}

bool ParseNumber(const std::string& text, int& number) {
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, number);
  return failure == std::errc() && stop == end;
}

// "WxH", or "-" for a size not known.
bool ParseSize(const std::string& text, PixelSize& size) {
  if (text == "-") {
    size = {};
    return true;
  }
  const std::size_t x = text.find('x');
  return x != std::string::npos && ParseNumber(text.substr(0, x), size.w) &&
         ParseNumber(text.substr(x + 1), size.h);
}

bool ParseFitCase(const std::vector<std::string>& c, FitCase& out) {
  ViewRect& v = out.expected.view;
  out.name = c[10];
  return ParseNumber(c[0], out.window_w) && ParseNumber(c[1], out.window_h) &&
         ParseSize(c[2], out.screen) && ParseSize(c[3], out.picture) && ParseNumber(c[4], v.x) &&
         ParseNumber(c[5], v.y) && ParseNumber(c[6], v.w) && ParseNumber(c[7], v.h) &&
         ParseNumber(c[8], out.expected.scale_x) && ParseNumber(c[9], out.expected.scale_y);
}

struct FitCases {
  std::vector<FitCase> cases;
  std::string error;
};

const FitCases& ViewFittingCases() {
  static const FitCases read = [] {
    FitCases result;
    for (const test::CaseLine& line :
         test::ReadCaseLines(test::CaseFile("view_fitting.txt"), 11, result.error)) {
      FitCase c;
      if (!ParseFitCase(line.columns, c)) {
        result.error = "view_fitting.txt:" + std::to_string(line.number) + ": not a case";
        break;
      }
      result.cases.push_back(c);
    }
    return result;
  }();
  return read;
}

TEST(ViewFittingCases, TheSharedFileReadsWhole) {
  EXPECT_EQ(ViewFittingCases().error, "");
  EXPECT_GE(ViewFittingCases().cases.size(), 20u);
}

class FitViewTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitViewTable, PlacesTheViewAndPicksTheFactors) {
  const FitCase& c = GetParam();
  EXPECT_EQ(FitView(c.window_w, c.window_h, c.screen, c.picture), c.expected);
}

std::int64_t IntermediateBytes(const ViewLayout& layout) {
  return std::int64_t{ScreenWidth} * layout.scale_x * ScreenHeight * layout.scale_y * 4;
}

TEST_P(FitViewTable, BlowsUpNoFurtherThanTheScreenNeeds) {
  const FitCase& c = GetParam();
  const ViewLayout layout = FitView(c.window_w, c.window_h, c.screen, c.picture);
  const PixelSize screen = c.screen.w > 0 ? c.screen : kLargestKnownScreen;
  EXPECT_LE(IntermediateBytes(layout),
            IntermediateBytes(FitView(screen.w, screen.h, screen, c.picture)));
}

INSTANTIATE_TEST_SUITE_P(SharedCases, FitViewTable, ::testing::ValuesIn(ViewFittingCases().cases),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                           return test::CaseName(info.param.name);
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

// However large the window, the view and the blown-up screen stay within the
// largest picture, and the view stays centred.
TEST(FitView, HugeWindowsStayWithinTheLargestPicture) {
  const PixelSize pictures[] = {{}, {8192, 8192}, {16384, 8192}};
  for (const PixelSize picture : pictures) {
    const PixelSize most = picture.w > 0 ? picture : kLargestPicture;
    for (int w = 1000; w <= 70000; w += 3001) {
      for (int h = 1000; h <= 70000; h += 2999) {
        const ViewLayout layout = FitView(w, h, {w, h}, picture);
        const ViewRect& v = layout.view;
        SCOPED_TRACE(::testing::Message()
                     << "window " << w << " x " << h << " picture " << most.w << " x " << most.h);
        ASSERT_LE(v.w, most.w);
        ASSERT_LE(v.h, most.h);
        ASSERT_TRUE(v.w == std::min(w, most.w) || v.h == std::min(h, most.h));
        ASSERT_LE(std::abs((w - v.x - v.w) - v.x), 1);
        ASSERT_LE(std::abs((h - v.y - v.h) - v.y), 1);
        ASSERT_LE(layout.scale_x * ScreenWidth, most.w);
        ASSERT_LE(layout.scale_y * ScreenHeight, most.h);
      }
    }
  }
}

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
