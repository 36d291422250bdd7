/*
 * Checks that text becomes a JSON string with its surrounding quotes, by comparing each table
 * row's result byte for byte.
 */
#include "coach/json_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vp {
namespace {

struct QuoteCase {
  std::string text;
  std::string quoted;
  const char* name;
};

// Quotes, backslashes and control characters change; the bytes above 0x7f in the last row must
// come through as they are.
const QuoteCase QuoteCases[] = {
    {"plain words", "\"plain words\"", "Plain"},
    {"", "\"\"", "Empty"},
    {"say \"hi\"", "\"say \\\"hi\\\"\"", "Quotes"},
    {"a\\b", "\"a\\\\b\"", "Backslash"},
    {"one\ntwo", "\"one\\ntwo\"", "Newline"},
    {std::string("\x01\x1f", 2), "\"\\u0001\\u001f\"", "Control_characters"},
    {"caf\xc3\xa9", "\"caf\xc3\xa9\"", "UTF8_passes"},
};

class JsonQuotedCase : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(JsonQuotedCase, EscapesWhatJsonNeedsEscaped) {
  EXPECT_EQ(JsonQuoted(GetParam().text), GetParam().quoted);
}

// The names go to googletest unchanged, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(JsonText, JsonQuotedCase, ::testing::ValuesIn(QuoteCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vp
