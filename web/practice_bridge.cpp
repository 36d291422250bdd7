// Practice calls these on an instance of the chart module of its own, which
// plays no game: any deal priced on any pay table and read by the chart of
// the player's level, which the page hands in by its printed words
// (ParseWordChart's text), and the level's hardest decisions.

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <optional>

#include "coach/chart_words.h"
#include "coach/hard_deals.h"
#include "coach/practice_json.h"
#include "web/page_bridge.h"

namespace {

// How many kinds of the hardest decisions the page is handed, and deals of each.
constexpr std::size_t kHardKinds = 40;
constexpr std::size_t kHardDealsOfAKind = 12;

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

}  // namespace

extern "C" {

// Five cards held as the mask says, priced per coin on the pay table and
// read by the chart in its words (see PracticeAnswerJson); null for cards
// that are not five different ones of 0..51, a hold above 31, a multiplier
// out of range or words that are no chart.
EMSCRIPTEN_KEEPALIVE const char* vp_practice_answer_json(const char* chart_text, int c0, int c1,
                                                         int c2, int c3, int c4, int hold,
                                                         int jacks, int two_pair, int three,
                                                         int straight, int flush, int full_house,
                                                         int four, int straight_flush, int royal) {
  const auto cards = CardsOf({c0, c1, c2, c3, c4});
  const auto pay =
      PayOf({jacks, two_pair, three, straight, flush, full_house, four, straight_flush, royal});
  const auto chart = vp::ParseWordChart(chart_text);
  if (!cards || !pay || !chart || hold < 0 || hold > 31) return vp::page::Handed("null");
  const vp::HandAnalysis hand =
      vp::AnalyzeHand(vp::HandRecord{*cards, static_cast<unsigned>(hold), 1}, *pay);
  const auto verdict = vp::ReadByChart(hand, *chart, *pay);
  return vp::page::Handed(vp::PracticeAnswerJson(hand, verdict ? &*verdict : nullptr));
}

// The hardest decisions of the chart in its words on the pay table (see
// HardDealsJson); null for a multiplier out of range or words that are no
// chart. Goes through every deal: about a second.
EMSCRIPTEN_KEEPALIVE const char* vp_practice_hard_json(const char* chart_text, int jacks,
                                                       int two_pair, int three, int straight,
                                                       int flush, int full_house, int four,
                                                       int straight_flush, int royal) {
  const auto pay =
      PayOf({jacks, two_pair, three, straight, flush, full_house, four, straight_flush, royal});
  const auto chart = vp::ParseWordChart(chart_text);
  if (!pay || !chart) return vp::page::Handed("null");
  return vp::page::Handed(vp::HardDealsJson(
      vp::HardDeals(*chart, *pay, kHardKinds, kHardDealsOfAKind), chart->lines.size()));
}
}
