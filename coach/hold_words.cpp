/*
 * Turns a hold into an English phrase by collecting the kept cards and choosing the most telling
 * description of them. HoldWords sorts the cases by number of cards and by repeated ranks, and
 * each helper relies on the cases settled before it. Five cards are named by the hand they make,
 * repeated ranks as groups, and three or four different ranks by the draw they form. Where no
 * pattern fits, the cards are named one by one in dealt order.
 */
#include "coach/hold_words.h"

#include <algorithm>
#include <array>
#include <vector>

#include "cards/card_value.h"
#include "poker/poker_hand.h"

namespace vp {

namespace {

constexpr std::array<const char*, kRanks> RankNames = {"Ace",  "two",   "three", "four", "five",
                                                       "six",  "seven", "eight", "nine", "ten",
                                                       "Jack", "Queen", "King"};
constexpr std::array<const char*, kRanks> RankPlurals = {
    "Aces",   "twos",  "threes", "fours", "fives",  "sixes", "sevens",
    "eights", "nines", "tens",   "Jacks", "Queens", "Kings"};
constexpr std::array<const char*, 4> SuitNames = {"hearts", "diamonds", "clubs", "spades"};
constexpr std::array<const char*, 6> CountNames = {"no", "one", "two", "three", "four", "five"};

// Aces rank above Kings when groups are named, highest first.
int Worth(int rank) {
  // Rank 0 is the Ace, so it is lifted to kRanks, one above the King's 12.
  return rank == 0 ? kRanks : rank;
}

// Picks the kept cards in dealt order, which the phrases listing single cards then follow. Bits
// above the fifth are ignored.
std::vector<std::uint8_t> Kept(const DealtCards& dealt, unsigned hold) {
  std::vector<std::uint8_t> kept;
  for (int i = 0; i < 5; ++i) {
    if ((hold >> i) & 1u) kept.push_back(dealt[i]);
  }
  return kept;
}

std::string CardWords(std::uint8_t card) {
  return std::string("the ") + RankNames[RankOf(card)] + " of " + SuitNames[SuitOf(card)];
}

// "a, b and c".
std::string Listed(const std::vector<std::string>& parts) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The last part is joined with "and", those between with a comma; a single part gets neither.
    if (i > 0) text += i + 1 == parts.size() ? " and " : ", ";
    text += parts[i];
  }
  return text;
}

bool OneSuit(const std::vector<std::uint8_t>& kept) {
  return std::all_of(kept.begin(), kept.end(),
                     [&](std::uint8_t c) { return SuitOf(c) == SuitOf(kept[0]); });
}

// All ranks different and within five ranks in a row, the Ace low or high.
bool FitsAStraight(const std::vector<std::uint8_t>& kept) {
  // Tries each window of five ranks, from Ace to five (low 0) up to ten to Ace (low 9). Ranks are
  // not compared with each other here: DrawWords is reached only when no rank repeats.
  for (int low = 0; low <= 9; ++low) {
    const bool fits = std::all_of(kept.begin(), kept.end(), [&](std::uint8_t c) {
      const int rank = RankOf(c);
      const bool in = rank >= low && rank <= low + 4;
      // The high Ace still has rank 0, so the top window, 9 to 13, must admit it by name. Ten,
      // Queen and Ace (9, 11, 0) fit there, while King, Ace and two (12, 0, 1) fit no window.
      return in || (rank == 0 && low == 9);
    });
    if (fits) return true;
  }
  return false;
}

bool AllRoyal(const std::vector<std::uint8_t>& kept) {
  return std::all_of(kept.begin(), kept.end(), [](std::uint8_t c) {
    const int rank = RankOf(c);
    // Ace, or ten (9) and above.
    return rank == 0 || rank >= 9;
  });
}

std::array<int, kRanks> RankCounts(const std::vector<std::uint8_t>& kept) {
  std::array<int, kRanks> counts{};
  for (const std::uint8_t c : kept) ++counts[RankOf(c)];
  return counts;
}

std::string GroupWords(int rank, int count) {
  if (count == 2) return std::string("the pair of ") + RankPlurals[rank];
  return std::string("the ") + CountNames[count] + " " + RankPlurals[rank];
}

// Pairs and more by rank, highest first, then the loose cards as dealt.
std::string GroupsAndLooseCards(const std::vector<std::uint8_t>& kept,
                                const std::array<int, kRanks>& counts) {
  std::vector<int> grouped;
  for (int rank = 0; rank < kRanks; ++rank) {
    if (counts[rank] >= 2) grouped.push_back(rank);
  }
  // Larger groups come first, and equal ones by worth, so Aces are named before Kings although
  // their index is lowest.
  std::sort(grouped.begin(), grouped.end(), [&](int a, int b) {
    if (counts[a] != counts[b]) return counts[a] > counts[b];
    return Worth(a) > Worth(b);
  });
  std::vector<std::string> parts;
  // Two pairs share one phrase, "the two pairs, Aces and sevens", instead of being listed as
  // separate groups.
  if (grouped.size() == 2 && counts[grouped[0]] == 2) {
    parts.push_back(std::string("the two pairs, ") + RankPlurals[grouped[0]] + " and " +
                    RankPlurals[grouped[1]]);
  } else {
    for (const int rank : grouped) parts.push_back(GroupWords(rank, counts[rank]));
  }
  std::vector<std::string> loose;
  for (const std::uint8_t c : kept) {
    // A rank held once is a loose card; CardWords gives its suit too, which the group phrases
    // leave out.
    if (counts[RankOf(c)] == 1) loose.push_back(CardWords(c));
  }
  if (!loose.empty()) parts.push_back(Listed(loose));
  // A group followed by several loose cards takes a comma, because the loose list already has its
  // own "and": "the pair of sevens, the Ace of spades and the two of clubs". With one loose card
  // it is "the pair of sevens and the Ace of spades".
  return parts.size() == 2 && loose.size() > 1 ? parts[0] + ", " + parts[1] : Listed(parts);
}

// Cards of different ranks, three or four of them.
std::string DrawWords(const std::vector<std::uint8_t>& kept) {
  const std::string count = CountNames[kept.size()];
  const bool suited = OneSuit(kept);
  // The tests run from the narrowest draw to the widest. Suited ten, Jack and Queen would also
  // pass as a straight flush or as three of a suit, so the royal test has to come first.
  if (suited && AllRoyal(kept)) return "the " + count + " cards to a royal flush";
  if (suited && FitsAStraight(kept)) return "the " + count + " cards to a straight flush";
  if (suited) return "the " + count + " " + SuitNames[SuitOf(kept[0])];
  if (FitsAStraight(kept)) return "the " + count + " cards to a straight";
  std::vector<std::string> cards;
  for (const std::uint8_t c : kept) cards.push_back(CardWords(c));
  return Listed(cards);
}

std::string TwoLooseCards(const std::vector<std::uint8_t>& kept) {
  // Suited cards name the suit once, "the Ace and King of spades"; otherwise each card carries its
  // own.
  if (SuitOf(kept[0]) == SuitOf(kept[1])) {
    return std::string("the ") + RankNames[RankOf(kept[0])] + " and " + RankNames[RankOf(kept[1])] +
           " of " + SuitNames[SuitOf(kept[0])];
  }
  return CardWords(kept[0]) + " and " + CardWords(kept[1]);
}

// Splits the cards into parallel rank and suit arrays, the form AnalyzeRanksAndSuits takes,
// keeping index i for the same card in both.
PokerHand Category(const DealtCards& dealt) {
  std::array<std::uint8_t, 5> ranks{};
  std::array<std::uint8_t, 5> suits{};
  for (int i = 0; i < 5; ++i) {
    ranks[i] = static_cast<std::uint8_t>(RankOf(dealt[i]));
    suits[i] = static_cast<std::uint8_t>(SuitOf(dealt[i]));
  }
  return AnalyzeRanksAndSuits(ranks, suits);
}

// The five cards together: named by what they make from a straight up, four
// of a kind by its rank, anything less as all five.
std::string WholeHandWords(const DealtCards& dealt, const std::vector<std::uint8_t>& kept) {
  switch (Category(dealt)) {
    case Straight:
      return "the straight";
    case Flush:
      return "the flush";
    case FullHouse:
      return "the full house";
    case FourOfAKind:
      return GroupsAndLooseCards(kept, RankCounts(kept));
    case StraightFlush:
      return "the straight flush";
    case RoyalFlush:
      return "the royal flush";
    default:
      return "all five cards";
  }
}

}  // namespace

std::string HoldWords(const DealtCards& dealt, unsigned hold) {
  const std::vector<std::uint8_t> kept = Kept(dealt, hold);
  if (kept.empty()) return "no card";
  // Five cards leave here, so a straight or flush is named as made, not as a draw, and the tests
  // below see one to four cards.
  if (kept.size() == 5) return WholeHandWords(dealt, kept);
  const std::array<int, kRanks> counts = RankCounts(kept);
  const bool grouped = std::any_of(counts.begin(), counts.end(), [](int n) { return n >= 2; });
  // Must precede the tests by size: a pair has two cards but is not two loose ones, and DrawWords
  // expects ranks that all differ.
  if (grouped) return GroupsAndLooseCards(kept, counts);
  if (kept.size() == 1) return CardWords(kept[0]);
  if (kept.size() == 2) return TwoLooseCards(kept);
  return DrawWords(kept);
}

std::string KeptCardNames(const DealtCards& dealt, unsigned hold) {
  std::string text;
  for (const std::uint8_t card : Kept(dealt, hold)) {
    text += text.empty() ? "" : " ";
    text += CardName(card);
  }
  return text;
}

}  // namespace vp
