#include <array>
#include <string>

#include "chart/hold_pattern.h"

namespace vp {

namespace {

constexpr std::array<const char*, 6> kCount = {"no", "one", "two", "three", "four", "five"};
constexpr std::array<const char*, 6> kTo = {"", "one", "two", "three", "four", "five"};

std::string RankName(int rank) {
  // The two blanks let an ace-high rank index the table directly: 11 is "Jack".
  static constexpr std::array<const char*, 15> kNames = {"",     "",     "Two",   "Three", "Four",
                                                         "Five", "Six",  "Seven", "Eight", "Nine",
                                                         "Ten",  "Jack", "Queen", "King",  "Ace"};
  return kNames[rank];
}

// "QJ", "AKQ": the letters of the ranks, highest first (bit 0 the Ten).
std::string RankLetters(unsigned ten_to_ace) {
  static constexpr char kLetters[] = "TJQKA";
  std::string text;
  for (int bit = 4; bit >= 0; --bit) {
    // Letter and bit share a position, so 22, bits 4, 2 and 1, reads "AQJ".
    if (((ten_to_ace >> bit) & 1u) != 0) text += kLetters[bit];
  }
  return text;
}

std::string HighCards(int high) {
  if (high == 0) return "no high card";
  return std::string(kCount[high]) + (high == 1 ? " high card" : " high cards");
}

std::string Made(const HoldPattern& p, const char* name) {
  std::string text = name;
  // With no extra card the name stands alone; a pair kept with two others ends in "and two more
  // cards".
  if (p.extra == 1) text += " and one more card";
  if (p.extra > 1) text += std::string(" and ") + kCount[p.extra] + " more cards";
  return text;
}

// Open: every straight that a run of this length can reach; inside: one
// fewer; double inside: two fewer.
std::string Openness(const HoldPattern& p) {
  // Four ranks fit at most two straights, three at most three. So 6 7 8 has 3 ways and is open, 6
  // 7 9 has 2 and is inside, 6 7 10 has 1 and is double inside. The ends of the ranks count too:
  // Ace 2 3 has one way and reads double inside.
  const int open = p.kept == 4 ? 2 : 3;
  if (p.ways >= open) return "open";
  if (p.ways == open - 1) return "inside";
  return p.ways == open - 2 ? "double inside" : "triple inside";
}

std::string Draw(const HoldPattern& p) {
  const std::string to = std::string(kTo[p.kept]) + " to ";
  switch (p.shape) {
    case Shape::RoyalDraw:
      return to + "a royal flush";
    case Shape::StraightFlushDraw:
      return to + "a straight flush, " + Openness(p) + ", with " + HighCards(p.high);
    case Shape::FlushDraw:
      if (p.kept == 4) return "four to a flush";
      if (p.kept == 3) return "three to a flush with " + HighCards(p.high);
      return "two suited cards with " + HighCards(p.high);
    case Shape::StraightDraw:
      if (p.kept == 4) {
        return std::string("four to an ") + (p.ways >= 2 ? "outside" : "inside") +
               " straight with " + HighCards(p.high);
      }
      return to + "a straight, " + Openness(p) + ", with " + HighCards(p.high);
    case Shape::HighCards:
      return std::string(p.suited ? "suited " : "unsuited ") + RankLetters(p.rank_set);
    case Shape::OneCard:
      return RankName(p.rank) + " alone";
    default:
      if (p.kept == 5) return "all five cards, no hand";
      return std::string(kCount[p.kept]) + (p.suited ? " suited" : "") +
             " cards that make no draw, with " + HighCards(p.high);
  }
}

}  // namespace

std::string PatternText(const HoldPattern& p) {
  switch (p.shape) {
    case Shape::DrawFive:
      return "draw five (throw every card away)";
    case Shape::RoyalFlush:
      return "royal flush";
    case Shape::StraightFlush:
      return "straight flush";
    case Shape::FourOfAKind:
      return Made(p, "four of a kind");
    case Shape::FullHouse:
      return "full house";
    case Shape::Flush:
      return "flush";
    case Shape::Straight:
      return "straight";
    case Shape::ThreeOfAKind:
      return Made(p, "three of a kind");
    case Shape::TwoPair:
      return Made(p, "two pair");
    case Shape::HighPair:
      return Made(p, "high pair (Jacks or better)");
    case Shape::LowPair:
      return Made(p, "low pair (Tens or lower)");
    // A shape without a case above is worded as a draw, so a new made hand needs its own case.
    default:
      return Draw(p);
  }
}

}  // namespace vp
