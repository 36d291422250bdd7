#include "chart/chart_idea.h"

#include <array>

#include "chart/refinement.h"

namespace vp {

namespace {

constexpr int kJack = 11;
constexpr unsigned kTenBit = 1u;       // rank_set: bit 0 the Ten
constexpr unsigned kAceBit = 1u << 4;  // bit 4 the Ace

bool IsFullHouseOrBetter(const HoldPattern& p) {
  switch (p.shape) {
    case Shape::RoyalFlush:
    case Shape::StraightFlush:
    case Shape::FullHouse:
    case Shape::FourOfAKind:
      return true;
    default:
      return false;
  }
}

// Three of a kind and two pair, the cards that make them only.
bool IsSetOrTwoPair(const HoldPattern& p) {
  return (p.shape == Shape::ThreeOfAKind || p.shape == Shape::TwoPair) && p.extra == 0;
}

bool IsStraightOrFlush(const HoldPattern& p) {
  return p.shape == Shape::Straight || p.shape == Shape::Flush;
}

bool IsHighPairAlone(const HoldPattern& p) {
  return p.shape == Shape::HighPair && p.extra == 0;
}

bool IsTwoHighCards(const HoldPattern& p, bool suited) {
  return p.shape == Shape::HighCards && p.kept == 2 && p.suited == suited &&
         (p.rank_set & kTenBit) == 0;
}

HoldPattern Form(Shape shape, int kept, bool suited = false) {
  HoldPattern form;
  form.shape = shape;
  form.kept = static_cast<std::uint8_t>(kept);
  form.suited = suited;
  return form;
}

const HoldPattern kMadeForm = Form(Shape::RoyalFlush, 0);

std::optional<HoldPattern> When(bool fits, const HoldPattern& form) {
  if (!fits) return std::nullopt;
  return form;
}

std::optional<HoldPattern> StraightFlushForm(const HoldPattern& p) {
  HoldPattern form = Form(Shape::StraightFlushDraw, 3, true);
  const int balance = p.high - Gaps(p);
  form.high = balance >= 0 ? kHighAtLeastGaps : balance == -1 ? kHighOneFewer : kHighTwoFewer;
  return form;
}

std::optional<HoldPattern> StraightForm(int ways) {
  HoldPattern form = Form(Shape::StraightDraw, 4);
  form.ways = static_cast<std::uint8_t>(ways);
  return form;
}

std::optional<HoldPattern> OneHighCardForm(const HoldPattern& p) {
  if (p.shape != Shape::OneCard || p.rank < kJack) return std::nullopt;
  HoldPattern form = Form(Shape::OneCard, 1);
  form.rank = kJack;
  return form;
}

}  // namespace

int Gaps(const HoldPattern& draw) {
  const int open = draw.kept == 4 ? 2 : 3;
  return open - draw.ways;
}

std::optional<HoldPattern> IdeaForm(Idea idea, const HoldPattern& p) {
  const bool sf_draw = p.shape == Shape::StraightFlushDraw;
  const bool four_straight = p.shape == Shape::StraightDraw && p.kept == 4;
  switch (idea) {
    case Idea::Exact:
      return p;
    case Idea::FullHouseOrBetter:
      return When(IsFullHouseOrBetter(p), kMadeForm);
    case Idea::TwoPairOrBetter:
      return When(IsFullHouseOrBetter(p) || IsSetOrTwoPair(p), kMadeForm);
    case Idea::StraightOrFlush:
      return When(IsStraightOrFlush(p), kMadeForm);
    case Idea::PayingHand:
      return When(
          IsFullHouseOrBetter(p) || IsSetOrTwoPair(p) || IsStraightOrFlush(p) || IsHighPairAlone(p),
          kMadeForm);
    case Idea::FourToStraightFlush:
      return When(sf_draw && p.kept == 4, Form(Shape::StraightFlushDraw, 4, true));
    case Idea::ThreeToStraightFlush:
      if (!sf_draw || p.kept != 3) return std::nullopt;
      return StraightFlushForm(p);
    case Idea::FourToOutsideStraight:
      if (!four_straight || p.ways < 2) return std::nullopt;
      return StraightForm(2);
    case Idea::FourToInsideStraight:
      if (!four_straight || p.ways != 1) return std::nullopt;
      return StraightForm(1);
    case Idea::TwoSuitedHighCards:
      return When(IsTwoHighCards(p, true), Form(Shape::HighCards, 2, true));
    case Idea::SuitedTenWithFaceCard:
      return When(p.shape == Shape::HighCards && p.kept == 2 && p.suited &&
                      (p.rank_set & kTenBit) != 0 && (p.rank_set & kAceBit) == 0,
                  Form(Shape::HighCards, 2, true));
    case Idea::TwoUnsuitedHighCards:
    case Idea::TwoUnsuitedHighCardsLowest:
      return When(IsTwoHighCards(p, false), Form(Shape::HighCards, 2, false));
    case Idea::OneHighCard:
    case Idea::OneHighCardLowest:
      return OneHighCardForm(p);
    case Idea::AnyThreeToStraightFlush:
      return When(sf_draw && p.kept == 3, Form(Shape::StraightFlushDraw, 3, true));
    case Idea::TwoSuitedTenOrHigher:
      return When(p.shape == Shape::HighCards && p.kept == 2 && p.suited,
                  Form(Shape::HighCards, 2, true));
    case Idea::FourToInsideStraightHigh:
      if (!four_straight || p.ways != 1 || p.high < 3) return std::nullopt;
      return StraightForm(1);
    case Idea::FourToStraightOutsideOrHigh:
      if (!four_straight || (p.ways < 2 && p.high < 3)) return std::nullopt;
      return StraightForm(2);
    case Idea::LowestHighCards:
      // One form for both, so that they are one line: its tie rule keeps two
      // high cards where the hand has them.
      return When(IsTwoHighCards(p, true) || IsTwoHighCards(p, false) || OneHighCardForm(p),
                  Form(Shape::HighCards, 2));
  }
  return std::nullopt;
}

std::vector<IdeaOfHold> IdeasOfHold(const HoldPattern& hold) {
  std::vector<IdeaOfHold> ideas;
  for (int i = 0; i < kIdeas; ++i) {
    const auto idea = static_cast<Idea>(i);
    if (const auto form = IdeaForm(idea, hold)) ideas.push_back({idea, *form});
  }
  return ideas;
}

bool MergesIdeas(Idea idea) {
  return idea == Idea::AnyThreeToStraightFlush || idea == Idea::TwoSuitedTenOrHigher ||
         idea == Idea::FourToInsideStraightHigh || idea == Idea::FourToStraightOutsideOrHigh ||
         idea == Idea::LowestHighCards;
}

TieRule TieRuleOf(Idea idea) {
  switch (idea) {
    case Idea::TwoUnsuitedHighCardsLowest:
    case Idea::OneHighCardLowest:
      return TieRule::Lower;
    case Idea::LowestHighCards:
      return TieRule::MoreThenLower;
    default:
      return TieRule::Higher;
  }
}

unsigned RefinementsOfIdea(Idea idea, unsigned refinements) {
  constexpr unsigned kNone = 1u << static_cast<unsigned>(Refinement::None);
  return idea == Idea::LowestHighCards ? refinements & kNone : refinements;
}

std::string IdeaText(Idea idea, const HoldPattern& form) {
  static constexpr std::array<const char*, 3> kBalance = {
      "three to a straight flush with at least as many high cards as gaps",
      "three to a straight flush with one high card fewer than gaps",
      "three to a straight flush with two high cards fewer than gaps"};
  switch (idea) {
    case Idea::Exact:
      return PatternText(form);
    case Idea::FullHouseOrBetter:
      return "full house or better";
    case Idea::TwoPairOrBetter:
      return "two pair or better, but not a straight or a flush";
    case Idea::StraightOrFlush:
      return "straight or flush";
    case Idea::PayingHand:
      return "any paying hand";
    case Idea::FourToStraightFlush:
      return "four to a straight flush";
    case Idea::ThreeToStraightFlush:
      return kBalance[form.high];
    case Idea::FourToOutsideStraight:
      return "four to an outside straight";
    case Idea::FourToInsideStraight:
      return "four to an inside straight";
    case Idea::TwoSuitedHighCards:
      return "two suited high cards";
    case Idea::SuitedTenWithFaceCard:
      return "suited ten with a face card";
    case Idea::TwoUnsuitedHighCards:
      return "two unsuited high cards";
    case Idea::TwoUnsuitedHighCardsLowest:
      return "the two lowest unsuited high cards";
    case Idea::OneHighCard:
      return "one high card";
    case Idea::OneHighCardLowest:
      return "the lowest high card";
    case Idea::AnyThreeToStraightFlush:
      return "three to a straight flush";
    case Idea::TwoSuitedTenOrHigher:
      return "two suited cards Ten or higher";
    case Idea::FourToInsideStraightHigh:
      return "four to an inside straight with three or four high cards";
    case Idea::FourToStraightOutsideOrHigh:
      return "four to an outside straight or an inside one with three or four high cards";
    case Idea::LowestHighCards:
      return "the two lowest high cards, or the only one";
  }
  return "";
}

}  // namespace vp
