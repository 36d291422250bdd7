// The chart's return counted again, deal by deal: each of the 2,598,960
// deals played by the chart, and the kept cards' draws counted by ranks, not
// from the tables the search used.

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <numeric>
#include <vector>

#include "chart/chart.h"
#include "chart/chart_search.h"
#include "strategy/binomial.h"
#include "strategy/hold_by_ranks.h"
#include "strategy/hold_ranking.h"
#include "strategy/optimal_return.h"
#include "strategy/parallel_for.h"
#include "strategy/usable_cores.h"

namespace {

// Sums for the deals that share one lowest card. Pay is kept as whole shares, so tallies add up
// without rounding and in any order.
struct Tally {
  vp::Wide pay_shares = 0;
  std::vector<std::uint64_t> deals_by_line;
};

// The deals whose lowest card is `lowest`, played by the chart.
void PlayDealsFrom(const vp::Chart& chart, int lowest, Tally& tally) {
  // Offsets of the other four cards, counted from the card just above the lowest. With lowest 10,
  // the offsets 0 1 2 3 mean cards 11 to 14.
  std::array<std::uint8_t, 4> rest = {0, 1, 2, 3};
  const int above = vp::kDeckSize - lowest - 1;
  // From lowest card 48 up, fewer than four cards lie above it, so no deal starts there.
  if (above < 4) return;
  do {
    vp::DealtCards hand = {static_cast<std::uint8_t>(lowest)};
    for (int i = 0; i < 4; ++i) hand[i + 1] = static_cast<std::uint8_t>(lowest + 1 + rest[i]);
    const vp::ChartDecision d = vp::Decide(chart, hand);
    const vp::CategoryCounts counts = vp::CountDrawsForHold(hand, d.hold);
    const auto draws = std::accumulate(counts.begin(), counts.end(), std::uint64_t{0});
    // Keeping four cards leaves 47 draws and keeping three leaves 1081, so each pay sum is scaled
    // to the common kDrawWeight. The weight must be a multiple of the number of draws, or the
    // division would drop a remainder.
    tally.pay_shares += vp::Wide{vp::PaySum(counts, chart.pay)} * (vp::kDrawWeight / draws);
    ++tally.deals_by_line[d.line];
  } while (vp::NextColexSet(rest.data(), 4) && rest[3] < above);
}

TEST(ChartReturn, IsWhatEveryDealPlayedByTheChartReturns) {
  const vp::MadeChart made =
      vp::MakeChart(vp::ParsePaySchedule("1,2,3,4,6,9,25,50,800"), vp::ChartLevel::Full);
  std::vector<Tally> tallies(vp::kDeckSize);
  // Each call writes only to the tally of its own lowest card, so the threads need no lock.
  vp::ParallelFor(vp::kDeckSize, vp::UsableCores(), [&](unsigned, std::size_t lowest) {
    tallies[lowest].deals_by_line.assign(made.chart.lines.size(), 0);
    PlayDealsFrom(made.chart, static_cast<int>(lowest), tallies[lowest]);
  });
  vp::Wide pay_shares = 0;
  std::vector<std::uint64_t> deals(made.chart.lines.size(), 0);
  for (const Tally& t : tallies) {
    pay_shares += t.pay_shares;
    for (std::size_t i = 0; i < deals.size(); ++i) deals[i] += t.deals_by_line[i];
  }
  EXPECT_EQ(pay_shares, made.figures.pay_shares);
  for (std::size_t i = 0; i < deals.size(); ++i) {
    EXPECT_EQ(deals[i], made.figures.lines[i].deals) << vp::LineText(made.chart.lines[i]);
  }
  // 52 cards taken 5 at a time; a deal has one lowest card, so it is counted once.
  EXPECT_EQ(std::accumulate(deals.begin(), deals.end(), std::uint64_t{0}), 2'598'960u);
}

}  // namespace
