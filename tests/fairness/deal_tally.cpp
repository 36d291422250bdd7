/*
 * Plays whole hands through PokerGame::Play with all drawing left blank, and counts the cards at
 * the moments the game asks for a key. The platform acts as player and random source at once,
 * reading the game's Layout before it answers. TallyDeals notes the deck's order ahead of each
 * hand, so that dealt positions can be set against it.
 */
#include "tests/fairness/deal_tally.h"

#include <array>
#include <memory>
#include <stdexcept>

#include "platform/platform.h"
#include "poker/poker_game.h"

namespace vp::fair {

namespace {

class BlankCard : public Card {
 public:
  explicit BlankCard(std::uint16_t value) : Card(value, 1, false) {}
  void DrawAt(std::uint16_t, std::uint16_t) override {}
  void HideAt(std::uint16_t, std::uint16_t) override {}
  void PointTo(std::uint16_t, std::uint16_t, std::uint8_t) override {}
  void Unpoint(std::uint16_t, std::uint16_t, std::uint8_t) override {}
};

class BlankTable : public PokerGame {
 public:
  explicit BlankTable(const DeckMaker& make_deck) : PokerGame(1) {
    // An empty maker gives the plain Deck. The values 0 to 51 added next serve as indexes into the
    // tally.
    D = make_deck ? make_deck() : std::make_unique<Deck>(0, 0, No);
    for (std::uint16_t value = 0; value < 52; ++value) D->AddCard(new BlankCard(value));
    D->Shuffle();
    Margin = 30;
    Tab = 120;
    TopMargin = 120;
  }
  void Display() override {}
  void ClearBottom() override {}
  void ShowStake() override {}
  void HoldButton(std::uint8_t) override {}
  void Tell(const Message&, const Message&) override {}
};

// Three reads per hand: the bet, which sees the five dealt cards; Enter; the
// key to go on, which sees the replacements.
class TallyPlatform : public Platform {
 public:
  TallyPlatform(check::NumberSource& numbers, DealTally& tally)
      : numbers_(numbers), tally_(tally) {}
  void Watch(const PokerGame& game) { game_ = &game; }

  // Notes where each card stands before the hand's shuffle.
  void NotePlaces() {
    // Needs Watch to have been called, as game_ is null until then.
    int place = 0;
    for (NodeP n = game_->D->Cards.Firs(); n != nullptr; n = game_->D->Cards.Next(n)) {
      place_of_[static_cast<CardP>(n)->Value] = place++;
    }
  }

  std::uint8_t ReadKey() override {
    // The count is never reset, so every hand must take exactly three reads; one more or less
    // would tally later hands at the wrong moment.
    switch (reads_++ % 3) {
      case 0:
        for (int position = 0; position < 5; ++position) {
          const std::uint16_t value = game_->Layout[position]->Value;
          // Five cells per card: value 10 at position 3 goes to cell 53, and the last cell is 259.
          ++tally_.by_card_and_position[value * 5 + position];
          ++tally_.by_place_before_and_position[place_of_[value] * 5 + position];
        }
        return '1';
      case 1:
        return 13;
      default:
        ++tally_.first_replacement[game_->Layout[0]->Value];
        return 'x';
    }
  }
  void Sound(std::uint16_t) override {}
  void NoSound() override {}
  void Delay(std::uint16_t) override {}
  std::uint16_t Random(std::uint16_t n) override { return numbers_.Below(n); }
  // Does nothing, so the draws depend on numbers_ alone.
  void Randomize() override {}

 private:
  check::NumberSource& numbers_;
  DealTally& tally_;
  const PokerGame* game_ = nullptr;
  std::uint64_t reads_ = 0;
  std::array<int, 52> place_of_{};
};

}  // namespace

DealTally TallyDeals(check::NumberSource& numbers, std::size_t hands, const DeckMaker& make_deck) {
  DealTally tally;
  TallyPlatform platform(numbers, tally);
  // Set up before the table, whose constructor already shuffles and so may draw numbers.
  PlatformScope scope(platform);
  Bet = 1;
  BlankTable game(make_deck);
  platform.Watch(game);
  for (std::size_t hand = 0; hand < hands; ++hand) {
    game.Stake = 1000;  // never a bust, so every hand takes the same three keys
    platform.NotePlaces();
    bool again = false;
    game.Play(again);
    // Stops with an error rather than return a tally of fewer hands than asked for.
    if (!again) throw std::logic_error("a hand of the tally ended the game");
    ++tally.hands;
  }
  return tally;
}

}  // namespace vp::fair
