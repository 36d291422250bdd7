/*
 * Covers the life of the graphics system: registering a driver, opening it through InitGraph,
 * closing it, and what a new start resets. A fake driver with a chosen result counts how often it
 * is opened and closed, while the tests that need a real screen use StartMemoryScreen. Driver,
 * fonts and result code are global state, so the fixture puts the driver back and clears the
 * result after each test. The last tests cover error messages and the registration of fonts.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "graphics/graph.h"
#include "graphics/memory_screen.h"
#include "graphics/stroke_font.h"
#include "tests/graphics/ink.h"
#include "tests/graphics/kernel_fixture.h"
#include "tests/support/case_names.h"

namespace vp {
namespace {

// Stands in for a display: it draws nothing, answers Open with the given code and gives the given
// reason. The kernel works on this very object and not on a copy, so a test can read the counts
// afterwards.
class FakeDriver : public GraphicsDriver {
 public:
  explicit FakeDriver(std::int16_t open_result, std::string why = {})
      : open_result_(open_result), why_(std::move(why)) {}
  std::int16_t Open() override {
    // Counted before the result is returned, so a failed attempt counts as well.
    ++opened;
    return open_result_;
  }
  std::string Failure() const override { return why_; }
  void Close() override { ++closed; }
  int opened = 0;
  int closed = 0;

 private:
  std::int16_t open_result_;
  std::string why_;
};

void Start() {
  std::int16_t driver = EGA;
  std::int16_t mode = EGAHi;
  InitGraph(driver, mode, "");
}

class StartTest : public ::testing::Test {
 protected:
  // Graphics is closed while its driver is still the registered one. Reading the result throws
  // away a code that would otherwise leak into the next test. The memory driver goes back last,
  // because a fake one was a local of the test body and no longer exists.
  void TearDown() override {
    if (GraphActive()) CloseGraph();
    GraphResult();
    RegisterDriver(MemoryDriver());
  }
};

TEST_F(StartTest, FailingDriverLeavesGraphicsOffAndSaysWhy) {
  FakeDriver driver(-3, "no display found: DISPLAY is not set");
  ASSERT_GE(RegisterDriver(driver), 0);
  Start();
  // Kept in a variable because reading it resets it, and the message below needs the same code.
  std::int16_t result = GraphResult();
  EXPECT_NE(result, grOk);
  EXPECT_FALSE(GraphActive());
  EXPECT_EQ(driver.opened, 1);
  std::string message = GraphErrorMsg(result);
  // The message must carry the words of the driver itself, not just a general text for the code.
  EXPECT_NE(message.find("no display found: DISPLAY is not set"), std::string::npos) << message;
  SetColor(3);
  EXPECT_EQ(GraphResult(), grNotStarted) << "nothing draws while graphics is off";
}

TEST_F(StartTest, OpensTheRegisteredDriverAndClosesIt) {
  FakeDriver driver(grOk);
  RegisterDriver(driver);
  Start();
  EXPECT_EQ(GraphResult(), grOk);
  EXPECT_TRUE(GraphActive());
  EXPECT_EQ(driver.opened, 1);
  EXPECT_EQ(driver.closed, 0);
  CloseGraph();
  EXPECT_FALSE(GraphActive());
  EXPECT_EQ(driver.closed, 1);
}

struct ModeCase {
  std::int16_t driver, mode;
  const char* path;
};

void PrintTo(const ModeCase& c, std::ostream* os) {
  *os << "driver " << c.driver << ", mode " << c.mode << (*c.path ? ", a path" : "");
}

// "driver_3_mode_0", with "_and_a_path" where a path is given.
std::string ModeCaseName(const ::testing::TestParamInfo<ModeCase>& info) {
  const ModeCase& c = info.param;
  return "driver_" + test::NumberName(c.driver) + "_mode_" + test::NumberName(c.mode) +
         (*c.path ? "_and_a_path" : "");
}

// Built on StartTest for its clean-up, which puts the memory driver back after the fake one.
class BadModeTest : public StartTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(BadModeTest, IsRefusedWithoutOpeningTheDriver) {
  // This driver would open without complaint, so a refusal has to come from the checks in
  // InitGraph, and the count of 0 shows that they run first.
  FakeDriver driver(grOk);
  RegisterDriver(driver);
  ModeCase c = GetParam();
  std::int16_t d = c.driver;
  std::int16_t m = c.mode;
  InitGraph(d, m, c.path);
  EXPECT_LT(GraphResult(), 0);
  EXPECT_FALSE(GraphActive());
  EXPECT_EQ(driver.opened, 0);
}

// Three bad pairs of driver and mode, and one good pair that is refused only for its path: with an
// empty path the same pair starts.
INSTANTIATE_TEST_SUITE_P(Kernel, BadModeTest,
                         ::testing::Values(ModeCase{EGA, 0, ""}, ModeCase{9, EGAHi, ""},
                                           ModeCase{0, 0, ""}, ModeCase{EGA, EGAHi, "drivers"}),
                         ModeCaseName);

TEST_F(StartTest, StartResetsTheScreenAndEverySetting) {
  ASSERT_TRUE(StartMemoryScreen());
  SetBkColor(3);
  SetPalette(6, 0);
  SetColor(2);
  SetFillPattern({1, 1, 1, 1, 1, 1, 1, 1}, 4);
  SetLineStyle(DottedLn, 5, ThickWidth);
  SetTextStyle(SmallFont, VertDir, 9);
  SetTextJustify(RightText, BottomText);
  // Leaves ink on the screen, so that the check for an empty one after the restart means
  // something.
  Bar(0, 0, 639, 349);
  CloseGraph();

  ASSERT_TRUE(StartMemoryScreen());
  EXPECT_EQ(test::InkOnScreen().Empty(), true) << "the screen is cleared to index 0";
  EXPECT_EQ(GetColor(), 15);
  EXPECT_EQ(GetFillSettings(), (FillSettingsType{SolidFill, 15}));
  // Style and thickness are compared one by one, which leaves the line pattern out of the check.
  EXPECT_EQ(GetLineSettings().LineStyle, SolidLn);
  EXPECT_EQ(GetLineSettings().Thickness, NormWidth);
  EXPECT_EQ(GetTextSettings(), (TextSettingsType{TriplexFont, HorizDir, 1, LeftText, TopText}));
  EXPECT_EQ(GetBkColor(), 0);
  EXPECT_EQ(PaletteEntry(0), 0);
  // Back from 0 to the default 20, so a start reloads the palette along with the settings.
  EXPECT_EQ(PaletteEntry(6), 20);
}

TEST_F(StartTest, EveryResultCodeHasItsOwnMessage) {
  std::set<std::string> messages;
  for (std::int16_t code : {grOk, grNotStarted, grNoDriver, grDriverFailed, grBadMode, grBadFont,
                            grBadParameter, std::int16_t{-99}, std::int16_t{7}}) {
    std::string message = GraphErrorMsg(code);
    EXPECT_FALSE(message.empty()) << code;
    messages.insert(message);
  }
  // The set drops duplicates, so nine entries mean that the seven named codes and the two unknown
  // ones, -99 and 7, all read differently.
  EXPECT_EQ(messages.size(), 9u);
}

TEST_F(StartTest, FontsRegisterUnderTheirNumbers) {
  EXPECT_EQ(RegisterFont(TriplexStrokes()), TriplexFont);
  EXPECT_EQ(RegisterFont(SmallStrokes()), SmallFont);
  EXPECT_EQ(RegisterFont(SansSerifStrokes()), SansSerifFont);
}

TEST_F(StartTest, InvalidFontsAreRefused) {
  // Has a valid number but no glyphs. Had it been accepted, it would have taken the place of the
  // real triplex font.
  StrokeFont empty(TriplexFont, {}, {});
  EXPECT_LT(RegisterFont(empty), 0);
  // The reverse case: one well-formed glyph, with bounds MW and a dot at RR, under a number that
  // no font has.
  StrokeFont misnumbered(7, *ParseStrokeGlyphs("    1  2MWRR\n"), {});
  EXPECT_LT(RegisterFont(misnumbered), 0);
  // Clears what the refusals may have left, so the check at the end is about SetTextStyle.
  GraphResult();
  ASSERT_TRUE(StartMemoryScreen());
  SetTextStyle(TriplexFont, HorizDir, 2);
  EXPECT_EQ(GraphResult(), grOk) << "the registered font is still the real one";
}

TEST_F(StartTest, ResultResetsOnceRead) {
  ASSERT_TRUE(StartMemoryScreen());
  SetColor(200);
  EXPECT_EQ(GraphResult(), grBadParameter);
  EXPECT_EQ(GraphResult(), grOk);
}

}  // namespace
}  // namespace vp
