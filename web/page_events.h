#pragma once

#include "frontend/table_listener.h"
#include "frontend/table_moment.h"
#include "frontend/tap_keys.h"

namespace vp {

// Tells the page's scripts what the table shows, each event as one JSON
// object on the one channel to the page (page_bridge.h), with the moment of
// play after it (TableMoment) as "moment":
//   {"stage":"holds","frame":0,"cards":[...],"held":[false,...],"stake":35,"bet":5}
// The events:
//   {"event":"started","places":[[30,120,101],...]}      a new game's module runs;
//                                                        each card's left, top, size
//   {"event":"betPrompt","stake":40}
//   {"event":"dealt","cards":[0,13,26,39,51],"bet":5,"stake":35}
//   {"event":"frameMoved","position":2}
//   {"event":"holdChanged","position":2,"held":true}
//   {"event":"holdsEnded"}                               the Enter that draws is read
//   {"event":"cardDrawn","position":1,"card":40}         a drawn card shows
//   {"event":"result","hand":"Two pairs","category":2,"dealt":[...],"cards":[...],
//    "held":[true,...],"bet":5,"won":10,"stake":45}
//   {"event":"busted","words":"Sorry, friend, you're busted!"}
//   {"event":"ended"}
// Cards are values 0..51 (rank = value mod 13, Ace 0; suit = value div 13:
// hearts, diamonds, clubs, spades); money in quarters. A result's "hand"
// and the bust's "words" are the game's own, as the table shows them; the
// result's "cards" are the five scored, "dealt" the five before the draw.
// The coach records each result before the page hears of it.
//
// The page's taps go by the same rule as the desktop's (TapPlanner), at
// this moment, through the exports vp_page_tap and vp_page_go_on.
class PageEvents : public TableListener {
 public:
  PageEvents();
  ~PageEvents() override;
  PageEvents(const PageEvents&) = delete;
  PageEvents& operator=(const PageEvents&) = delete;

  void BetPrompt(std::int32_t stake) override;
  void Dealt(const FiveCards& cards, std::uint8_t bet, std::int32_t stake) override;
  void FrameMoved(int position) override;
  void HoldChanged(int position, bool held) override;
  void HoldsEnded() override;
  void CardDrawn(int position, std::uint8_t card) override;
  void Result(const PlayedHand& hand) override;
  void Busted() override;
  void Ended() override;

  std::vector<std::uint8_t> Tap(TablePoint point, bool keys_pending, std::int64_t at_ms);
  std::vector<std::uint8_t> GoOn(std::int64_t at_ms);

 private:
  void Send(const std::string& open_event);

  TableMoment moment_;
  TapPlanner taps_;
};

}  // namespace vp
