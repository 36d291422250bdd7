// The page's practice calls these on a module of its own, which plays no
// game: any deal priced on any pay table and read by the chart of the
// player's level, and the level's hardest decisions.

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <optional>

#include "coach/hard_deals.h"
#include "coach/level_charts.h"
#include "coach/practice_json.h"
#include "web/page_bridge.h"

namespace {

// How many kinds of the hardest decisions the page is handed, and deals of each.
constexpr std::size_t kHardKinds = 40;
constexpr std::size_t kHardDealsOfAKind = 12;

vp::LevelCharts& Charts() {
  static vp::LevelCharts charts;
  return charts;
}

// Nine multipliers, Jacks or better first, as a pay table; none for one
// outside 0..kLargestMultiplier.
std::optional<vp::PaySchedule> PayOf(const std::array<int, 9>& multipliers) {
  vp::PaySchedule pay{};
  for (std::size_t i = 0; i < multipliers.size(); ++i) {
    if (multipliers[i] < 0 || static_cast<std::uint64_t>(multipliers[i]) > vp::kLargestMultiplier) {
      return std::nullopt;
    }
    pay[i + 1] = static_cast<std::uint64_t>(multipliers[i]);
  }
  return pay;
}

// Five different cards of 0..51, or none.
std::optional<vp::DealtCards> CardsOf(const std::array<int, 5>& values) {
  vp::DealtCards cards{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i] < 0 || values[i] >= 52) return std::nullopt;
    cards[i] = static_cast<std::uint8_t>(values[i]);
  }
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (std::count(cards.begin(), cards.end(), cards[i]) != 1) return std::nullopt;
  }
  return cards;
}

// The level's chart on the pay table of nine multipliers (simple when
// simple is not zero), made first where it is not yet; none for a
// multiplier out of range.
const vp::Chart* LevelChart(const std::array<int, 9>& multipliers, int simple) {
  const auto pay = PayOf(multipliers);
  if (!pay) return nullptr;
  return &Charts().Of(*pay, simple != 0 ? vp::ChartLevel::Simple : vp::ChartLevel::Full);
}

}  // namespace

extern "C" {

// The printed lines of the level's chart on the pay table, made first when
// it is not yet (seconds); null for a multiplier out of range.
EMSCRIPTEN_KEEPALIVE const char* vp_practice_chart_json(int jacks, int two_pair, int three,
                                                        int straight, int flush, int full_house,
                                                        int four, int straight_flush, int royal,
                                                        int simple) {
  const vp::Chart* chart = LevelChart(
      {jacks, two_pair, three, straight, flush, full_house, four, straight_flush, royal}, simple);
  if (chart == nullptr) return vp::page::Handed("null");
  return vp::page::Handed(vp::ChartLinesJson(*chart));
}

// Five cards held as the mask says, priced per coin on the pay table and
// read by the level's chart (see PracticeAnswerJson); null for cards that are
// not five different ones of 0..51, a hold above 31 or a multiplier out of
// range.
EMSCRIPTEN_KEEPALIVE const char* vp_practice_answer_json(
    int c0, int c1, int c2, int c3, int c4, int hold, int jacks, int two_pair, int three,
    int straight, int flush, int full_house, int four, int straight_flush, int royal, int simple) {
  const auto cards = CardsOf({c0, c1, c2, c3, c4});
  if (!cards || hold < 0 || hold > 31) return vp::page::Handed("null");
  const vp::Chart* chart = LevelChart(
      {jacks, two_pair, three, straight, flush, full_house, four, straight_flush, royal}, simple);
  if (chart == nullptr) return vp::page::Handed("null");
  const vp::HandAnalysis hand =
      vp::AnalyzeHand(vp::HandRecord{*cards, static_cast<unsigned>(hold), 1}, chart->pay);
  return vp::page::Handed(vp::PracticeAnswerJson(hand, vp::ReadByChart(hand, *chart)));
}

// The level's hardest decisions on the pay table (see HardDealsJson); null
// for a multiplier out of range. Goes through every deal: about a second.
EMSCRIPTEN_KEEPALIVE const char* vp_practice_hard_json(int jacks, int two_pair, int three,
                                                       int straight, int flush, int full_house,
                                                       int four, int straight_flush, int royal,
                                                       int simple) {
  const vp::Chart* chart = LevelChart(
      {jacks, two_pair, three, straight, flush, full_house, four, straight_flush, royal}, simple);
  if (chart == nullptr) return vp::page::Handed("null");
  return vp::page::Handed(
      vp::HardDealsJson(*chart, vp::HardDeals(*chart, kHardKinds, kHardDealsOfAKind)));
}
}
