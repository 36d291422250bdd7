/*
 * Follows a poker game from the platform side and compares it with a second set of books. ReadKey
 * drives the work: it inspects the game as the previous key left it, fetches the next key, and
 * lets Interpret move the phase. Watch must come before BeginHand, and BeginHand before the hand
 * is played, because the checks rely on the game pointer, opening stake and counters set there.
 * InspectResult works out the stake and bust that EndHand later holds the game to. Findings
 * collect in problems_ without stopping play.
 */
#include "tests/handcheck/hand_audit.h"

#include <algorithm>

#include "tests/handcheck/deck_audit.h"
#include "tests/handcheck/reference_hand.h"

namespace vp::check {

namespace {

constexpr std::size_t kMostProblems = 40;  // the first ones tell the story
constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kEsc = 27;
constexpr std::uint8_t kSpace = 32;
// Arrow keys arrive as two reads, a 0 and then one of these codes, which is why Phase::Scan
// exists.
constexpr std::uint8_t kLeftScan = 75;
constexpr std::uint8_t kRightScan = 77;

const char* PhaseName(Phase phase) {
  switch (phase) {
    case Phase::Betting:
      return "betting";
    case Phase::Holding:
      return "choosing holds";
    case Phase::Scan:
      return "reading an arrow's scan code";
    case Phase::GoingOn:
      return "waiting after the result";
    case Phase::AfterResult:
      return "after the result";
    case Phase::Over:
      return "over";
    case Phase::Quit:
      return "quit";
  }
  return "?";
}

}  // namespace

// Keeps a pointer, so the game must live as long as it is being watched. The phase starts as Over,
// so a key read before BeginHand is reported.
void HandAudit::Watch(PokerGame& game, std::uint8_t bet) {
  game_ = &game;
  bet_ = bet;
  phase_ = Phase::Over;
}

void HandAudit::Problem(const std::string& what) {
  // The cap covers findings that come through here; the deck audits append to problems_ directly
  // and do not count against a limit.
  if (problems_.size() < kMostProblems) {
    problems_.push_back("hand " + std::to_string(hands_begun_) + " (" + PhaseName(phase_) +
                        "): " + what);
  }
}

void HandAudit::ExpectStake(std::int32_t expected, const char* when) {
  if (game_->Stake != expected) {
    Problem(std::string("stake ") + std::to_string(game_->Stake) + " " + when + ", books say " +
            std::to_string(expected));
  }
}

void HandAudit::ExpectLastTell(const std::string& upper, const std::string& lower,
                               const char* when) {
  if (last_upper_ != upper || last_lower_ != lower) {
    Problem(std::string("message \"") + last_upper_ + "\" / \"" + last_lower_ + "\" " + when +
            ", expected \"" + upper + "\" / \"" + lower + "\"");
  }
}

void HandAudit::ExpectHoldFlags(bool cleared) {
  for (int i = 0; i < 5; ++i) {
    // holds_ keeps the player's choice for the whole hand, even after the game has cleared its own
    // flags, so the caller says which of the two states is due.
    const bool expected = cleared ? false : holds_[i];
    if (game_->Hold[i] != expected) {
      Problem("Hold[" + std::to_string(i) + "] is " + (game_->Hold[i] ? "on" : "off") +
              ", the keys say " + (expected ? "on" : "off"));
    }
  }
}

// bet_ is left alone here because the space bar plays the previous bet again. dealt_ needs no
// clearing either, since dealt_seen_ makes the first inspection overwrite it.
void HandAudit::BeginHand() {
  ++hands_begun_;
  phase_ = Phase::Betting;
  stake_before_ = game_->Stake;
  expected_stake_ = stake_before_;
  bust_expected_ = false;
  dealt_seen_ = false;
  holds_.fill(false);
  cursor_ = 0;
  stake_shown_ = false;
  last_upper_.clear();
  last_lower_.clear();
  randoms_ = sounds_ = sounds_off_ = pauses_ = click_waits_ = 0;
}

std::uint8_t HandAudit::ReadKey() {
  // Must come before Interpret, which changes the phase and holds that the inspection compares
  // with. If NextKey throws, the phase stays where it was.
  InspectAtRead();
  const std::uint8_t key = keys_.NextKey(phase_);
  Interpret(key);
  return key;
}

void HandAudit::InspectAtRead() {
  switch (phase_) {
    case Phase::Betting:
      InspectDeal();
      break;
    case Phase::Holding:
    case Phase::Scan:
      InspectSelection();
      break;
    case Phase::GoingOn:
      InspectResult();
      break;
    case Phase::AfterResult:
      InspectBust();
      break;
    case Phase::Over:
    case Phase::Quit:
      Problem("a key was read after the hand had ended");
      break;
  }
}

void HandAudit::InspectDeal() {
  AuditTableAgainstDeck(*game_->D, game_->Layout, problems_);
  // A key that is no bet leaves the phase at Betting, so this inspection can run several times in
  // a hand. The first run records the deal, and later runs check that the same cards still lie
  // there.
  if (!dealt_seen_) {
    dealt_seen_ = true;
    dealt_ = game_->Layout;
    if (randoms_ != 52) {
      Problem("the shuffle drew " + std::to_string(randoms_) + " random numbers, not 52");
    }
  }
  for (int i = 0; i < 5; ++i) {
    const CardP card = game_->Layout[i];
    if (card == nullptr) continue;
    if (card != dealt_[i]) Problem("a dealt card changed while the bet was awaited");
    if (card->FaceUp) Problem("a card is dealt face up");
    if (card->X != i * game_->Tab + game_->Margin || card->Y != game_->TopMargin) {
      Problem("card at position " + std::to_string(i) + " stands at " + std::to_string(card->X) +
              ", " + std::to_string(card->Y));
    }
  }
  ExpectStake(stake_before_, "at the betting prompt");
  ExpectHoldFlags(true);
  ExpectLastTell("Play 1 to 5 quarters", "Press <Esc> to quit", "at the betting prompt");
}

void HandAudit::InspectSelection() {
  AuditTableAgainstDeck(*game_->D, game_->Layout, problems_);
  for (int i = 0; i < 5; ++i) {
    if (game_->Layout[i] != dealt_[i]) Problem("a card changed while holds were chosen");
    if (game_->Layout[i] != nullptr && !game_->Layout[i]->FaceUp) {
      Problem("a card is face down while holds are chosen");
    }
  }
  ExpectHoldFlags(false);
  // The bet leaves the stake as soon as it is placed, not when the hand is settled.
  ExpectStake(stake_before_ - bet_, "while holds are chosen");
  ExpectLastTell("SPACEBAR turns HOLD on/off", "ENTER when ready to draw", "while holding");
}

void HandAudit::InspectResult() {
  AuditTableAgainstDeck(*game_->D, game_->Layout, problems_);
  std::array<int, 5> values{};
  for (int i = 0; i < 5; ++i) {
    const CardP card = game_->Layout[i];
    // The table audit above has already reported the gap, and four cards cannot be valued. The
    // expected stake then stays at its opening value.
    if (card == nullptr) return;
    values[i] = card->Value;
    // Compares card pointers with the whole deal, so a discard that returns at another position is
    // caught too.
    const bool redealt = std::find(dealt_.begin(), dealt_.end(), card) != dealt_.end();
    if (holds_[i] && card != dealt_[i]) Problem("a held card was replaced");
    if (!holds_[i] && redealt) Problem("a discarded card came back in the same hand");
    if (!card->FaceUp) Problem("a card of the result lies face down");
  }
  ExpectHoldFlags(true);
  const ReferenceHand hand = EvaluateFive(values);
  ++categories_[hand.category];
  // With a stake of 10 and a bet of 3, two pairs give 10 - 3 + 2 * 3 = 13, and nothing gives 7. A
  // stake of 3 bet whole on a losing hand gives 0, which counts as a bust.
  expected_stake_ = stake_before_ - bet_ + hand.multiplier * bet_;
  bust_expected_ = expected_stake_ <= 0;
  ExpectStake(expected_stake_, "after the payout");
  ExpectLastTell(hand.name, "", "for the result");
  InspectPacing();
}

void HandAudit::InspectPacing() {
  const auto held = static_cast<std::size_t>(std::count(holds_.begin(), holds_.end(), true));
  // Five turns for the deal and two for each card not held: with 2 cards held, 5 + 2 * 3 = 11.
  // Each turn owes one tone, one silence, one click wait and one pause, counted since BeginHand.
  const std::size_t turned = 5 + 2 * (5 - held);
  if (sounds_ != turned || sounds_off_ != turned || click_waits_ != turned || pauses_ != turned) {
    Problem(std::to_string(turned) + " cards were turned but there were " +
            std::to_string(sounds_) + " tones, " + std::to_string(sounds_off_) + " silences, " +
            std::to_string(click_waits_) + " click waits and " + std::to_string(pauses_) +
            " pauses");
  }
}

void HandAudit::InspectBust() {
  if (!bust_expected_) Problem("a key was read after a hand that did not bust");
  // By the time of the bust message the table cards must be back, so the full 52 are expected on
  // the deck.
  AuditDeck(*game_->D, 52, problems_);
  ExpectStake(expected_stake_, "at the bust message");
  ExpectLastTell("Sorry, friend, you're busted!", "", "at the bust");
}

void HandAudit::TakeBet() {
  phase_ = Phase::Holding;
  cursor_ = 0;
}

void HandAudit::Interpret(std::uint8_t key) {
  switch (phase_) {
    case Phase::Betting:
      if (key == kEsc) phase_ = Phase::Quit;
      if (key == kSpace) TakeBet();
      if (key >= '1' && key <= '5') {
        bet_ = static_cast<std::uint8_t>(key - '0');
        TakeBet();
      }
      break;
    case Phase::Holding:
      if (key == kEnter) phase_ = Phase::GoingOn;
      if (key == 0) phase_ = Phase::Scan;
      if (key == kSpace) holds_[cursor_] = !holds_[cursor_];
      break;
    case Phase::Scan:
      if (key == kRightScan) cursor_ = (cursor_ + 1) % 5;
      // Adding 4 steps left without going below zero: from 0 it gives 4, from 3 it gives 2.
      if (key == kLeftScan) cursor_ = (cursor_ + 4) % 5;
      // Any second byte ends the sequence, whether or not it was an arrow.
      phase_ = Phase::Holding;
      break;
    case Phase::GoingOn:
      phase_ = Phase::AfterResult;
      break;
    case Phase::AfterResult:
      phase_ = Phase::Over;
      break;
    case Phase::Over:
    case Phase::Quit:
      break;
  }
}

void HandAudit::EndHand(bool again) {
  if (phase_ == Phase::Quit) {
    ++quits_;
    if (again) Problem("Play asks for another hand after Esc");
    ExpectStake(stake_before_, "after Esc");
    // Esc comes before any draw, so the five dealt cards are still on the table and are audited
    // there. The hand counts as a quit, not as played.
    AuditTableAgainstDeck(*game_->D, game_->Layout, problems_);
    return;
  }
  // A hand that leaves money ends in AfterResult; a busted one reads one more key and ends in
  // Over.
  if (phase_ != Phase::AfterResult && phase_ != Phase::Over) {
    Problem("Play came back in the middle of the hand");
    return;
  }
  ++hands_played_;
  if (bust_expected_) ++busts_;
  if (phase_ == Phase::AfterResult && bust_expected_) Problem("no key was read after the bust");
  // Play must go on exactly when there was no bust, so equal flags mean a contradiction.
  if (again == bust_expected_) {
    Problem(std::string("Play says ") + (again ? "play on" : "game over") + " with a stake of " +
            std::to_string(expected_stake_));
  }
  AuditDeck(*game_->D, 52, problems_);
  const auto on_deck = WalkDeck(*game_->D, problems_);
  // The layout still points to the last cards after they have gone back, which lets them be looked
  // up by address.
  for (const CardP card : game_->Layout) {
    if (std::find(on_deck.begin(), on_deck.end(), card) == on_deck.end()) {
      Problem("a card of the last hand is not back on the deck");
    }
  }
  ExpectStake(expected_stake_, "after the hand");
  ExpectHoldFlags(true);
  // InspectDeal made this count at the first prompt; repeating it here catches numbers drawn later
  // in the hand.
  if (randoms_ != 52) Problem(std::to_string(randoms_) + " random numbers drawn in one hand");
}

void HandAudit::SawShowStake() {
  stake_shown_ = true;
}

void HandAudit::SawTell(const Message& upper, const Message& lower) {
  if (!stake_shown_) Problem("a message came before the stake was shown");
  // Only the latest message is kept, to be judged at the next key read.
  last_upper_ = upper.Text();
  last_lower_ = lower.Text();
}

void HandAudit::SawHoldButton(std::uint8_t position) {
  if (position >= 5) {
    Problem("HOLD button for position " + std::to_string(position));
    return;
  }
  if (!stake_shown_) Problem("a HOLD button came before the stake was shown");
  const bool in_selection = phase_ == Phase::Holding;
  // Interpret has already flipped holds_ when the game draws the button, so game and books must
  // agree by now.
  if (in_selection && (position != cursor_ || game_->Hold[position] != holds_[position])) {
    Problem("HOLD button " + std::to_string(position) + " does not follow the space bar");
  }
  // During the draw the game's flag must already be off while holds_ still remembers the choice.
  if (phase_ == Phase::GoingOn && (!holds_[position] || game_->Hold[position])) {
    Problem("HOLD button " + std::to_string(position) + " in the draw is not a held card cleared");
  }
}

void HandAudit::Sound(std::uint16_t hertz) {
  ++sounds_;
  if (hertz != 4000) Problem("a tone of " + std::to_string(hertz) + " Hz");
}

void HandAudit::Delay(std::uint16_t milliseconds) {
  // The length alone tells the two kinds of wait apart, and InspectPacing expects equal numbers of
  // both.
  if (milliseconds == 200) {
    ++pauses_;
  } else if (milliseconds == 10) {
    ++click_waits_;
  } else {
    Problem("a pause of " + std::to_string(milliseconds) + " ms");
  }
}

std::uint16_t HandAudit::Random(std::uint16_t n) {
  ++randoms_;
  if (n != 52) Problem("a random number below " + std::to_string(n) + " asked for");
  return numbers_.Below(n);
}

}  // namespace vp::check
