// Every level of the ladder read back as a player reads it: the printed
// lines' words, taken as the legend defines them by a reader that knows
// nothing of the search, decide each deal; the kept cards' draws are counted
// by ranks. The return they give is exactly the one the chart states, and no
// level throws away a dealt royal flush, straight flush, four of a kind or
// full house where that costs.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "chart/chart_rows.h"
#include "chart/chart_search.h"
#include "strategy/binomial.h"
#include "strategy/category_evaluator.h"
#include "strategy/deal_classes.h"
#include "strategy/hold_by_ranks.h"
#include "strategy/hold_ranking.h"
#include "strategy/optimal_return.h"
#include "strategy/parallel_for.h"
#include "tests/chart/chart_reader.h"

namespace {

constexpr unsigned kThreads = 4;

struct Table {
  const char* name;
  const char* pay;
};

constexpr Table kTables[] = {
    {"9/6 royal 800", "1,2,3,4,6,9,25,50,800"}, {"the game's", "1,2,3,4,6,9,25,50,250"},
    {"8/5", "1,2,3,4,5,8,25,50,800"},           {"7/5", "1,2,3,4,5,7,25,50,800"},
    {"no flush pay", "1,2,3,4,0,9,25,50,800"},
};

void PrintTo(const Table& table, std::ostream* os) {
  *os << table.name << " (" << table.pay << ")";
}

std::vector<std::string> PrintedLines(const vp::MadeChart& made) {
  std::vector<std::string> lines;
  for (const vp::RowSummary& row : vp::SummarizeRows(made)) lines.push_back(row.text);
  return lines;
}

// The hold's expected pay in shares of a deal.
vp::Wide Shares(const vp::DealtCards& hand, unsigned hold, const vp::PaySchedule& pay) {
  const vp::CategoryCounts counts = vp::CountDrawsForHold(hand, hold);
  const auto draws = std::accumulate(counts.begin(), counts.end(), std::uint64_t{0});
  return vp::Wide{vp::PaySum(counts, pay)} * (vp::kDrawWeight / draws);
}

bool NeverToBreak(const vp::DealtCards& hand) {
  const vp::PokerHand made = vp::FastCategory(hand.data());
  return made == vp::RoyalFlush || made == vp::StraightFlush || made == vp::FourOfAKind ||
         made == vp::FullHouse;
}

struct Replay {
  vp::Wide pay_shares = 0;
  std::vector<std::string> broken;  // made hands thrown away where that costs
};

Replay ReplayClasses(const vp::test::ChartReader& reader, const vp::PaySchedule& pay,
                     const std::vector<vp::DealClass>& classes) {
  std::vector<Replay> parts(kThreads);
  vp::ParallelFor(classes.size(), kThreads, [&](unsigned thread, std::size_t c) {
    const vp::DealClass& deal = classes[c];
    const unsigned hold = reader.Read(deal.cards).hold;
    const vp::Wide shares = Shares(deal.cards, hold, pay);
    parts[thread].pay_shares += shares * deal.deals;
    if (NeverToBreak(deal.cards) && shares < Shares(deal.cards, 31, pay)) {
      std::string cards;
      for (const std::uint8_t card : deal.cards) cards += vp::CardName(card) + " ";
      parts[thread].broken.push_back(cards);
    }
  });
  Replay all;
  for (const Replay& p : parts) {
    all.pay_shares += p.pay_shares;
    all.broken.insert(all.broken.end(), p.broken.begin(), p.broken.end());
  }
  return all;
}

// Every one of the 2,598,960 deals, one by one.
vp::Wide ReplayEveryDeal(const vp::test::ChartReader& reader, const vp::PaySchedule& pay) {
  std::vector<vp::Wide> by_lowest(vp::kDeckSize, 0);
  vp::ParallelFor(vp::kDeckSize, kThreads, [&](unsigned, std::size_t lowest) {
    const int above = vp::kDeckSize - static_cast<int>(lowest) - 1;
    if (above < 4) return;
    std::array<std::uint8_t, 4> rest = {0, 1, 2, 3};
    do {
      vp::DealtCards hand = {static_cast<std::uint8_t>(lowest)};
      for (int i = 0; i < 4; ++i) {
        hand[i + 1] = static_cast<std::uint8_t>(static_cast<int>(lowest) + 1 + rest[i]);
      }
      by_lowest[lowest] += Shares(hand, reader.Read(hand).hold, pay);
    } while (vp::NextColexSet(rest.data(), 4) && rest[3] < above);
  });
  return std::accumulate(by_lowest.begin(), by_lowest.end(), vp::Wide{0});
}

class LadderReadBack : public testing::TestWithParam<Table> {};

TEST_P(LadderReadBack, EveryLevelReturnsWhatItStates) {
  const vp::PaySchedule pay = vp::ParsePaySchedule(GetParam().pay);
  const vp::Ladder ladder = vp::MakeLadder(pay);
  const auto classes = vp::EnumerateDealClasses();
  for (const vp::MadeChart& level : ladder.levels) {
    const vp::test::ChartReader reader(PrintedLines(level));
    const Replay replay = ReplayClasses(reader, pay, classes);
    EXPECT_EQ(replay.pay_shares, level.figures.pay_shares) << level.ideas << " ideas";
    EXPECT_TRUE(replay.broken.empty())
        << level.ideas << " ideas break " << replay.broken.size() << " made hands";
  }
  // The full and the simple chart over every deal itself.
  for (const vp::MadeChart* level :
       {&vp::FullLevel(ladder), &vp::LevelOf(ladder, vp::kSimpleChartIdeas)}) {
    const vp::test::ChartReader reader(PrintedLines(*level));
    EXPECT_EQ(ReplayEveryDeal(reader, pay), level->figures.pay_shares) << level->ideas;
  }
}

INSTANTIATE_TEST_SUITE_P(PayTables, LadderReadBack, testing::ValuesIn(kTables),
                         [](const testing::TestParamInfo<Table>& info) {
                           std::string name;
                           for (const char c : std::string(info.param.name)) {
                             if (std::isalnum(static_cast<unsigned char>(c)) != 0) name += c;
                           }
                           return name;
                         });

}  // namespace
