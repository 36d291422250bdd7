#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "cards/card.h"
#include "cards/game.h"
#include "poker/message.h"
#include "poker/poker_hand.h"

namespace vp {

// Quarters bet on the latest hand, for the whole program: 1 until a digit key
// changes it; the space bar bets it again.
inline std::uint8_t Bet = 1;

// Quarters a game starts with: $10.00.
inline constexpr std::int32_t StartingStake = 40;

// Key codes read during a hand. The arrows arrive as 0 and then their scan code.
namespace keys {
inline constexpr std::uint8_t Extended = 0;
inline constexpr std::uint8_t Enter = 13;
inline constexpr std::uint8_t Esc = 27;
inline constexpr std::uint8_t Space = 32;
inline constexpr std::uint8_t One = '1';
inline constexpr std::uint8_t Five = '5';
inline constexpr std::uint8_t LeftScan = 75;
inline constexpr std::uint8_t RightScan = 77;
}  // namespace keys

// The messages a hand tells, by name: a front end that follows the hand
// knows each by its text.
namespace texts {
inline constexpr const char* BetPrompt = "Play 1 to 5 quarters";
inline constexpr const char* BetQuit = "Press <Esc> to quit";
inline constexpr const char* HowToHold = "SPACEBAR turns HOLD on/off";
inline constexpr const char* HowToDraw = "ENTER when ready to draw";
inline constexpr const char* Busted = "Sorry, friend, you're busted!";
}  // namespace texts

// Video poker, jacks or better: one call of Play is one hand. The game never
// draws; cards paint themselves and the rest of the screen goes through the
// display operations a derived table provides. That table also creates the
// deck and sets the geometry of the card row.
class PokerGame : public Game {
 public:
  static constexpr int Positions = 5;

  explicit PokerGame(std::uint8_t table_color);
  // Cards still out on the table go back into the deck first, so the deck
  // destroys every card exactly once, however the last hand ended.
  ~PokerGame() override;

  // Plays one hand; again comes back true when another hand may follow.
  void Play(bool& again);

  PokerHand Analyze() const;
  std::string NameScore(PokerHand hand) const;

  void AskForBet();
  void TellHowToHold();
  void TellWhatchaWon(const Message& name);
  void YouBusted();

  virtual void ClearBottom() = 0;
  virtual void ShowStake() = 0;
  virtual void HoldButton(std::uint8_t position) = 0;
  virtual void Tell(const Message& upper, const Message& lower) = 0;

  // The cards on the table, leftmost first; they are not owned here. While a
  // hand is played they stand on no pile.
  std::array<CardP, Positions> Layout{};
  std::array<bool, Positions> Hold{};
  std::int32_t Stake = StartingStake;
  std::uint16_t Margin = 0;
  std::uint16_t Tab = 0;
  std::uint16_t TopMargin = 0;

 protected:
  // Cards still out on the table go back into the deck, without painting.
  void ReturnStrayCards();

 private:
  void PlaceAt(Card& card, int position) const;
  void TurnAndPace(Card& card);
  void DealFaceDown();
  bool TakeBet();  // false on Esc
  void TurnUpAll();
  void SelectHolds();
  void Discard();
  void Draw();
  void ScoreAndPay();
  void Collect();
  bool InDeck(CardP card) const;
};

}  // namespace vp
