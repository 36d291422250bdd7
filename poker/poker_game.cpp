#include "poker/poker_game.h"

#include "cards/click.h"
#include "platform/platform.h"

namespace vp {

namespace {

constexpr std::uint16_t TurnPauseMs = 200;

}  // namespace

PokerGame::PokerGame(std::uint8_t table_color) : Game(table_color) {}

PokerGame::~PokerGame() {
  ReturnStrayCards();
}

bool PokerGame::InDeck(CardP card) const {
  for (NodeP n = D->Cards.Firs(); n != nullptr; n = D->Cards.Next(n)) {
    if (n == card) return true;
  }
  return false;
}

void PokerGame::ReturnStrayCards() {
  if (!D) return;
  for (CardP card : Layout) {
    // After Collect, Layout still points at cards the deck already has; without this check they
    // would be added twice.
    if (card != nullptr && !InDeck(card)) D->AddCard(card);
  }
}

PokerHand PokerGame::Analyze() const {
  std::array<std::uint8_t, Positions> ranks{};
  std::array<std::uint8_t, Positions> suits{};
  for (int i = 0; i < Positions; ++i) {
    ranks[i] = Layout[i]->GetRank();
    suits[i] = Layout[i]->GetSuit();
  }
  return AnalyzeRanksAndSuits(ranks, suits);
}

std::string PokerGame::NameScore(PokerHand hand) const {
  if (hand >= ResultNames.size()) return "HUH?????";
  return ResultNames[hand];
}

void PokerGame::AskForBet() {
  Tell(texts::BetPrompt, texts::BetQuit);
}

void PokerGame::TellHowToHold() {
  Tell(texts::HowToHold, texts::HowToDraw);
}

void PokerGame::TellWhatchaWon(const Message& name) {
  Tell(name, "");
}

void PokerGame::YouBusted() {
  Tell(texts::Busted, "");
}

void PokerGame::PlaceAt(Card& card, int position) const {
  card.PutInPlace(static_cast<std::uint16_t>(position * Tab + Margin), TopMargin);
}

void PokerGame::TurnAndPace(Card& card) {
  card.Display();
  Click();
  ThePlatform().Delay(TurnPauseMs);
}

// The front ends follow a hand by these calls and the keys read in between:
// the prompt, the hold instructions, the result and the bust are told by
// Tell, the payout by the ShowStake after the result (see
// frontend/reporting_table.h). A change in their order shows there first.
void PokerGame::Play(bool& again) {
  D->Shuffle();
  // Set before the first way out, so that Esc at the bet reports no further hand.
  again = false;
  Hold.fill(false);
  DealFaceDown();
  ShowStake();
  AskForBet();
  if (!TakeBet()) return;
  ShowStake();
  ClearBottom();
  TellHowToHold();
  TurnUpAll();
  SelectHolds();
  ClearBottom();
  // Discards go to the bottom and draws come from the top, so a card just thrown away does not
  // come straight back.
  Discard();
  Draw();
  ScoreAndPay();
  ThePlatform().ReadKey();
  ClearBottom();
  Collect();
  // Judged after the payout: a Stake of 5 bet whole on a pair of Jacks drops to 0, gets 5 back and
  // plays on.
  if (Stake <= 0) {
    YouBusted();
    ThePlatform().ReadKey();
  } else {
    again = true;
  }
}

void PokerGame::DealFaceDown() {
  for (int i = 0; i < Positions; ++i) {
    Layout[i] = D->FromTop();
    PlaceAt(*Layout[i], i);
    Layout[i]->Display();
  }
}

bool PokerGame::TakeBet() {
  for (;;) {
    const std::uint8_t key = ThePlatform().ReadKey();
    if (key == keys::Esc) return false;
    if (key == keys::Space) break;
    if (key >= keys::One && key <= keys::Five) {
      Bet = static_cast<std::uint8_t>(key - '0');
      break;
    }
  }
  Stake -= Bet;
  return true;
}

void PokerGame::TurnUpAll() {
  for (CardP card : Layout) {
    card->TurnUp();
    TurnAndPace(*card);
  }
}

void PokerGame::SelectHolds() {
  int cursor = 0;
  for (;;) {
    Card& card = *Layout[cursor];
    card.PointT(1);
    const std::uint8_t key = ThePlatform().ReadKey();
    card.Unpoin(1);
    if (key == keys::Enter) return;
    if (key == keys::Extended) {
      // The second code of an arrow is taken at once, so the next turn of the loop starts on a
      // fresh key.
      const std::uint8_t scan = ThePlatform().ReadKey();
      if (scan == keys::RightScan) cursor = (cursor + 1) % Positions;
      // Adding Positions keeps the remainder from going negative: from place 0, (0 + 5 - 1) % 5 is
      // 4.
      if (scan == keys::LeftScan) cursor = (cursor + Positions - 1) % Positions;
    } else if (key == keys::Space) {
      Hold[cursor] = !Hold[cursor];
      HoldButton(static_cast<std::uint8_t>(cursor));
    }
  }
}

void PokerGame::Discard() {
  for (int i = 0; i < Positions; ++i) {
    if (Hold[i]) continue;
    Layout[i]->TurnDown();
    TurnAndPace(*Layout[i]);
    D->AddToBottom(Layout[i]);
  }
}

void PokerGame::Draw() {
  for (int i = 0; i < Positions; ++i) {
    if (Hold[i]) {
      Hold[i] = false;
      HoldButton(static_cast<std::uint8_t>(i));
      continue;
    }
    Layout[i] = D->FromTop();
    Layout[i]->TurnUp();
    PlaceAt(*Layout[i], i);
    TurnAndPace(*Layout[i]);
  }
}

void PokerGame::ScoreAndPay() {
  const PokerHand result = Analyze();
  TellWhatchaWon(NameScore(result));
  // TakeBet has already taken the bet, so a payout of 1 only returns it: from 40 with a bet of 5,
  // JacksOrBetter ends at 40 and FullHouse at 35 + 9 * 5 = 80.
  Stake += PayTable[result] * Bet;
  ShowStake();
}

void PokerGame::Collect() {
  for (CardP card : Layout) {
    card->TurnDown();
    card->Hide();
    D->AddCard(card);
  }
}

}  // namespace vp
