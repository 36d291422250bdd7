#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chart/hold_facts.h"
#include "chart/hold_pattern.h"

namespace vp {

// What a chart line asks of a hold: its exact pattern, or one of the general
// ideas players learn, each standing for many patterns.
enum class Idea : std::uint8_t {
  Exact,
  FullHouseOrBetter,     // royal flush, straight flush, four of a kind, full house
  TwoPairOrBetter,       // those, three of a kind and two pair: no straight or flush
  StraightOrFlush,       // a straight or a flush
  PayingHand,            // every made hand that pays: a high pair or better
  FourToStraightFlush,   // any four to a straight flush
  ThreeToStraightFlush,  // by its high cards against its gaps (the form's high: kGapBalance)
  FourToOutsideStraight,
  FourToInsideStraight,
  TwoSuitedHighCards,
  SuitedTenWithFaceCard,
  TwoUnsuitedHighCards,
  TwoUnsuitedHighCardsLowest,
  OneHighCard,
  OneHighCardLowest,
  AnyThreeToStraightFlush,
  TwoSuitedTenOrHigher,         // two suited cards, both Ten or higher
  FourToInsideStraightHigh,     // with three or four high cards
  FourToStraightOutsideOrHigh,  // outside, or inside with three or four high cards
  LowestHighCards,              // the two lowest high cards, or the hand's one high card
};
inline constexpr int kIdeas = 20;

// Three to a straight flush, told by its high cards against its gaps: at
// least as many high cards as gaps, one fewer, two fewer.
enum GapBalance : std::uint8_t { kHighAtLeastGaps, kHighOneFewer, kHighTwoFewer };

// The gaps of three or four cards to a straight: how many of the straights
// a run of that many cards could make are out of reach (A-2-3 has two, 2-3-4
// one, 5-6-7 none).
int Gaps(const HoldPattern& draw);

// The form of a line of this idea that the hold's pattern fits, if it fits:
// the pattern itself for Exact, otherwise the idea's own fields (its shape,
// cards kept and what the idea tells apart).
std::optional<HoldPattern> IdeaForm(Idea idea, const HoldPattern& hold);

// Every idea with its form that the hold's pattern fits, Exact first.
struct IdeaOfHold {
  Idea idea;
  HoldPattern form;
};
std::vector<IdeaOfHold> IdeasOfHold(const HoldPattern& hold);

// Whether the idea is the union of two narrower ideas of its kind (any
// three to a straight flush: its three kinds by high cards and gaps).
bool MergesIdeas(Idea idea);

// How a line of the idea chooses among the ways it fits a hand.
TieRule TieRuleOf(Idea idea);

// Of a hold's refinements (bit r for Refinement r), those a line of the idea
// may ask for: only None for the two lowest high cards or the only one, whose
// two ways of fitting would each read a refinement differently.
unsigned RefinementsOfIdea(Idea idea, unsigned refinements);

// The words of a line of the idea in this form; for Exact, PatternText.
std::string IdeaText(Idea idea, const HoldPattern& form);

}  // namespace vp
