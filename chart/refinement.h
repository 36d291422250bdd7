#pragma once

#include <cstdint>
#include <string_view>

#include "chart/hold_pattern.h"
#include "strategy/card_text.h"

namespace vp {

// A further fact about a hold that a chart line can ask for, beside its
// pattern; some look at the cards thrown away.
enum class Refinement : std::uint8_t {
  None,
  WithTen,                   // a Ten among the kept cards of a draw
  WithAce,                   // an Ace among the kept cards of a draw
  WithHighCard,              // four to a flush with a Jack or better
  WithoutHighCard,           // four to a flush of low cards
  FlushPenaltyThrownAway,    // a discard shares a suit with a kept card
  NoFlushPenaltyThrownAway,  // no discard shares a suit with a kept card
  TenThrownAway,             // a Ten among the discards of high cards kept
  WithTenAndAce,             // a Ten and an Ace among the kept cards of a draw
  NineThrownAway,            // a Nine among the discards of high cards or a straight draw kept
  LowestSeven,               // a straight or straight flush draw whose lowest card is a Seven
  LowestEight,
  LowestNine,
  LowestTen,
  WithoutTen,  // three or four to a royal flush, no Ten among them
  WithoutAce,  // three or four to a royal flush, no Ace among them
  // A discard of a rank that a straight holding every kept card uses (high
  // cards and three to a royal flush).
  StraightPenaltyThrownAway,
  NoStraightPenaltyThrownAway,
  TwoStraightPenaltiesThrownAway,  // two such discards
  FaceCardThrownAway,              // a Jack, Queen or King thrown away of a rank not kept
  FewerThanTwoStraightPenalties,   // none or one such discard
};
inline constexpr int kRefinements = 21;

// The refinements the hold has, bit r for Refinement r; bit 0 (None) always.
unsigned RefinementsOfHold(const DealtCards& hand, unsigned hold, const HoldPattern& pattern);

// "with a ten thrown away"; empty for None.
std::string_view RefinementText(Refinement refinement);

}  // namespace vp
