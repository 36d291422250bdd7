/*
 * Counts a hold's final categories by walking rank patterns instead of single draws. SituationOf
 * gathers what the dealt and held cards fix, DrawWalker recurses over the ranks with a running
 * number of ways, and each complete pattern is tallied into the counts.
 */
#include "strategy/hold_by_ranks.h"

#include <bit>

#include "strategy/binomial.h"
#include "strategy/rank_counts.h"

namespace vp {

namespace {

// What a hold leaves fixed while the draws are walked through.
struct HoldSituation {
  std::array<std::uint8_t, kRanks> unseen_of_rank{};  // cards of each rank among the 47
  std::array<std::uint16_t, 4> dealt_ranks_of_suit{};
  RankNibbles held_counts = 0;
  std::uint16_t held_ranks = 0;
  unsigned flush_suits = 0;  // suits that five held and drawn cards could all be of
};

HoldSituation SituationOf(const DealtCards& hand, unsigned hold) {
  HoldSituation s;
  s.unseen_of_rank.fill(4);
  unsigned held_suits = 0;
  for (int i = 0; i < 5; ++i) {
    const int rank = RankOf(hand[i]);
    const int suit = SuitOf(hand[i]);
    // Discards leave the unseen cards too, so this and the suit's ranks are recorded for every
    // dealt card, held or not.
    --s.unseen_of_rank[rank];
    s.dealt_ranks_of_suit[suit] =
        static_cast<std::uint16_t>(s.dealt_ranks_of_suit[suit] | (1u << rank));
    if ((hold >> i) & 1u) {
      s.held_counts += RankNibble(rank);
      s.held_ranks = static_cast<std::uint16_t>(s.held_ranks | (1u << rank));
      held_suits |= 1u << suit;
    }
  }
  // Holding nothing leaves all four suits open, holding one suit leaves that one, and holding two
  // or more rules out a flush.
  s.flush_suits = held_suits == 0 ? 0xFu : (std::popcount(held_suits) == 1 ? held_suits : 0u);
  return s;
}

class DrawWalker {
 public:
  explicit DrawWalker(const HoldSituation& s) : s_(s) {}

  // Chooses how many cards of each rank from `rank` upwards the draw brings.
  void Walk(int rank, int left, RankNibbles counts, std::uint16_t ranks, std::uint16_t singles,
            bool all_different, std::uint64_t ways) {
    if (left == 0) {
      Tally(counts, ranks, singles, all_different, ways);
      return;
    }
    // Ranks have run out with cards still to draw, so this branch is no draw and adds nothing.
    if (rank == kRanks) return;
    Walk(rank + 1, left, counts, ranks, singles, all_different, ways);
    const int most = std::min<int>(s_.unseen_of_rank[rank], left);
    const auto bit = static_cast<std::uint16_t>(1u << rank);
    for (int m = 1; m <= most; ++m) {
      // A flush needs five different ranks, so a second card of a rank, or one matching a held
      // rank, ends the chance for the whole branch.
      const bool different = all_different && m == 1 && (s_.held_ranks & bit) == 0;
      Walk(rank + 1, left - m, counts + m * RankNibble(rank),
           static_cast<std::uint16_t>(ranks | bit), static_cast<std::uint16_t>(singles | bit),
           different, ways * Choose(s_.unseen_of_rank[rank], m));
    }
  }

  const CategoryCounts& Counts() const { return counts_; }

 private:
  void Tally(RankNibbles counts, std::uint16_t /*ranks*/, std::uint16_t drawn, bool all_different,
             std::uint64_t ways) {
    std::uint64_t flushes = 0;
    if (all_different) {
      for (int suit = 0; suit < 4; ++suit) {
        // A suit supplies the drawn ranks in exactly one way, and only if none of those cards was
        // dealt.
        if (((s_.flush_suits >> suit) & 1u) != 0 && (drawn & s_.dealt_ranks_of_suit[suit]) == 0) {
          ++flushes;
        }
      }
    }
    // The ways include the flushes, which are moved to their own category: five undealt ranks
    // drawn to an empty hold give 1,024 ways, 4 of them flushes and 1,020 not.
    counts_[CategoryOfCounts(counts, false)] += ways - flushes;
    if (flushes != 0) counts_[CategoryOfCounts(counts, true)] += flushes;
  }

  const HoldSituation& s_;
  CategoryCounts counts_{};
};

}  // namespace

CategoryCounts CountDrawsForHold(const DealtCards& hand, unsigned hold) {
  const HoldSituation s = SituationOf(hand, hold);
  DrawWalker walker(s);
  const int drawn = 5 - std::popcount(hold & 31u);
  // Starting with all ranks different is right even for a held pair: its two suits have already
  // left no flush suit.
  walker.Walk(0, drawn, s.held_counts, s.held_ranks, 0, true, 1);
  return walker.Counts();
}

std::array<CategoryCounts, kHolds> CountDrawsForEveryHold(const DealtCards& hand) {
  std::array<CategoryCounts, kHolds> all{};
  for (unsigned hold = 0; hold < kHolds; ++hold) all[hold] = CountDrawsForHold(hand, hold);
  return all;
}

}  // namespace vp
