#include "tests/chart/chart_reader.h"

#include <algorithm>
#include <array>
#include <map>
#include <regex>
#include <stdexcept>

#include "cards/card_value.h"

namespace vp::test {

namespace {

// Ranks counted with the Ace high, 2..14.
int RankHigh(std::uint8_t card) {
  const int rank = RankOf(card);
  return rank == 0 ? 14 : rank + 1;
}

const std::map<std::string, int> kNumber = {{"no", 0},    {"one", 1},  {"two", 2},
                                            {"three", 3}, {"four", 4}, {"five", 5}};
const std::map<std::string, int> kRankWord = {
    {"Two", 2},    {"Three", 3}, {"Four", 4}, {"Five", 5}, {"Six", 6},
    {"Seven", 7},  {"Eight", 8}, {"Nine", 9}, {"Ten", 10}, {"Jack", 11},
    {"Queen", 12}, {"King", 13}, {"Ace", 14}};
const std::map<char, int> kRankLetter = {{'T', 10}, {'J', 11}, {'Q', 12}, {'K', 13}, {'A', 14}};

}  // namespace

// The facts the legend's words speak of, for the cards a hold keeps.
struct ChartReader::Kept {
  int count = 0;
  std::array<int, 15> of_rank{};      // cards kept of each rank
  std::vector<int> ranks_high_first;  // kept ranks, highest first
  unsigned suits = 0;
  int high = 0;             // Jacks, Queens, Kings, Aces kept
  int lowest = 15;          // lowest rank kept
  int straights = 0;        // straights (A-5 .. T-A) that hold every kept rank
  bool penalty = false;     // a discard of a kept suit
  bool ten_thrown = false;  // a Ten discarded
  bool nine_thrown = false;
  int straight_penalties = 0;  // discards of a rank that a straight of the kept cards uses
  bool face_thrown = false;    // a Jack, Queen or King discarded, of a rank not kept
  int suit_discards = 0;
  int draw = 0;      // the Draw the legend reads the cards as
  std::string made;  // the made hand kept exactly, or ""

  bool Suited() const { return count >= 2 && (suits & (suits - 1)) == 0; }
  bool Has(int rank) const { return of_rank[rank] > 0; }
  bool AllAtLeast(int rank) const { return lowest >= rank; }
  int Pairs() const { return static_cast<int>(std::count(of_rank.begin(), of_rank.end(), 2)); }
  int MostOfARank() const { return *std::max_element(of_rank.begin(), of_rank.end()); }
  bool PairOrMore() const { return MostOfARank() >= 2; }
};

namespace {

using Kept = ChartReader::Kept;

Kept KeptOf(const DealtCards& hand, unsigned hold) {
  Kept k;
  unsigned kept_suits = 0;
  for (int i = 0; i < 5; ++i) {
    if (((hold >> i) & 1u) == 0) continue;
    const int rank = RankHigh(hand[i]);
    ++k.count;
    ++k.of_rank[rank];
    k.ranks_high_first.push_back(rank);
    kept_suits |= 1u << SuitOf(hand[i]);
    k.high += rank >= 11 ? 1 : 0;
    k.lowest = std::min(k.lowest, rank);
  }
  k.suits = kept_suits;
  for (int i = 0; i < 5; ++i) {
    if (((hold >> i) & 1u) != 0) continue;
    const int rank = RankHigh(hand[i]);
    const bool penalty = ((kept_suits >> SuitOf(hand[i])) & 1u) != 0;
    k.penalty = k.penalty || penalty;
    k.suit_discards += penalty ? 1 : 0;
    k.ten_thrown = k.ten_thrown || rank == 10;
    k.nine_thrown = k.nine_thrown || rank == 9;
  }
  std::sort(k.ranks_high_first.rbegin(), k.ranks_high_first.rend());
  const auto in_straight = [](int rank, int low) {
    return (rank >= low && rank <= low + 4) || (rank == 14 && low == 1);
  };
  for (int i = 0; i < 5; ++i) {
    const int thrown = RankHigh(hand[i]);
    if (((hold >> i) & 1u) != 0) continue;
    k.face_thrown = k.face_thrown || (thrown >= 11 && thrown <= 13 && !k.Has(thrown));
    bool penalty = false;
    for (int low = 1; low <= 10; ++low) {
      bool all = in_straight(thrown, low);
      for (int rank = 2; rank <= 14; ++rank) all = all && (!k.Has(rank) || in_straight(rank, low));
      penalty = penalty || all;
    }
    k.straight_penalties += penalty ? 1 : 0;
  }
  for (int low = 1; low <= 10; ++low) {
    bool holds = true;
    for (int rank = 2; rank <= 14; ++rank) {
      if (!k.Has(rank)) continue;
      const bool in = (rank >= low && rank <= low + 4) || (rank == 14 && low == 1);
      holds = holds && in;
    }
    k.straights += holds ? 1 : 0;
  }
  return k;
}

// What five kept cards without a pair make.
enum class Five { None, Straight, Flush, StraightFlush, RoyalFlush };

Five FiveOf(const Kept& k) {
  const bool flush = k.Suited();
  const bool straight = k.straights > 0;
  if (flush && straight) return k.AllAtLeast(10) ? Five::RoyalFlush : Five::StraightFlush;
  if (flush) return Five::Flush;
  return straight ? Five::Straight : Five::None;
}

// The draws, read in the legend's order.
enum class Draw {
  None,
  Made,
  One,
  Royal,
  StraightFlush,
  Flush,
  NamedSuited,
  NamedUnsuited,
  Straight
};

Draw DrawOf(const Kept& k) {
  if (k.count == 0) return Draw::None;
  if (k.PairOrMore() || k.count == 5) return Draw::Made;
  if (k.count == 1) return Draw::One;
  if (k.Suited() && k.AllAtLeast(10)) return k.count == 2 ? Draw::NamedSuited : Draw::Royal;
  if (k.Suited()) return k.count >= 3 && k.straights > 0 ? Draw::StraightFlush : Draw::Flush;
  if ((k.count == 2 && k.AllAtLeast(10)) || (k.count == 3 && k.AllAtLeast(11))) {
    return Draw::NamedUnsuited;
  }
  return k.count >= 3 && k.straights > 0 ? Draw::Straight : Draw::None;
}

// Open, inside, double inside: straights fewer than open.
std::string Openness(const Kept& k) {
  const int short_of_open = (k.count == 4 ? 2 : 3) - k.straights;
  static const std::array<std::string, 3> kWords = {"open", "inside", "double inside"};
  return short_of_open >= 0 && short_of_open < 3 ? kWords[short_of_open] : "?";
}

// The made hand by ranks kept, and the cards beside it.
bool MadeByRanks(const Kept& k, const std::string& name, int& extra) {
  const int most = k.MostOfARank();
  int in_hand = 0;
  std::string made;
  if (most == 4) {
    made = "four of a kind", in_hand = 4;
  } else if (most == 3 && k.Pairs() == 1) {
    made = "full house", in_hand = 5;
  } else if (most == 3) {
    made = "three of a kind", in_hand = 3;
  } else if (k.Pairs() == 2) {
    made = "two pair", in_hand = 4;
  } else if (k.Pairs() == 1) {
    bool high_pair = false;
    for (int rank = 11; rank <= 14; ++rank) high_pair = high_pair || k.of_rank[rank] == 2;
    made = high_pair ? "high pair (Jacks or better)" : "low pair (Tens or lower)";
    in_hand = 2;
  } else {
    return false;
  }
  extra = k.count - in_hand;
  return made == name;
}

std::string FiveName(Five five) {
  switch (five) {
    case Five::Straight:
      return "straight";
    case Five::Flush:
      return "flush";
    case Five::StraightFlush:
      return "straight flush";
    case Five::RoyalFlush:
      return "royal flush";
    default:
      return "";
  }
}

// The made hand the hold keeps exactly ("" for none): its name.
std::string MadeName(const Kept& k) {
  if (k.PairOrMore()) {
    for (const std::string name : {"four of a kind", "full house", "three of a kind", "two pair",
                                   "high pair (Jacks or better)", "low pair (Tens or lower)"}) {
      int extra = 0;
      if (MadeByRanks(k, name, extra)) return extra == 0 || name == "four of a kind" ? name : "";
    }
  }
  return k.count == 5 ? FiveName(FiveOf(k)) : "";
}

using Test = ChartReader::Test;

Test ReadMadeIdea(const std::string& base) {
  static const std::map<std::string, std::vector<std::string>> kIdeas = {
      {"full house or better", {"royal flush", "straight flush", "four of a kind", "full house"}},
      {"two pair or better, but not a straight or a flush",
       {"royal flush", "straight flush", "four of a kind", "full house", "three of a kind",
        "two pair"}},
      {"straight or flush", {"straight", "flush"}},
      {"any paying hand",
       {"royal flush", "straight flush", "four of a kind", "full house", "flush", "straight",
        "three of a kind", "two pair", "high pair (Jacks or better)"}},
  };
  const auto it = kIdeas.find(base);
  if (it == kIdeas.end()) return nullptr;
  const std::vector<std::string> names = it->second;
  return [names](const Kept& k) {
    return !k.made.empty() && std::find(names.begin(), names.end(), k.made) != names.end();
  };
}

Test ReadMadeHand(const std::string& base) {
  static const std::regex kMade(
      R"((four of a kind|three of a kind|two pair|high pair \(Jacks or better\)|low pair \(Tens or lower\))( and (one|two|three) more cards?)?)");
  std::smatch m;
  if (std::regex_match(base, m, kMade)) {
    const std::string name = m[1];
    const int more = m[3].matched ? kNumber.at(m[3]) : 0;
    return [name, more](const Kept& k) {
      int extra = 0;
      return k.PairOrMore() && MadeByRanks(k, name, extra) && extra == more;
    };
  }
  for (const Five five : {Five::Straight, Five::Flush, Five::StraightFlush, Five::RoyalFlush}) {
    if (base == FiveName(five)) {
      return [five](const Kept& k) { return k.count == 5 && !k.PairOrMore() && FiveOf(k) == five; };
    }
  }
  if (base == "full house") {
    return [](const Kept& k) {
      int extra = 0;
      return k.PairOrMore() && MadeByRanks(k, "full house", extra);
    };
  }
  if (base == "all five cards, no hand") {
    return [](const Kept& k) { return k.count == 5 && !k.PairOrMore() && FiveOf(k) == Five::None; };
  }
  return ReadMadeIdea(base);
}

std::string RanksLetters(const Kept& k) {
  std::string letters;
  for (const int rank : k.ranks_high_first) {
    for (const auto& [letter, value] : kRankLetter) {
      if (value == rank) letters += letter;
    }
  }
  return letters;
}

Test ReadGeneralDraw(const std::string& base) {
  using Is = bool (*)(const Kept&, Draw);
  static const std::map<std::string, Is> kIdeas = {
      {"four to a straight flush",
       [](const Kept& k, Draw d) { return d == Draw::StraightFlush && k.count == 4; }},
      {"three to a straight flush with at least as many high cards as gaps",
       [](const Kept& k, Draw d) {
         return d == Draw::StraightFlush && k.count == 3 && k.high >= 3 - k.straights;
       }},
      {"three to a straight flush with one high card fewer than gaps",
       [](const Kept& k, Draw d) {
         return d == Draw::StraightFlush && k.count == 3 && k.high == 3 - k.straights - 1;
       }},
      {"three to a straight flush with two high cards fewer than gaps",
       [](const Kept& k, Draw d) {
         return d == Draw::StraightFlush && k.count == 3 && k.high == 3 - k.straights - 2;
       }},
      {"four to an outside straight",
       [](const Kept& k, Draw d) {
         return d == Draw::Straight && k.count == 4 && k.straights == 2;
       }},
      {"four to an inside straight",
       [](const Kept& k, Draw d) {
         return d == Draw::Straight && k.count == 4 && k.straights == 1;
       }},
      {"two suited high cards",
       [](const Kept& k, Draw d) { return d == Draw::NamedSuited && k.AllAtLeast(11); }},
      {"suited ten with a face card",
       [](const Kept& k, Draw d) { return d == Draw::NamedSuited && k.Has(10) && !k.Has(14); }},
      {"two unsuited high cards",
       [](const Kept& k, Draw d) {
         return d == Draw::NamedUnsuited && k.count == 2 && k.AllAtLeast(11);
       }},
      {"the two lowest unsuited high cards",
       [](const Kept& k, Draw d) {
         return d == Draw::NamedUnsuited && k.count == 2 && k.AllAtLeast(11);
       }},
      {"one high card", [](const Kept& k, Draw d) { return d == Draw::One && k.high == 1; }},
      {"the lowest high card", [](const Kept& k, Draw d) { return d == Draw::One && k.high == 1; }},
      {"the two lowest high cards, or the only one",
       [](const Kept& k, Draw d) {
         const bool two = (d == Draw::NamedSuited || d == Draw::NamedUnsuited) && k.count == 2 &&
                          k.AllAtLeast(11);
         return two || (d == Draw::One && k.high == 1);
       }},
      {"four to a flush", [](const Kept& k, Draw d) { return d == Draw::Flush && k.count == 4; }},
      {"three to a straight flush",
       [](const Kept& k, Draw d) { return d == Draw::StraightFlush && k.count == 3; }},
      {"two suited cards Ten or higher",
       [](const Kept&, Draw d) { return d == Draw::NamedSuited; }},
      {"four to an inside straight with three or four high cards",
       [](const Kept& k, Draw d) {
         return d == Draw::Straight && k.count == 4 && k.straights == 1 && k.high >= 3;
       }},
      {"four to an outside straight or an inside one with three or four high cards",
       [](const Kept& k, Draw d) {
         return d == Draw::Straight && k.count == 4 && (k.straights == 2 || k.high >= 3);
       }},
      {"draw five (throw every card away)", [](const Kept& k, Draw) { return k.count == 0; }},
  };
  const auto it = kIdeas.find(base);
  if (it == kIdeas.end()) return nullptr;
  const Is is = it->second;
  return [is](const Kept& k) { return is(k, static_cast<Draw>(k.draw)); };
}

Test ReadDraw(const std::string& base) {
  if (Test general = ReadGeneralDraw(base)) return general;
  std::smatch m;
  static const std::regex kRoyal(R"((three|four) to a royal flush)");
  static const std::regex kStraightFlush(
      R"((three|four) to a straight flush, (open|inside|double inside), with (no|one|two|three|four) high cards?)");
  static const std::regex kFlush(
      R"((three to a flush|two suited cards) with (no|one|two|three) high cards?)");
  static const std::regex kFourStraight(
      R"(four to an (outside|inside) straight with (no|one|two|three|four) high cards?)");
  static const std::regex kThreeStraight(
      R"(three to a straight, (open|inside|double inside), with (no|one|two|three) high cards?)");
  static const std::regex kNamed(R"((suited|unsuited) ([TJQKA]+))");
  static const std::regex kAlone(R"((\w+) alone)");
  static const std::regex kNoDraw(
      R"((one|two|three|four)( suited)? cards that make no draw, with (no|one|two|three|four) high cards?)");
  if (std::regex_match(base, m, kRoyal)) {
    const int count = kNumber.at(m[1]);
    return
        [=](const Kept& k) { return static_cast<Draw>(k.draw) == Draw::Royal && k.count == count; };
  }
  if (std::regex_match(base, m, kStraightFlush)) {
    const int count = kNumber.at(m[1]), high = kNumber.at(m[3]);
    const std::string open = m[2];
    return [=](const Kept& k) {
      return static_cast<Draw>(k.draw) == Draw::StraightFlush && k.count == count &&
             Openness(k) == open && k.high == high;
    };
  }
  if (std::regex_match(base, m, kFlush)) {
    const int count = m[1] == "two suited cards" ? 2 : 3, high = kNumber.at(m[2]);
    return [=](const Kept& k) {
      return static_cast<Draw>(k.draw) == Draw::Flush && k.count == count && k.high == high;
    };
  }
  if (std::regex_match(base, m, kFourStraight)) {
    const bool outside = m[1] == "outside";
    const int high = kNumber.at(m[2]);
    return [=](const Kept& k) {
      return static_cast<Draw>(k.draw) == Draw::Straight && k.count == 4 &&
             (k.straights >= 2) == outside && k.high == high;
    };
  }
  if (std::regex_match(base, m, kThreeStraight)) {
    const std::string open = m[1];
    const int high = kNumber.at(m[2]);
    return [=](const Kept& k) {
      return static_cast<Draw>(k.draw) == Draw::Straight && k.count == 3 && Openness(k) == open &&
             k.high == high;
    };
  }
  if (std::regex_match(base, m, kNamed)) {
    const Draw named = m[1] == "suited" ? Draw::NamedSuited : Draw::NamedUnsuited;
    const std::string letters = m[2];
    return [=](const Kept& k) {
      return static_cast<Draw>(k.draw) == named && RanksLetters(k) == letters;
    };
  }
  if (std::regex_match(base, m, kAlone) && kRankWord.count(m[1]) > 0) {
    const int rank = kRankWord.at(m[1]);
    return [=](const Kept& k) { return static_cast<Draw>(k.draw) == Draw::One && k.Has(rank); };
  }
  if (std::regex_match(base, m, kNoDraw)) {
    const int count = kNumber.at(m[1]), high = kNumber.at(m[3]);
    const bool suited = m[2].matched;
    return [=](const Kept& k) {
      return static_cast<Draw>(k.draw) == Draw::None && k.count == count && k.Suited() == suited &&
             k.high == high;
    };
  }
  return nullptr;
}

Test ReadRefinement(const std::string& refinement) {
  using Is = bool (*)(const Kept&);
  static const std::map<std::string, Is> kRefinements = {
      {"", [](const Kept&) { return true; }},
      {"lowest card a seven", [](const Kept& k) { return k.lowest == 7; }},
      {"lowest card an eight", [](const Kept& k) { return k.lowest == 8; }},
      {"lowest card a nine", [](const Kept& k) { return k.lowest == 9; }},
      {"lowest card a ten", [](const Kept& k) { return k.lowest == 10; }},
      {"with a ten", [](const Kept& k) { return k.Has(10); }},
      {"without a ten", [](const Kept& k) { return !k.Has(10); }},
      {"without an ace", [](const Kept& k) { return !k.Has(14); }},
      {"with an ace", [](const Kept& k) { return k.Has(14); }},
      {"with a ten and an ace", [](const Kept& k) { return k.Has(10) && k.Has(14); }},
      {"with a high card", [](const Kept& k) { return k.high > 0; }},
      {"without a high card", [](const Kept& k) { return k.high == 0; }},
      {"with a flush penalty card thrown away", [](const Kept& k) { return k.penalty; }},
      {"with no flush penalty card thrown away", [](const Kept& k) { return !k.penalty; }},
      {"with a ten thrown away", [](const Kept& k) { return k.ten_thrown && !k.Has(10); }},
      {"with a nine thrown away", [](const Kept& k) { return k.nine_thrown; }},
      {"with a straight penalty card thrown away",
       [](const Kept& k) { return k.straight_penalties > 0; }},
      {"with no straight penalty card thrown away",
       [](const Kept& k) { return k.straight_penalties == 0; }},
      {"with two straight penalty cards thrown away",
       [](const Kept& k) { return k.straight_penalties >= 2; }},
      {"with a face card thrown away", [](const Kept& k) { return k.face_thrown; }},
      {"with fewer than two straight penalty cards thrown away",
       [](const Kept& k) { return k.straight_penalties < 2; }},
  };
  const auto it = kRefinements.find(refinement);
  if (it == kRefinements.end()) throw std::invalid_argument("no such refinement: " + refinement);
  const Is is = it->second;
  return [is](const Kept& k) { return is(k); };
}

// The part's words as one test of the cards kept.
Test Compile(const ChartReader::Part& part) {
  Test base = ReadMadeHand(part.base);
  if (!base) base = ReadDraw(part.base);
  if (!base) throw std::invalid_argument("words the legend does not give: " + part.base);
  const Test refined = ReadRefinement(part.refinement);
  return [base, refined](const Kept& k) { return base(k) && refined(k); };
}

// The tie rule: the higher cards (the lower where the words say so; more
// cards first where they say "or the only one"), then fewer cards thrown
// away of the kept suits.
bool Rather(const Kept& a, const Kept& b, bool lowest, bool more) {
  if (more && a.count != b.count) return a.count > b.count;
  if (a.ranks_high_first != b.ranks_high_first) {
    const bool higher =
        std::lexicographical_compare(b.ranks_high_first.begin(), b.ranks_high_first.end(),
                                     a.ranks_high_first.begin(), a.ranks_high_first.end());
    return higher != lowest;
  }
  return a.suit_discards < b.suit_discards;
}

const std::vector<std::string> kRefinementWords = {
    "with a ten and an ace",
    "with a ten",
    "with an ace",
    "with a high card",
    "without a high card",
    "with a flush penalty card thrown away",
    "with no flush penalty card thrown away",
    "with a straight penalty card thrown away",
    "with no straight penalty card thrown away",
    "with two straight penalty cards thrown away",
    "with a face card thrown away",
    "with fewer than two straight penalty cards thrown away",
    "with a ten thrown away",
    "with a nine thrown away",
    "lowest card a seven",
    "lowest card an eight",
    "lowest card a nine",
    "lowest card a ten",
    "without a ten",
    "without an ace"};

ChartReader::Part PartOf(const std::string& words) {
  ChartReader::Part part{words, "", false, false, nullptr};
  for (const std::string& refinement : kRefinementWords) {
    const std::string tail = ", " + refinement;
    if (words.size() > tail.size() &&
        words.compare(words.size() - tail.size(), tail.size(), tail) == 0) {
      part = {words.substr(0, words.size() - tail.size()), refinement, false, false, nullptr};
      break;
    }
  }
  part.lowest =
      part.base.rfind("the two lowest ", 0) == 0 || part.base.rfind("the lowest ", 0) == 0;
  const std::string only = ", or the only one";
  part.more = part.base.size() > only.size() &&
              part.base.compare(part.base.size() - only.size(), only.size(), only) == 0;
  return part;
}

std::vector<std::string> Split(const std::string& text, const std::string& by) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at = text.find(by); at != std::string::npos; at = text.find(by, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + by.size();
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

// "suited AJ, AQ, QJ" and "unsuited AK, QJ, each with a ten thrown away".
bool NamedList(const std::string& text, std::vector<ChartReader::Part>& parts) {
  static const std::regex kLetters("[TJQKA]+");
  const std::size_t space = text.find(' ');
  const std::string kind = text.substr(0, space);
  if ((kind != "suited" && kind != "unsuited") || text.find(", ") == std::string::npos) {
    return false;
  }
  std::vector<std::string> items = Split(text.substr(space + 1), ", ");
  std::string refinement;
  if (items.back().rfind("each ", 0) == 0) {
    refinement = items.back().substr(5);
    items.pop_back();
  }
  for (const std::string& item : items) {
    if (!std::regex_match(item, kLetters)) return false;
  }
  for (const std::string& item : items) {
    parts.push_back({kind + " " + item, refinement, false, false, nullptr});
  }
  return true;
}

std::vector<ChartReader::Part> PartsOf(const std::string& text) {
  std::vector<ChartReader::Part> parts;
  if (NamedList(text, parts)) return parts;
  const std::size_t colon = text.find(": ");
  if (colon != std::string::npos) {
    const std::string head = text.substr(0, colon);
    for (const std::string& tail : Split(text.substr(colon + 2), "; ")) {
      parts.push_back(PartOf(tail == "any other" ? head : head + ", " + tail));
    }
    return parts;
  }
  for (const std::string& piece : Split(text, "; ")) parts.push_back(PartOf(piece));
  return parts;
}

}  // namespace

ChartReader::ChartReader(const std::vector<std::string>& printed_lines) {
  for (const std::string& line : printed_lines) {
    lines_.push_back(PartsOf(line));
    for (Part& part : lines_.back()) part.test = Compile(part);
  }
}

std::size_t ChartReader::Parts() const {
  std::size_t n = 0;
  for (const auto& parts : lines_) n += parts.size();
  return n;
}

ChartReader::Reading ChartReader::Read(const DealtCards& hand) const {
  std::array<Kept, 32> kept;
  for (unsigned hold = 0; hold < 32; ++hold) {
    kept[hold] = KeptOf(hand, hold);
    kept[hold].draw = static_cast<int>(DrawOf(kept[hold]));
    kept[hold].made = MadeName(kept[hold]);
  }
  for (std::size_t line = 0; line < lines_.size(); ++line) {
    for (const Part& part : lines_[line]) {
      int chosen = -1;
      for (unsigned hold = 0; hold < 32; ++hold) {
        if (!part.test(kept[hold])) continue;
        if (chosen < 0 ||
            Rather(kept[hold], kept[static_cast<unsigned>(chosen)], part.lowest, part.more)) {
          chosen = static_cast<int>(hold);
        }
      }
      if (chosen >= 0) return {static_cast<unsigned>(chosen), line};
    }
  }
  throw std::invalid_argument("no line fits the hand");
}

}  // namespace vp::test
