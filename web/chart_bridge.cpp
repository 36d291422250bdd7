// The page's Strategy view and the coach's chart line call these while the
// game waits. The page knows a chart by its printed words (ParseWordChart's
// text) and hands them in; the coach reads hands by them.

#include <emscripten.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

#include "chart/chart_json.h"
#include "chart/chart_search.h"
#include "coach/chart_verdict_json.h"
#include "coach/chart_words.h"
#include "web/coach_bridge.h"
#include "web/page_bridge.h"

namespace {

// Five different card values of 0..51, or nullopt.
std::optional<vp::DealtCards> FiveCards(const int (&values)[5]) {
  vp::DealtCards cards{};
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (values[i] < 0 || values[i] >= 52) return std::nullopt;
    cards[i] = static_cast<std::uint8_t>(values[i]);
  }
  std::sort(cards.begin(), cards.end());
  if (std::adjacent_find(cards.begin(), cards.end()) != cards.end()) return std::nullopt;
  std::copy(std::begin(values), std::end(values), cards.begin());
  return cards;
}

}  // namespace

extern "C" {

// The latest hand priced read by the chart in its words, as JSON; null
// before the first, or for words that are no chart.
EMSCRIPTEN_KEEPALIVE const char* vp_chart_latest_json(const char* chart_text) {
  const auto& latest = vp::TheCoachBridge().Session().Latest();
  const auto chart = vp::ParseWordChart(chart_text);
  if (!latest || !chart) return vp::page::Handed("null");
  const auto verdict = vp::ReadByChart(*latest, *chart, vp::GamePaySchedule());
  return vp::page::Handed(verdict ? vp::ChartVerdictJson(*latest, *verdict) : "null");
}

// Five dealt cards (values 0..51) held as the mask says on a bet of one to
// five, read by the chart in its words as the latest hand is; null for cards
// that are not five different ones, a hold above 31, a bet outside 1..5,
// words that are no chart, or a chart that decides nothing for them.
EMSCRIPTEN_KEEPALIVE const char* vp_chart_read_json(const char* chart_text, int c0, int c1, int c2,
                                                    int c3, int c4, int hold, int bet) {
  const auto cards = FiveCards({c0, c1, c2, c3, c4});
  const auto chart = vp::ParseWordChart(chart_text);
  if (!cards || !chart || hold < 0 || hold > 31 || bet < 1 || bet > 5) {
    return vp::page::Handed("null");
  }
  const vp::HandAnalysis hand =
      vp::AnalyzeHand({*cards, static_cast<unsigned>(hold), bet}, vp::GamePaySchedule());
  const auto verdict = vp::ReadByChart(hand, *chart, vp::GamePaySchedule());
  return vp::page::Handed(verdict ? vp::ChartVerdictJson(hand, *verdict) : "null");
}

// Where the chart in its words decides five dealt cards (values 0..51), as
// JSON; null for cards that are not five different ones, words that are no
// chart, or a chart that decides nothing for them.
EMSCRIPTEN_KEEPALIVE const char* vp_chart_decide_json(const char* chart_text, int c0, int c1,
                                                      int c2, int c3, int c4) {
  const auto cards = FiveCards({c0, c1, c2, c3, c4});
  const auto chart = vp::ParseWordChart(chart_text);
  if (!cards || !chart) return vp::page::Handed("null");
  const auto decision = vp::DecideByWords(*chart, vp::FactsOfHolds(*cards, vp::GamePaySchedule()));
  return vp::page::Handed(decision ? vp::WordDecisionJson(*cards, *chart, *decision) : "null");
}

// The ladder of a pay table (nine multipliers, Jacks or better first) up to
// most_ideas ideas, as JSON: {"ladder": its first levels as videopoker-strategy
// chart --ladder --json writes them, "levels": each level's chart as chart
// --ideas N --json writes it, fewest ideas first}. The search is the
// program's, of the whole ladder, so that each level is the program's. Null for a multiplier
// outside 0..kLargestMultiplier or most_ideas outside 1..kMostChartIdeas. Takes seconds: the page
// calls it in a worker of its own.
EMSCRIPTEN_KEEPALIVE const char* vp_chart_ladder_json(int jacks, int two_pair, int three,
                                                      int straight, int flush, int full_house,
                                                      int four, int straight_flush, int royal,
                                                      int most_ideas) {
  const int multipliers[] = {jacks,      two_pair, three,          straight, flush,
                             full_house, four,     straight_flush, royal};
  vp::PaySchedule pay{};
  for (std::size_t i = 0; i < std::size(multipliers); ++i) {
    if (multipliers[i] < 0 || static_cast<std::uint64_t>(multipliers[i]) > vp::kLargestMultiplier) {
      return vp::page::Handed("null");
    }
    pay[i + 1] = static_cast<std::uint64_t>(multipliers[i]);
  }
  if (most_ideas < 1 || most_ideas > vp::kMostChartIdeas) return vp::page::Handed("null");
  vp::Ladder ladder = vp::MakeLadder(pay);
  if (ladder.levels.size() > static_cast<std::size_t>(most_ideas)) {
    ladder.levels.resize(static_cast<std::size_t>(most_ideas));
  }
  std::ostringstream json;
  json << "{\"ladder\":";
  vp::WriteLadderJson(json, ladder);
  json << ",\"levels\":[";
  for (std::size_t i = 0; i < ladder.levels.size(); ++i) {
    json << (i > 0 ? "," : "");
    vp::WriteChartJson(json, ladder.levels[i], "ideas");
  }
  json << "]}";
  return vp::page::Handed(json.str());
}
}
