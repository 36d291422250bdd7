// The coach's chart line and the Strategy view's marked line: a hand read by
// the chart the player chose, which the page hands in by its printed words
// (ParseWordChart's text). Making the charts of a pay table is
// web/chart_bridge.cpp's work.

#include <emscripten.h>

#include <algorithm>
#include <optional>
#include <string>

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
}
