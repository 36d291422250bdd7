/*
 * Turns typed card names into card values and back. Both directions use the same letter tables,
 * and faults in the input leave as BadInput with a message that quotes the card or the count.
 */
#include "strategy/card_text.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "cards/card_value.h"
#include "strategy/bad_input.h"

namespace vp {

namespace {

int IndexOf(const char* letters, char c) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // strchr also matches the terminating zero, which would give an index past the last letter.
  const char* found = upper == '\0' ? nullptr : std::strchr(letters, upper);
  return found == nullptr ? -1 : static_cast<int>(found - letters);
}

int ParseRank(std::string_view text) {
  if (text == "10") return IndexOf(Pips, 'T');
  return text.size() == 1 ? IndexOf(Pips, text[0]) : -1;
}

}  // namespace

std::uint8_t ParseCard(std::string_view text) {
  // The last character is the suit and all before it the rank, so "10h" splits into "10" and "h".
  const int rank = text.size() < 2 ? -1 : ParseRank(text.substr(0, text.size() - 1));
  const int suit = text.empty() ? -1 : IndexOf(SuitLetters, text.back());
  if (rank < 0 || suit < 0) {
    throw BadInput("not a card: \"" + std::string(text) +
                   "\" (a rank A 2 3 4 5 6 7 8 9 T J Q K or 10, then a suit H D C S)");
  }
  return static_cast<std::uint8_t>(CardValue(rank, suit));
}

DealtCards ParseHand(const std::vector<std::string>& words) {
  if (words.size() != 5) {
    throw BadInput("a hand is five cards, not " + std::to_string(words.size()));
  }
  DealtCards hand{};
  for (std::size_t i = 0; i < 5; ++i) {
    hand[i] = ParseCard(words[i]);
    // Only the i cards before this one are searched; the places not yet filled hold 0, which is
    // itself a card value.
    if (std::find(hand.begin(), hand.begin() + i, hand[i]) != hand.begin() + i) {
      throw BadInput("card given twice: " + CardName(hand[i]));
    }
  }
  return hand;
}

std::string CardName(std::uint8_t card) {
  return {Pips[RankOf(card)], SuitLetters[SuitOf(card)]};
}

}  // namespace vp
