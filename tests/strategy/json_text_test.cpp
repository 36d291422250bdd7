#include "strategy/json_text.h"

#include <gtest/gtest.h>

#include <string>

#include "poker/poker_hand.h"
#include "strategy/wide_int.h"

namespace vp {
namespace {

struct QuoteCase {
  std::string text;
  std::string quoted;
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

// The texts are the shortest that read back as the double nearest to the
// fraction, as a correctly rounding reader (Python's float of a Fraction)
// gives it; ties go to the even neighbour.
struct NumberCase {
  Wide numerator;
  Wide denominator;
  std::string text;
  const char* name;
};

constexpr Wide kTwoTo53 = Wide{1} << 53;
constexpr Wide kTwoTo60 = Wide{1} << 60;

const NumberCase NumberCases[] = {
    {0, 5, "0", "Zero"},
    {5, 1, "5", "Whole"},
    {1, 10, "0.1", "Tenth"},
    {1, 3, "0.3333333333333333", "Third"},
    {2, 3, "0.6666666666666666", "TwoThirds"},
    {1, 7, "0.14285714285714285", "Seventh"},
    {925, 47, "19.680851063829788", "AHoldsValue"},
    {35523565111, 36110924850LL, "0.9837345694844478", "TheGamesReturn"},
    {1, 36110924850LL, "2.7692450529967525e-11", "Tiny"},
    {kTwoTo53 + 1, 1, "9007199254740992", "TieDownToEven"},
    {kTwoTo53 + 3, 1, "9007199254740996", "TieUpToEven"},
    {kTwoTo60 + 128, 1, "1.152921504606847e+18", "WideTieDownToEven"},
    {kTwoTo60 + 129, 1, "1.1529215046068472e+18", "JustPastTheTie"},
    {kTwoTo60 + 384, 1, "1.1529215046068475e+18", "WideTieUpToEven"},
    {kTwoTo53 + 1, Wide{1} << 80, "7.450580596923828e-09", "FractionalTie"},
    {Wide{3000000000000000000ULL} * 10000 + 1, 7, "4.285714285714286e+21", "BeyondSixtyFourBits"},
};

class JsonNumberCase : public ::testing::TestWithParam<NumberCase> {};

TEST_P(JsonNumberCase, IsTheNearestDoubleInItsShortestForm) {
  EXPECT_EQ(JsonNumber(GetParam().numerator, GetParam().denominator), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(JsonText, JsonNumberCase, ::testing::ValuesIn(NumberCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vp
