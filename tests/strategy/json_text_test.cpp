/*
 * Checks the pieces of JSON text the library writes: quoted strings, card lists, generic lists,
 * pay tables, category counts and decimals. Each result is compared as a whole string, so spacing
 * and key order count as much as the values. String escaping runs as a parameterized test over a
 * table of cases, the rest as plain tests.
 */
#include "strategy/json_text.h"

#include <gtest/gtest.h>

#include <string>

#include "poker/poker_hand.h"

namespace vp {
namespace {

struct QuoteCase {
  std::string text;
  std::string quoted;
  // Becomes the end of the test's name, where GoogleTest takes only letters, digits and
  // underscores.
  const char* name;
};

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

INSTANTIATE_TEST_SUITE_P(JsonText, JsonQuotedCase, ::testing::ValuesIn(QuoteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JsonText, WritesTheKeptCardsAsDealt) {
  const DealtCards dealt = ParseHand({"QH", "TS", "KD", "JC", "2S"});
  // Bits 0, 2 and 3 are set, so TS and 2S drop out and the other cards keep their dealt order.
  EXPECT_EQ(JsonCards(dealt, 0b01101), R"(["QH","KD","JC"])");
  EXPECT_EQ(JsonCards(dealt, 0), "[]");
  EXPECT_EQ(JsonCards(dealt, 31), R"(["QH","TS","KD","JC","2S"])");
}

TEST(JsonText, WritesAListOfItemsCommaSeparated) {
  // The item writer gets the index, counted from 0, and returns finished JSON text for that item.
  const auto square = [](std::size_t i) { return std::to_string(i * i); };
  EXPECT_EQ(JsonList(0, square), "[]");
  EXPECT_EQ(JsonList(1, square), "[0]");
  EXPECT_EQ(JsonList(4, square), "[0,1,4,9]");
}

TEST(JsonText, WritesThePayTableNothingFirst) {
  // Ten numbers, one more than the list a user types, because the 0 for Nothing is written too.
  EXPECT_EQ(JsonPay(GamePaySchedule()), "[0,1,2,3,4,6,9,25,50,250]");
}

TEST(JsonText, WritesEachCountByItsCategoryKey) {
  CategoryCounts counts{};
  counts[Nothing] = 12;
  counts[RoyalFlush] = 1;
  // Categories with a count of zero are written as well, so a reader finds all ten keys.
  EXPECT_EQ(JsonCounts(counts),
            R"({"Nothing":12,"JacksOrBetter":0,"TwoPair":0,"ThreeOfAKind":0,"Straight":0,)"
            R"("Flush":0,"FullHouse":0,"FourOfAKind":0,"StraightFlush":0,"RoyalFlush":1})");
}

// Values go out as strings, so the zeros a reader would drop arrive too.
TEST(JsonText, WritesADecimalWithAllItsDigits) {
  EXPECT_EQ(JsonDecimal("0.500000"), R"("0.500000")");
  EXPECT_EQ(JsonDecimal("-0.250000"), R"("-0.250000")");
}

}  // namespace
}  // namespace vp
