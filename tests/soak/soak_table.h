#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/random_source.h"
#include "poker/poker_game.h"
#include "tests/handcheck/hand_audit.h"

namespace vp::soak {

// How many times each card value has been destroyed.
using DestroyCounts = std::array<int, 52>;

// A card that paints nothing and counts its own destruction.
class CountedCard : public Card {
 public:
  CountedCard(std::uint16_t value, DestroyCounts& destroyed)
      : Card(value, 1, false), destroyed_(destroyed) {}
  ~CountedCard() override { ++destroyed_[Value]; }

  void DrawAt(std::uint16_t, std::uint16_t) override {}
  void HideAt(std::uint16_t, std::uint16_t) override {}
  void PointTo(std::uint16_t, std::uint16_t, std::uint8_t) override {}
  void Unpoint(std::uint16_t, std::uint16_t, std::uint8_t) override {}

 private:
  DestroyCounts& destroyed_;
};

// A table that shows nothing: it builds and shuffles a deck of 52 counted
// cards, sets the card row as the real table does and tells the audit about
// every display call.
class SoakTable : public PokerGame {
 public:
  SoakTable(check::HandAudit& audit, DestroyCounts& destroyed);

  void Display() override {}
  void ClearBottom() override {}
  void ShowStake() override { audit_.SawShowStake(); }
  void HoldButton(std::uint8_t position) override { audit_.SawHoldButton(position); }
  void Tell(const Message& upper, const Message& lower) override { audit_.SawTell(upper, lower); }

 private:
  check::HandAudit& audit_;
};

// A fresh game as the program starts one: the bet back at 1, the audit told.
std::unique_ptr<SoakTable> NewGame(check::HandAudit& audit, DestroyCounts& destroyed);

// The real random source with a fixed seed.
class SeededNumbers : public check::NumberSource {
 public:
  explicit SeededNumbers(std::uint64_t seed) : source_(seed) {}
  std::uint16_t Below(std::uint16_t n) override { return source_.Below(n); }

 private:
  RandomSource source_;
};

}  // namespace vp::soak
