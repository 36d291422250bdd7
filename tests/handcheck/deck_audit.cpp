/*
 * Follows a deck's circle of links and compares what it finds with the counts and card values a
 * proper deck must show. WalkDeck gathers the linked nodes, AuditDeck judges them on their own,
 * and AuditTableAgainstDeck runs AuditDeck first and then adds the table cards to the picture.
 * Findings are appended as text to the caller's list, which is not cleared here, so a list that
 * was empty before and is still empty means nothing was found.
 */
#include "tests/handcheck/deck_audit.h"

#include <algorithm>
#include <bitset>

namespace vp::check {

namespace {

constexpr std::size_t kMostNodes = 64;  // more than any deck holds: the walk has gone astray

}  // namespace

std::vector<const Card*> WalkDeck(const Deck& deck, std::vector<std::string>& problems) {
  std::vector<const Card*> cards;
  const Node* last = deck.Cards.Last;
  if (last == nullptr) return cards;
  const Node* node = last->Next;
  for (;;) {
    if (node == nullptr) {
      problems.push_back("the deck's circle of links is broken");
      return cards;
    }
    const auto* card = dynamic_cast<const Card*>(node);
    // The null from the failed cast still goes into the result, so its size counts nodes rather
    // than cards; callers have to skip null entries.
    if (card == nullptr) problems.push_back("something other than a card stands on the deck");
    cards.push_back(card);
    if (node == last) return cards;
    // Tested after the push, so the walk gives up with 65 entries. Without this bound a circle
    // that bypasses the last node would keep the loop running for ever.
    if (cards.size() > kMostNodes) {
      problems.push_back("the deck's links never come back to its top card");
      return cards;
    }
    node = node->Next;
  }
}

void AuditDeck(const Deck& deck, std::size_t expected, std::vector<std::string>& problems) {
  const auto cards = WalkDeck(deck, problems);
  if (cards.size() != expected) {
    problems.push_back("the deck holds " + std::to_string(cards.size()) + " cards, not " +
                       std::to_string(expected));
  }
  if (deck.NumInPile != cards.size()) {
    problems.push_back("NumInPile says " + std::to_string(deck.NumInPile) + " but " +
                       std::to_string(cards.size()) + " cards are linked");
  }
  std::bitset<52> seen;
  for (const Card* card : cards) {
    if (card == nullptr) continue;
    if (card->Value >= 52) {
      problems.push_back("a card of value " + std::to_string(card->Value) + " is on the deck");
      continue;
    }
    if (seen[card->Value]) {
      problems.push_back("card " + std::to_string(card->Value) + " is on the deck twice");
    }
    seen[card->Value] = true;
    if (card->FaceUp) {
      problems.push_back("card " + std::to_string(card->Value) + " lies face up on the deck");
    }
  }
}

void AuditTableAgainstDeck(const Deck& deck, const std::array<CardP, 5>& layout,
                           std::vector<std::string>& problems) {
  AuditDeck(deck, 52 - layout.size(), problems);
  const auto on_deck = WalkDeck(deck, problems);
  // Values seen on deck or table together. With 47 cards on the deck and 5 on the table, a single
  // doubled value leaves 51 bits set, and one card is reported missing.
  std::bitset<52> values;
  for (const Card* card : on_deck) {
    if (card != nullptr && card->Value < 52) values[card->Value] = true;
  }
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const CardP card = layout[i];
    if (card == nullptr) {
      problems.push_back("table position " + std::to_string(i) + " is empty");
      continue;
    }
    if (std::find(on_deck.begin(), on_deck.end(), card) != on_deck.end()) {
      problems.push_back("card " + std::to_string(card->Value) + " at position " +
                         std::to_string(i) + " is also on the deck");
    }
    // Looks only at earlier positions, so a pair is compared once and a card is not compared with
    // itself.
    for (std::size_t j = 0; j < i; ++j) {
      if (layout[j] == card) problems.push_back("one card stands at two table positions");
    }
    if (card->Value < 52) values[card->Value] = true;
  }
  if (!values.all()) {
    problems.push_back("deck and table together miss " + std::to_string(52 - values.count()) +
                       " of the 52 cards");
  }
}

}  // namespace vp::check
