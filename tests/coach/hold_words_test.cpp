/*
 * Checks the phrase that describes a set of kept cards, one table row at a time. A row gives five
 * cards, a hold mask and the exact words wanted; the single parameterised test parses the cards
 * and compares the phrase. A new wording needs only a new row.
 */
#include "coach/hold_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/case_names.h"

namespace vp {
namespace {

// Bit 0 of hold keeps the first card of hand and bit 4 the last, so 0b00011 keeps the two leftmost
// cards, though it is written at the right.
struct WordsCase {
  std::vector<std::string> hand;
  unsigned hold;
  const char* words;
};

// The same hand comes back under several masks because the words hang on what is kept. Of 2D 4D 6D
// 8D TD, 0b00111 keeps 2, 4 and 6, which fit within five ranks and so may become a straight flush;
// 0b01011 keeps 2, 4 and 8, which do not, and they are just three diamonds.
const WordsCase WordsCases[] = {
    {{"7H", "7S", "2H", "9H", "KH"}, 0b00011, "the pair of sevens"},
    {{"7H", "7S", "2H", "9H", "KH"}, 0b11101, "the four hearts"},
    {{"7H", "7S", "2H", "9H", "KH"}, 0b00000, "no card"},
    {{"7H", "7S", "2H", "9H", "KH"}, 0b11111, "all five cards"},
    {{"7H", "7S", "2H", "9H", "KH"}, 0b10011, "the pair of sevens and the King of hearts"},
    {{"7H", "7S", "2H", "9H", "KH"},
     0b10111,
     "the pair of sevens, the two of hearts and the King of hearts"},
    {{"JD", "7C", "7H", "JS", "3C"}, 0b01111, "the two pairs, Jacks and sevens"},
    {{"AD", "AC", "AH", "4S", "AS"}, 0b01111, "the three Aces and the four of spades"},
    {{"AD", "AC", "AH", "4S", "AS"}, 0b11111, "the four Aces and the four of spades"},
    {{"AD", "AC", "AH", "4S", "4C"}, 0b11111, "the full house"},
    {{"KH", "QH", "JH", "TH", "2S"}, 0b01111, "the four cards to a royal flush"},
    {{"AS", "2S", "3S", "4S", "9D"}, 0b01111, "the four cards to a straight flush"},
    {{"9C", "8C", "6C", "5C", "7D"}, 0b11111, "the straight"},
    {{"9C", "8C", "6C", "5C", "7D"}, 0b01111, "the four cards to a straight flush"},
    {{"2D", "4D", "6D", "8D", "TD"}, 0b11111, "the flush"},
    {{"2D", "4D", "6D", "8D", "TD"}, 0b00111, "the three cards to a straight flush"},
    {{"2D", "4D", "6D", "8D", "TD"}, 0b01011, "the three diamonds"},
    {{"5H", "6D", "7C", "8S", "KH"}, 0b01111, "the four cards to a straight"},
    {{"QC", "KD", "AH", "2S", "3C"}, 0b00111, "the three cards to a straight"},
    {{"QC", "KD", "AH", "2S", "3C"},
     0b10011,
     "the Queen of clubs, the King of diamonds and the "
     "three of clubs"},
    {{"JH", "QH", "3D", "7C", "9S"}, 0b00011, "the Jack and Queen of hearts"},
    {{"JH", "QS", "3D", "7C", "9S"}, 0b00011, "the Jack of hearts and the Queen of spades"},
    {{"JH", "QS", "3D", "7C", "9S"}, 0b00100, "the three of diamonds"},
    {{"AH", "KH", "QH", "JH", "TH"}, 0b11111, "the royal flush"},
    {{"9H", "KH", "QH", "JH", "TH"}, 0b11111, "the straight flush"},
};

// googletest finds this by the namespace of its argument, so it must stay beside WordsCase;
// failures then show the phrase instead of raw bytes.
void PrintTo(const WordsCase& c, std::ostream* os) {
  *os << c.words;
}

class HoldWordsCase : public ::testing::TestWithParam<WordsCase> {};

TEST_P(HoldWordsCase, NamesTheKeptCardsInPlainWords) {
  EXPECT_EQ(HoldWords(ParseHand(GetParam().hand), GetParam().hold), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(HoldWords, HoldWordsCase, ::testing::ValuesIn(WordsCases),
                         [](const auto& info) {
                           // The mask is part of the name because hands repeat and googletest
                           // wants unique names: 0b11101 ends in keep_29.
                           std::string name;
                           for (const auto& card : info.param.hand) name += card + "_";
                           return test::CaseName(name + "keep_" + std::to_string(info.param.hold));
                         });

}  // namespace
}  // namespace vp
