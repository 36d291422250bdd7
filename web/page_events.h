#pragma once

#include "frontend/table_listener.h"

namespace vp {

// Tells the page's scripts what the table shows, each event as one JSON
// object on the one channel to the page (page_bridge.h):
//   {"event":"started"}                                  a new game's module runs
//   {"event":"betPrompt","stake":40}
//   {"event":"dealt","cards":[0,13,26,39,51],"bet":5,"stake":35}
//   {"event":"frameMoved","position":2}
//   {"event":"holdChanged","position":2,"held":true}
//   {"event":"holdsEnded"}                               the Enter that draws is read
//   {"event":"result","hand":"Two pairs","category":2,"dealt":[...],"cards":[...],
//    "held":[true,...],"bet":5,"won":10,"stake":45}
//   {"event":"busted","words":"Sorry, friend, you're busted!"}
//   {"event":"ended"}
// Cards are values 0..51 (rank = value mod 13, Ace 0; suit = value div 13:
// hearts, diamonds, clubs, spades); money in quarters. A result's "hand"
// and the bust's "words" are the game's own, as the table shows them; the
// result's "cards" are the five scored, "dealt" the five before the draw. The coach records
// each result before the page hears of it.
class PageEvents : public TableListener {
 public:
  PageEvents();

  void BetPrompt(std::int32_t stake) override;
  void Dealt(const FiveCards& cards, std::uint8_t bet, std::int32_t stake) override;
  void FrameMoved(int position) override;
  void HoldChanged(int position, bool held) override;
  void HoldsEnded() override;
  void Result(const PlayedHand& hand) override;
  void Busted() override;
  void Ended() override;
};

}  // namespace vp
