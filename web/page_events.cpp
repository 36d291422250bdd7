#include "web/page_events.h"

#include <emscripten.h>

#include <string>

#include "poker/poker_game.h"
#include "strategy/json_text.h"
#include "web/coach_bridge.h"
#include "web/page_bridge.h"

namespace vp {

namespace {

// The events of the module's one game, for the page's taps.
PageEvents* current = nullptr;

// The object is left open on purpose, so fields can follow, each bringing its own leading comma.
// For a stake of 40, BetPrompt adds ,"stake":40 and Send the last brace.
std::string Event(const char* name) {
  return std::string("{\"event\":\"") + name + "\"";
}

std::string Cards(const FiveCards& cards) {
  return JsonList(cards.size(), [&](std::size_t i) { return std::to_string(cards[i]); });
}

std::string Flags(const std::array<bool, 5>& flags) {
  return JsonList(flags.size(), [&](std::size_t i) { return JsonBool(flags[i]); });
}

std::string Codes(const std::vector<std::uint8_t>& codes) {
  return JsonList(codes.size(), [&](std::size_t i) { return std::to_string(codes[i]); });
}

std::string Places() {
  return JsonList(PokerGame::Positions, [](std::size_t i) {
    const CardBox box = CardPlace(static_cast<int>(i));
    return "[" + std::to_string(box.left) + "," + std::to_string(box.top) + "," +
           std::to_string(box.size) + "]";
  });
}

std::string MomentJson(const TableMoment& moment) {
  return std::string("{\"stage\":") + JsonQuoted(StageName(moment.CurrentStage())) +
         ",\"frame\":" + std::to_string(moment.Frame()) + ",\"cards\":" + Cards(moment.Cards()) +
         ",\"held\":" + Flags(moment.Held()) + ",\"stake\":" + std::to_string(moment.Stake()) +
         ",\"bet\":" + std::to_string(moment.Bet()) + "}";
}

}  // namespace

PageEvents::PageEvents() {
  current = this;
  Send(Event("started") + ",\"places\":" + Places());
}

PageEvents::~PageEvents() {
  current = nullptr;
}

void PageEvents::Send(const std::string& open_event) {
  page::TableEvent(open_event + ",\"moment\":" + MomentJson(moment_) + "}");
}

void PageEvents::BetPrompt(std::int32_t stake) {
  moment_.BetPrompt(stake);
  Send(Event("betPrompt") + ",\"stake\":" + std::to_string(stake));
}

void PageEvents::Dealt(const FiveCards& cards, std::uint8_t bet, std::int32_t stake) {
  moment_.Dealt(cards, bet, stake);
  Send(Event("dealt") + ",\"cards\":" + Cards(cards) + ",\"bet\":" + std::to_string(bet) +
       ",\"stake\":" + std::to_string(stake));
}

void PageEvents::FrameMoved(int position) {
  moment_.FrameMoved(position);
  Send(Event("frameMoved") + ",\"position\":" + std::to_string(position));
}

void PageEvents::HoldChanged(int position, bool held) {
  moment_.HoldChanged(position, held);
  Send(Event("holdChanged") + ",\"position\":" + std::to_string(position) +
       ",\"held\":" + JsonBool(held));
}

void PageEvents::HoldsEnded() {
  moment_.HoldsEnded();
  Send(Event("holdsEnded"));
}

void PageEvents::CardDrawn(int position, std::uint8_t card) {
  moment_.CardDrawn(position, card);
  Send(Event("cardDrawn") + ",\"position\":" + std::to_string(position) +
       ",\"card\":" + std::to_string(card));
}

void PageEvents::Result(const PlayedHand& hand) {
  TheCoachBridge().HandPlayed(hand);
  moment_.Result(hand);
  Send(Event("result") + ",\"hand\":" + JsonQuoted(hand.name) +
       ",\"category\":" + std::to_string(hand.result) + ",\"dealt\":" + Cards(hand.dealt) +
       ",\"cards\":" + Cards(hand.drawn) + ",\"held\":" + Flags(hand.held) +
       ",\"bet\":" + std::to_string(hand.bet) + ",\"won\":" + std::to_string(hand.won) +
       ",\"stake\":" + std::to_string(hand.stake));
}

void PageEvents::Busted() {
  moment_.Busted();
  Send(Event("busted") + ",\"words\":" + JsonQuoted(texts::Busted));
}

void PageEvents::Ended() {
  moment_.Ended();
  Send(Event("ended"));
}

std::vector<std::uint8_t> PageEvents::Tap(TablePoint point, bool keys_pending, std::int64_t at_ms) {
  return taps_.Tap(point, moment_, keys_pending, at_ms);
}

std::vector<std::uint8_t> PageEvents::GoOn(std::int64_t at_ms) {
  return taps_.GoOn(moment_, at_ms);
}

}  // namespace vp

extern "C" {

// The keys a tap at (x, y) on the table gives now, as a JSON list;
// keys_pending: the page holds keys the game has not read yet; ms: the
// tap's time on the page's clock.
EMSCRIPTEN_KEEPALIVE const char* vp_page_tap(int x, int y, int keys_pending, double ms) {
  if (vp::current == nullptr) return vp::page::Handed("[]");
  return vp::page::Handed(
      vp::Codes(vp::current->Tap({x, y}, keys_pending != 0, static_cast<std::int64_t>(ms))));
}

// The keys the Next hand control gives when pressed at ms, as a JSON list.
EMSCRIPTEN_KEEPALIVE const char* vp_page_go_on(double ms) {
  if (vp::current == nullptr) return vp::page::Handed("[]");
  return vp::page::Handed(vp::Codes(vp::current->GoOn(static_cast<std::int64_t>(ms))));
}
}
