#include "web/page_events.h"

#include <string>

#include "poker/poker_game.h"
#include "strategy/json_text.h"
#include "web/coach_bridge.h"
#include "web/page_bridge.h"

namespace vp {

namespace {

std::string Event(const char* name) {
  return std::string("{\"event\":\"") + name + "\"";
}

std::string Cards(const FiveCards& cards) {
  return JsonList(cards.size(), [&](std::size_t i) { return std::to_string(cards[i]); });
}

std::string Flags(const std::array<bool, 5>& flags) {
  return JsonList(flags.size(), [&](std::size_t i) { return JsonBool(flags[i]); });
}

void Send(const std::string& open_event) {
  page::TableEvent(open_event + "}");
}

}  // namespace

PageEvents::PageEvents() {
  Send(Event("started"));
}

void PageEvents::BetPrompt(std::int32_t stake) {
  Send(Event("betPrompt") + ",\"stake\":" + std::to_string(stake));
}

void PageEvents::Dealt(const FiveCards& cards, std::uint8_t bet, std::int32_t stake) {
  Send(Event("dealt") + ",\"cards\":" + Cards(cards) + ",\"bet\":" + std::to_string(bet) +
       ",\"stake\":" + std::to_string(stake));
}

void PageEvents::FrameMoved(int position) {
  Send(Event("frameMoved") + ",\"position\":" + std::to_string(position));
}

void PageEvents::HoldChanged(int position, bool held) {
  Send(Event("holdChanged") + ",\"position\":" + std::to_string(position) +
       ",\"held\":" + JsonBool(held));
}

void PageEvents::Result(const PlayedHand& hand) {
  TheCoachBridge().HandPlayed(hand);
  Send(Event("result") + ",\"hand\":" + JsonQuoted(hand.name) +
       ",\"category\":" + std::to_string(hand.result) + ",\"dealt\":" + Cards(hand.dealt) +
       ",\"cards\":" + Cards(hand.drawn) + ",\"held\":" + Flags(hand.held) +
       ",\"bet\":" + std::to_string(hand.bet) + ",\"won\":" + std::to_string(hand.won) +
       ",\"stake\":" + std::to_string(hand.stake));
}

void PageEvents::HoldsEnded() {
  Send(Event("holdsEnded"));
}

void PageEvents::Busted() {
  Send(Event("busted") + ",\"words\":" + JsonQuoted(texts::Busted));
}

void PageEvents::Ended() {
  Send(Event("ended"));
}

}  // namespace vp
