#include "web/coach_bridge.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

#include "coach/coach_json.h"
#include "web/page_bridge.h"

namespace {

bool Distinct(const vp::DealtCards& cards) {
  return std::all_of(cards.begin(), cards.end(), [&](std::uint8_t card) {
    return std::count(cards.begin(), cards.end(), card) == 1;
  });
}

}  // namespace

namespace vp {

CoachBridge& TheCoachBridge() {
  static CoachBridge bridge;
  return bridge;
}

HandRecord RecordOf(const PlayedHand& hand) {
  HandRecord record{hand.dealt, 0, hand.bet, hand.result, hand.won};
  for (int i = 0; i < 5; ++i) {
    if (hand.held[i]) record.hold |= 1u << i;
  }
  return record;
}

void CoachBridge::HandPlayed(const PlayedHand& hand) {
  session_.Record(RecordOf(hand));
}

}  // namespace vp

// The page's coach panel calls these while the game waits.
extern "C" {

// Prices every hand recorded and not yet priced; returns how many.
EMSCRIPTEN_KEEPALIVE int vp_coach_price() {
  return static_cast<int>(vp::TheCoachBridge().Session().PricePending());
}

// The latest hand priced as JSON, or null before the first.
EMSCRIPTEN_KEEPALIVE const char* vp_coach_latest_json() {
  const auto& latest = vp::TheCoachBridge().Session().Latest();
  return vp::page::Handed(latest ? vp::AnalysisJson(*latest) : "null");
}

// {"recorded": hands recorded so far, "tally": the tally of those priced}.
EMSCRIPTEN_KEEPALIVE const char* vp_coach_tally_json() {
  const vp::CoachSession& session = vp::TheCoachBridge().Session();
  return vp::page::Handed("{\"recorded\":" + std::to_string(session.Recorded()) +
                          ",\"tally\":" + vp::TallyJson(session.Tally()) + "}");
}

// Any five cards priced as a hand held that way, as JSON; null for cards
// that are not five different ones of 0..51, a hold above 31 or a bet
// outside 1..5. Used to measure what pricing costs in the browser.
EMSCRIPTEN_KEEPALIVE const char* vp_coach_analyze(int c0, int c1, int c2, int c3, int c4, int hold,
                                                  int bet) {
  const bool in_range = std::min({c0, c1, c2, c3, c4}) >= 0 &&
                        std::max({c0, c1, c2, c3, c4}) < 52 && hold >= 0 && hold < 32 && bet >= 1 &&
                        bet <= 5;
  if (!in_range) return vp::page::Handed("null");
  const vp::DealtCards cards = {static_cast<std::uint8_t>(c0), static_cast<std::uint8_t>(c1),
                                static_cast<std::uint8_t>(c2), static_cast<std::uint8_t>(c3),
                                static_cast<std::uint8_t>(c4)};
  if (!Distinct(cards)) return vp::page::Handed("null");
  const vp::HandRecord record{cards, static_cast<unsigned>(hold), bet};
  return vp::page::Handed(vp::AnalysisJson(vp::AnalyzeHand(record, vp::GamePaySchedule())));
}
}
