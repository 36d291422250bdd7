#include "tests/frontend/recording_listener.h"

namespace vp::test {

namespace {

// Each number brings its own leading space, so the text joins straight on to "dealt": cards 3 and
// 17 add " 3 17".
std::string Cards(const FiveCards& cards) {
  std::string text;
  for (const std::uint8_t card : cards) text += " " + std::to_string(card);
  return text;
}

}  // namespace

void RecordingListener::BetPrompt(std::int32_t stake) {
  lines.push_back("prompt " + std::to_string(stake));
}

void RecordingListener::Dealt(const FiveCards& cards, std::uint8_t bet, std::int32_t stake) {
  lines.push_back("dealt" + Cards(cards) + " bet " + std::to_string(bet) + " stake " +
                  std::to_string(stake));
}

void RecordingListener::FrameMoved(int position) {
  lines.push_back("frame " + std::to_string(position));
}

void RecordingListener::HoldChanged(int position, bool held) {
  lines.push_back("hold " + std::to_string(position) + (held ? " on" : " off"));
}

void RecordingListener::CardDrawn(int position, std::uint8_t card) {
  lines.push_back("drawn " + std::to_string(position) + ": " + std::to_string(card));
}

void RecordingListener::Result(const PlayedHand& hand) {
  lines.push_back("result " + std::to_string(hand.result) + " won " + std::to_string(hand.won) +
                  " stake " + std::to_string(hand.stake));
  hands.push_back(hand);
}

}  // namespace vp::test
