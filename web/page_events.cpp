#include "web/page_events.h"

#include <string>

#include "poker/poker_hand.h"
#include "web/coach_bridge.h"
#include "web/page_bridge.h"

namespace vp {

namespace {

std::string Event(const char* name) {
  return std::string("{\"event\":\"") + name + "\"";
}

std::string Cards(const FiveCards& cards) {
  std::string text = "[";
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (i > 0) text += ",";
    text += std::to_string(cards[i]);
  }
  return text + "]";
}

std::string Flags(const std::array<bool, 5>& flags) {
  std::string text = "[";
  for (std::size_t i = 0; i < flags.size(); ++i) {
    if (i > 0) text += ",";
    text += flags[i] ? "true" : "false";
  }
  return text + "]";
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
       ",\"held\":" + (held ? "true" : "false"));
}

void PageEvents::Result(const PlayedHand& hand) {
  TheCoachBridge().HandPlayed(hand);
  Send(Event("result") + ",\"hand\":\"" + PayCaptions[hand.result] +
       "\",\"category\":" + std::to_string(hand.result) + ",\"cards\":" + Cards(hand.drawn) +
       ",\"held\":" + Flags(hand.held) + ",\"bet\":" + std::to_string(hand.bet) +
       ",\"won\":" + std::to_string(hand.won) + ",\"stake\":" + std::to_string(hand.stake));
}

void PageEvents::Busted() {
  Send(Event("busted"));
}

void PageEvents::Ended() {
  Send(Event("ended"));
}

}  // namespace vp
