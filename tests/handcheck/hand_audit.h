#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "poker/message.h"
#include "poker/poker_game.h"

namespace vp::check {

// Where a hand stands, as the keys read so far say.
enum class Phase { Betting, Holding, Scan, GoingOn, AfterResult, Over, Quit };

// The keys of a game, one per read. May throw QuitRequested when it has none left.
class KeySource {
 public:
  virtual ~KeySource() = default;
  virtual std::uint8_t NextKey(Phase phase) = 0;
};

// Uniform numbers 0..n-1 for the shuffle.
class NumberSource {
 public:
  virtual ~NumberSource() = default;
  virtual std::uint16_t Below(std::uint16_t n) = 0;
};

// A platform that keeps its own books of a game while the game plays it: it
// follows every key through its own reading of the keyboard rules, and at each
// key read and after each hand it checks the deck, the table, the holds, the
// stake, the messages and the clicks against those books. Nothing sleeps and
// nothing sounds. The table stand-in reports its display calls to it.
class HandAudit : public Platform {
 public:
  HandAudit(KeySource& keys, NumberSource& numbers) : keys_(keys), numbers_(numbers) {}

  // A new game: the books start from its stake and the bet it will use.
  void Watch(PokerGame& game, std::uint8_t bet);
  void BeginHand();
  void EndHand(bool again);  // after Play came back

  void SawShowStake();
  void SawTell(const Message& upper, const Message& lower);
  void SawHoldButton(std::uint8_t position);

  const std::vector<std::string>& Problems() const { return problems_; }
  std::size_t HandsPlayed() const { return hands_played_; }
  std::size_t Busts() const { return busts_; }
  std::size_t Quits() const { return quits_; }
  const std::array<std::size_t, 10>& Categories() const { return categories_; }

  std::uint8_t ReadKey() override;
  void Sound(std::uint16_t hertz) override;
  void NoSound() override { ++sounds_off_; }
  void Delay(std::uint16_t milliseconds) override;
  std::uint16_t Random(std::uint16_t n) override;
  void Randomize() override {}

 private:
  void Problem(const std::string& what);
  void ExpectStake(std::int32_t expected, const char* when);
  void ExpectLastTell(const std::string& upper, const std::string& lower, const char* when);
  void ExpectHoldFlags(bool cleared);

  void InspectAtRead();
  void InspectDeal();
  void InspectSelection();
  void InspectResult();
  void InspectBust();
  void InspectPacing();
  void Interpret(std::uint8_t key);
  void TakeBet();

  KeySource& keys_;
  NumberSource& numbers_;
  PokerGame* game_ = nullptr;

  std::vector<std::string> problems_;
  std::size_t hands_begun_ = 0;
  std::size_t hands_played_ = 0;
  std::size_t busts_ = 0;
  std::size_t quits_ = 0;
  std::array<std::size_t, 10> categories_{};

  // The books of the hand in play.
  Phase phase_ = Phase::Over;
  std::uint8_t bet_ = 1;
  std::int32_t stake_before_ = 0;
  std::int32_t expected_stake_ = 0;
  bool bust_expected_ = false;
  bool dealt_seen_ = false;
  std::array<CardP, 5> dealt_{};
  std::array<bool, 5> holds_{};
  int cursor_ = 0;
  bool stake_shown_ = false;
  std::string last_upper_;
  std::string last_lower_;
  std::size_t randoms_ = 0;
  std::size_t sounds_ = 0;
  std::size_t sounds_off_ = 0;
  std::size_t pauses_ = 0;
  std::size_t click_waits_ = 0;
};

}  // namespace vp::check
