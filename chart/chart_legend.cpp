#include "chart/chart_legend.h"

#include <algorithm>

#include "chart/chart_line.h"

namespace vp {

const std::vector<LegendEntry>& AllLegendEntries() {
  static const std::vector<LegendEntry> kEntries = {
      {"high card", "a Jack, Queen, King or Ace", "KH 9D: one high card, the King"},
      {"face card", "a Jack, Queen or King", "TH QH: a suited ten with a face card"},
      {"suited", "all of one suit; suited KJ: just those two cards kept, of one suit",
       "KH JH: suited KJ"},
      {"unsuited",
       "not all of one suit; unsuited KJ: just those cards kept (two Ten or higher, or three "
       "high cards), not all of one suit",
       "KH JD: unsuited KJ"},
      {"any paying hand",
       "a high pair or better, the cards that make it kept: high pair, two pair, three of a "
       "kind, straight, flush, full house, four of a kind, straight flush, royal flush",
       "QH QD 2C 5S 9D keeps QH QD"},
      {"two pair or better, but not a straight or a flush",
       "two pair, three of a kind, full house, four of a kind, straight flush or royal flush, "
       "the cards that make it kept",
       "7H 7D 7C 2S KD keeps 7H 7D 7C"},
      {"full house or better", "a full house, four of a kind, straight flush or royal flush",
       "TH JH QH KH AH keeps all five"},
      {"straight or flush", "a straight or a flush, all five cards kept",
       "3H 8H 9H JH KH keeps all five"},
      {"high pair", "a pair of Jacks, Queens, Kings or Aces", "JH JD 4C 7S 9D keeps JH JD"},
      {"low pair", "a pair of Tens or lower", "5H 5D KC 7S 9D keeps 5H 5D"},
      {"more card", "a card kept beside a made hand", "four of a kind and one more card: all five"},
      {"to a",
       "cards kept that the draw can still make into that hand, read in this order: to a "
       "royal flush (suited, all Ten or higher, three or four of them), to a straight flush "
       "(three or four suited cards that a straight holds), to a flush (two to four suited "
       "cards, none of those), to a straight (three or four unsuited cards that a straight "
       "holds, not two Ten-or-higher cards or three high cards: those are named by rank)",
       "9H TH JH QH: four to a straight flush; 2H 6H 9H: three to a flush"},
      {"straight flush", "five in a row of one suit, not Ten to Ace", "5H 6H 7H 8H 9H"},
      {"royal flush", "Ten, Jack, Queen, King, Ace of one suit", "TS JS QS KS AS"},
      {"flush", "five cards of one suit", "2D 6D 9D JD KD"},
      {"straight", "five ranks in a row, the Ace high or low", "AH 2D 3C 4S 5D"},
      {"gaps",
       "three cards to a straight flush: three less the straights (A-2-3-4-5 up to "
       "T-J-Q-K-A) that hold all three; four cards: two less those straights",
       "A-2-3 has two gaps, 2-3-4 one, 5-6-8 one, 5-6-7 none"},
      {"open",
       "as many straights hold the cards as can hold any cards of their number: three for "
       "three cards, two for four",
       "5-6-7 (3-7, 4-8, 5-9); 5-6-7-8 (4-8, 5-9)"},
      {"double inside", "two straights fewer than open: one straight holds the three cards",
       "A-2-3, 5-7-9, J-Q-A"},
      {"inside", "one straight fewer than open",
       "2-3-4 (A-5, 2-6), 5-6-8; of four: 5-6-7-9, A-2-3-4"},
      {"outside straight", "four to a straight that two straights hold",
       "5H 6D 7C 8S: 4-8 and 5-9"},
      {"inside straight", "four to a straight that one straight only holds",
       "5H 6D 7C 9S; A-2-3-4; J-Q-K-A"},
      {"flush penalty card", "a card thrown away of a suit kept",
       "KH QH 5H 8C 2D: keeping KH QH throws the 5H away, a flush penalty card"},
      {"straight penalty card",
       "a card thrown away of a rank that a straight holding every card kept uses",
       "KH QH JD 5C 2S: keeping KH QH throws the JD away, a straight penalty card; 5C is none"},
      {"two straight penalty cards", "two of the cards thrown away straight penalty cards",
       "KH JH TD AC 2H: keeping KH JH throws TD and AC away, two straight penalty cards"},
      {"fewer than two straight penalty cards", "no straight penalty card thrown away, or one",
       "KH QH TD 5H 2S: keeping KH QH throws one straight penalty card away, the TD"},
      {"with a face card thrown away",
       "a Jack, Queen or King among the cards thrown away, of a rank not kept",
       "KH QH JD 5H 2S: suited KQ, with a face card thrown away (the JD)"},
      {"with a ten and an ace", "a Ten and an Ace among the cards kept",
       "TD JD AD: three to a royal flush, with a ten and an ace"},
      {"without a ten", "no Ten among the cards kept",
       "KH QH JH: three to a royal flush, without a ten"},
      {"without an ace", "no Ace among the cards kept",
       "KH QH TH: three to a royal flush, without an ace"},
      {"with a ten", "a Ten among the cards kept", "TH JH QH: three to a royal flush, with a ten"},
      {"with an ace", "an Ace among the cards kept",
       "JH QH AH: three to a royal flush, with an ace"},
      {"with a high card", "four to a flush with a Jack or better among them",
       "2H 6H 9H QH: four to a flush, with a high card"},
      {"without a high card", "four to a flush of Tens or lower", "2H 6H 9H TH"},
      {"with a ten thrown away", "a Ten among the cards thrown away, none kept",
       "KH QD TC 4S 2D: unsuited KQ, with a ten thrown away"},
      {"with a nine thrown away", "a Nine among the cards thrown away",
       "KC TC 9S 6C 3D: suited ten with a face card, with a nine thrown away"},
      {"lowest card", "the lowest of the cards kept, the Ace high",
       "7H 9H JH: three to a straight flush, lowest card a seven"},
      {"alone", "that one card kept, the others thrown away", "Jack alone: JH from JH 2D 5C 8S 9D"},
      {"the two lowest", "of two or more such cards, the two of lowest rank",
       "AH KD QC 4S 2D: the two lowest unsuited high cards are KD QC"},
      {"or the only one", "where the hand holds one such card alone, that card",
       "KH 9D 5C 4S 2D: the two lowest high cards, or the only one, keeps KH"},
      {"the lowest", "of two or more such cards, the one of lowest rank",
       "AH JD 4C 6S 8D: the lowest high card is JD"},
      {"cards that make no draw", "kept cards that are none of the hands and draws above",
       "2H 7D: two cards that make no draw"},
      {"draw five", "throw all five cards away and draw five new ones", "2H 4D 7C 9S KD"},
  };
  return kEntries;
}

namespace {

// The word stands in the text as words, not inside another word.
bool Uses(const std::string& text, const std::string& word) {
  const auto is_letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    const bool starts = at == 0 || !is_letter(text[at - 1]);
    const bool ends = end == text.size() || !is_letter(text[end]);
    if (starts && ends) return true;
  }
  return false;
}

}  // namespace

std::vector<LegendEntry> LegendOf(const Chart& chart) {
  std::vector<LegendEntry> used;
  for (const LegendEntry& entry : AllLegendEntries()) {
    const bool any = std::any_of(chart.lines.begin(), chart.lines.end(),
                                 [&](const ChartLine& l) { return Uses(LineText(l), entry.word); });
    if (any) used.push_back(entry);
  }
  return used;
}

}  // namespace vp
