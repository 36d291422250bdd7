/*
 * Checks the helpers that deal with missing displays: which SDL video drivers show nothing,
 * whether a driver was asked for by name, and what the user is told when no display can be used.
 * The functions get their names and settings as plain arguments, so no test touches the
 * environment or opens a window.
 */
#include "desktop/display_check.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

namespace vp {
namespace {

// Case does not matter, and an empty name does not count as invisible.
TEST(IsInvisibleVideoDriver, OnlyTheDriversThatShowNothing) {
  EXPECT_TRUE(IsInvisibleVideoDriver("offscreen"));
  EXPECT_TRUE(IsInvisibleVideoDriver("dummy"));
  EXPECT_TRUE(IsInvisibleVideoDriver("OFFSCREEN"));
  EXPECT_FALSE(IsInvisibleVideoDriver("x11"));
  EXPECT_FALSE(IsInvisibleVideoDriver("wayland"));
  EXPECT_FALSE(IsInvisibleVideoDriver("KMSDRM"));
  EXPECT_FALSE(IsInvisibleVideoDriver(""));
}

// A null requested stands for a variable that is not set, which is a case apart from an empty one.
struct RequestCase {
  const char* driver;
  const char* requested;
  bool expected;
};

class VideoDriverRequestedTable : public ::testing::TestWithParam<RequestCase> {};

TEST_P(VideoDriverRequestedTable, MatchesTheNamesAsked) {
  const RequestCase& c = GetParam();
  EXPECT_EQ(VideoDriverRequested(c.driver, c.requested), c.expected)
      << c.driver << " in " << (c.requested ? c.requested : "(unset)");
}

// The request may be a list with commas, and blanks and case are ignored. Names must match whole:
// "offscreenx" does not ask for "offscreen", nor "dum" for "dummy".
INSTANTIATE_TEST_SUITE_P(Names, VideoDriverRequestedTable,
                         ::testing::Values(RequestCase{"offscreen", nullptr, false},
                                           RequestCase{"offscreen", "", false},
                                           RequestCase{"offscreen", "offscreen", true},
                                           RequestCase{"offscreen", "Offscreen", true},
                                           RequestCase{"dummy", "x11,dummy", true},
                                           RequestCase{"dummy", "x11, dummy ", true},
                                           RequestCase{"offscreen", "x11", false},
                                           RequestCase{"offscreen", "offscreenx", false},
                                           RequestCase{"dummy", "dum", false}),
                         [](const ::testing::TestParamInfo<RequestCase>& info) {
                           // Requests that differ only in blanks and case share a text name.
                           const RequestCase& c = info.param;
                           // A null pointer must not be added to a std::string, so it is replaced
                           // by a word first.
                           return test::CaseName(std::string(c.driver) + "_in_" +
                                                 (c.requested ? c.requested : "unset")) +
                                  "_" + std::to_string(info.index);
                         });

TEST(NoDisplayMessage, SaysNeitherDisplayIsThere) {
  const std::string message = NoDisplayMessage(nullptr, nullptr);
  // Searching backwards from position 0 can match only at the start, so this checks how the
  // message begins.
  EXPECT_EQ(message.rfind("no display found: ", 0), 0u) << message;
  EXPECT_NE(message.find("DISPLAY is not set"), std::string::npos) << message;
  EXPECT_NE(message.find("no Wayland display is running"), std::string::npos) << message;
}

TEST(NoDisplayMessage, EmptyVariablesCountAsUnset) {
  EXPECT_EQ(NoDisplayMessage("", ""), NoDisplayMessage(nullptr, nullptr));
}

// Both values are given, so the message must quote each of them and must not call either variable
// unset.
TEST(NoDisplayMessage, NamesTheDisplaysThatCouldNotBeOpened) {
  const std::string message = NoDisplayMessage(":99", "wayland-1");
  EXPECT_NE(message.find("\":99\" cannot be opened"), std::string::npos) << message;
  EXPECT_NE(message.find("\"wayland-1\" cannot be reached"), std::string::npos) << message;
  EXPECT_EQ(message.find("not set"), std::string::npos) << message;
}

}  // namespace
}  // namespace vp
