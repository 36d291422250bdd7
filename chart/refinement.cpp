#include "chart/refinement.h"

#include <algorithm>
#include <array>

#include "cards/card_value.h"

namespace vp {

namespace {

constexpr int kTen = 10;
constexpr int kAce = 14;

unsigned Bit(Refinement r) {
  return 1u << static_cast<unsigned>(r);
}

bool IsDraw(Shape shape) {
  // Relies on the order of Shape: the draws follow the made hands, with NoDraw last.
  return shape >= Shape::RoyalDraw && shape != Shape::NoDraw;
}

struct Facts {
  bool ten_kept = false;
  bool ace_kept = false;
  bool high_kept = false;
  bool ten_thrown = false;
  bool nine_thrown = false;
  int lowest_kept = 15;
  bool suit_thrown = false;  // a discard of a kept suit
  int straight_thrown = 0;   // discards that a straight of the kept ranks could use
  bool face_thrown = false;  // a Jack, Queen or King discarded, of a rank not kept
};

// The ranks (bit r for rank r, the Ace 14) of some straight that holds every
// kept rank; the Ace plays low in A-2-3-4-5.
unsigned StraightNeeds(unsigned kept_ranks) {
  constexpr int kLowestStart = 1;
  constexpr int kHighestStart = 10;
  unsigned needs = 0;
  for (int low = kLowestStart; low <= kHighestStart; ++low) {
    unsigned straight = ((1u << 5) - 1) << low;
    if (low == kLowestStart) straight = (straight & ~2u) | (1u << kAce);
    if ((kept_ranks & ~straight) == 0) needs |= straight;
  }
  return needs;
}

Facts Look(const DealtCards& hand, unsigned hold) {
  Facts f;
  unsigned kept_suits = 0;
  unsigned kept_ranks = 0;
  for (int i = 0; i < 5; ++i) {
    if (((hold >> i) & 1u) == 0) continue;
    kept_suits |= 1u << SuitOf(hand[i]);
    kept_ranks |= 1u << AceHighRank(hand[i]);
  }
  const unsigned needs = StraightNeeds(kept_ranks);
  for (int i = 0; i < 5; ++i) {
    const int rank = AceHighRank(hand[i]);
    if (((hold >> i) & 1u) != 0) {
      f.ten_kept = f.ten_kept || rank == kTen;
      f.lowest_kept = std::min(f.lowest_kept, rank);
      f.ace_kept = f.ace_kept || rank == kAce;
      f.high_kept = f.high_kept || rank > kTen;
    } else {
      f.ten_thrown = f.ten_thrown || rank == kTen;
      f.nine_thrown = f.nine_thrown || rank == kTen - 1;
      f.suit_thrown = f.suit_thrown || ((kept_suits >> SuitOf(hand[i])) & 1u) != 0;
      f.straight_thrown += static_cast<int>((needs >> rank) & 1u);
      f.face_thrown =
          f.face_thrown || (rank > kTen && rank < kAce && ((kept_ranks >> rank) & 1u) == 0);
    }
  }
  return f;
}

}  // namespace

unsigned RefinementsOfHold(const DealtCards& hand, unsigned hold, const HoldPattern& p) {
  unsigned bits = Bit(Refinement::None);
  if (!IsDraw(p.shape)) return bits;
  const Facts f = Look(hand, hold);
  const bool named = p.shape == Shape::HighCards || p.shape == Shape::OneCard;
  if (!named && f.ten_kept) bits |= Bit(Refinement::WithTen);
  if (!named && p.shape != Shape::FlushDraw && f.ace_kept) bits |= Bit(Refinement::WithAce);
  if (p.shape == Shape::FlushDraw && p.kept == 4) {
    bits |= Bit(f.high_kept ? Refinement::WithHighCard : Refinement::WithoutHighCard);
  }
  if (p.kept <= 3) {
    bits |= Bit(f.suit_thrown ? Refinement::FlushPenaltyThrownAway
                              : Refinement::NoFlushPenaltyThrownAway);
  }
  if (named && !f.ten_kept && f.ten_thrown) bits |= Bit(Refinement::TenThrownAway);
  if ((named || p.shape == Shape::StraightDraw) && f.nine_thrown) {
    bits |= Bit(Refinement::NineThrownAway);
  }
  if (!named && f.ten_kept && f.ace_kept) bits |= Bit(Refinement::WithTenAndAce);
  if (p.shape == Shape::RoyalDraw) {
    if (!f.ten_kept) bits |= Bit(Refinement::WithoutTen);
    if (!f.ace_kept) bits |= Bit(Refinement::WithoutAce);
  }
  if (p.shape == Shape::HighCards || (p.shape == Shape::RoyalDraw && p.kept == 3)) {
    bits |= Bit(f.straight_thrown > 0 ? Refinement::StraightPenaltyThrownAway
                                      : Refinement::NoStraightPenaltyThrownAway);
    bits |= Bit(f.straight_thrown >= 2 ? Refinement::TwoStraightPenaltiesThrownAway
                                       : Refinement::FewerThanTwoStraightPenalties);
  }
  const bool three_to_flush = p.shape == Shape::FlushDraw && p.kept == 3;
  if ((p.shape == Shape::HighCards || three_to_flush) && f.face_thrown) {
    bits |= Bit(Refinement::FaceCardThrownAway);
  }
  const bool straight_draw = p.shape == Shape::StraightFlushDraw || p.shape == Shape::StraightDraw;
  constexpr int kSeven = 7;
  if (straight_draw && f.lowest_kept >= kSeven && f.lowest_kept <= kTen) {
    bits |= 1u << (static_cast<unsigned>(Refinement::LowestSeven) + (f.lowest_kept - kSeven));
  }
  return bits;
}

std::string_view RefinementText(Refinement refinement) {
  static constexpr std::array<std::string_view, kRefinements> kTexts = {
      "",
      "with a ten",
      "with an ace",
      "with a high card",
      "without a high card",
      "with a flush penalty card thrown away",
      "with no flush penalty card thrown away",
      "with a ten thrown away",
      "with a ten and an ace",
      "with a nine thrown away",
      "lowest card a seven",
      "lowest card an eight",
      "lowest card a nine",
      "lowest card a ten",
      "without a ten",
      "without an ace",
      "with a straight penalty card thrown away",
      "with no straight penalty card thrown away",
      "with two straight penalty cards thrown away",
      "with a face card thrown away",
      "with fewer than two straight penalty cards thrown away"};
  return kTexts[static_cast<std::size_t>(refinement)];
}

}  // namespace vp
