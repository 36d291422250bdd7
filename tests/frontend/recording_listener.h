#pragma once

#include <string>
#include <vector>

#include "frontend/table_listener.h"

namespace vp::test {

// Writes down every event the table tells, one line each, and keeps the
// hands paid.
class RecordingListener : public TableListener {
 public:
  void BetPrompt(std::int32_t stake) override;
  void Dealt(const FiveCards& cards, std::uint8_t bet, std::int32_t stake) override;
  void FrameMoved(int position) override;
  void HoldChanged(int position, bool held) override;
  void Result(const PlayedHand& hand) override;
  void HoldsEnded() override { lines.push_back("holds ended"); }
  void CardDrawn(int position, std::uint8_t card) override;
  void Busted() override { lines.push_back("busted"); }
  void Ended() override { lines.push_back("ended"); }

  std::vector<std::string> lines;
  std::vector<PlayedHand> hands;
};

}  // namespace vp::test
