#pragma once

#include <cstdint>

#include "cards/card.h"
#include "listobj/list.h"

namespace vp {

// A pile's rule for the cards added to it: turn them face down, face up, or
// leave them as they are.
enum Decision : std::uint8_t { No = 0, Yes = 1, Maybe = 2 };

// An ordered stack of cards, bottom card first and top card last. The pile
// owns the cards on it; a card taken off belongs to whoever took it until it
// is added to a pile again.
class Pile : public Node {
 public:
  Pile(std::uint16_t x, std::uint16_t y, Decision face_up);
  ~Pile() override;  // destroys every card still on the pile, bottom card first

  virtual void Display();  // the top card at the pile's position
  virtual void Hide();
  virtual void Sort(bool by_suit);

  void AddCard(CardP card);  // on top
  CardP OnTop() const;
  CardP OnBot() const;
  CardP FromTop();
  bool Empty() const { return Cards.Empty(); }
  CardP NextCard(CardP card) const;
  CardP PrevCard(CardP card) const;

  std::uint16_t X;
  std::uint16_t Y;
  std::uint16_t NumInPile = 0;
  Decision FaceUp;
  List Cards;

 protected:
  void TurnByRule(Card& card) const;
};

}  // namespace vp
