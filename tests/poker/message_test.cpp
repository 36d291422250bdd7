/*
 * Checks that a message is cut to forty characters and can be made from a literal, a string or a
 * string_view without a cast.
 */
#include "poker/message.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vp {
namespace {

// The parameter type forces the implicit conversion to Message at each call, so dropping one of
// those conversions stops the tests from compiling.
std::string Pass(const Message& m) {
  return m.Text();
}

// Lengths 39, 40 and 44 cover both sides of the limit and the limit itself.
TEST(Message, KeepsAtMostFortyCharacters) {
  const std::string forty(40, 'x');
  const std::string long_text = forty + "tail";
  EXPECT_EQ(Pass(long_text), forty);
  EXPECT_EQ(Pass(forty), forty);
  EXPECT_EQ(Pass(std::string_view(long_text)), forty);
  EXPECT_EQ(Pass(long_text.c_str()), forty);
  EXPECT_EQ(Pass(std::string(39, 'y')), std::string(39, 'y'));
}

TEST(Message, ImplicitFromTheUsualTexts) {
  EXPECT_EQ(Pass("Flush"), "Flush");
  EXPECT_EQ(Pass(std::string("Two pairs")), "Two pairs");
  EXPECT_EQ(Pass(std::string_view("Straight")), "Straight");
  EXPECT_TRUE(Message("").Empty());
  EXPECT_TRUE(Message().Empty());
  EXPECT_FALSE(Message("a").Empty());
  EXPECT_EQ(Message("abc"), Message(std::string("abc")));
  EXPECT_NE(Message("abc"), Message("abd"));
}

}  // namespace
}  // namespace vp
