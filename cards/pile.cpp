#include "cards/pile.h"

#include <utility>

namespace vp {

Pile::Pile(std::uint16_t x, std::uint16_t y, Decision face_up) : X(x), Y(y), FaceUp(face_up) {}

Pile::~Pile() {
  Cards.Done();
}

void Pile::TurnByRule(Card& card) const {
  if (FaceUp == Yes) {
    card.TurnUp();
  } else if (FaceUp == No) {
    card.TurnDown();
  }
}

void Pile::AddCard(CardP card) {
  TurnByRule(*card);
  Cards.Append(card);
  ++NumInPile;
}

void Pile::Display() {
  if (!Empty()) OnTop()->DrawAt(X, Y);
}

void Pile::Hide() {
  if (!Empty()) OnTop()->HideAt(X, Y);
}

CardP Pile::OnTop() const {
  return static_cast<CardP>(Cards.Last);
}

CardP Pile::OnBot() const {
  return static_cast<CardP>(Cards.Firs());
}

CardP Pile::FromTop() {
  CardP top = OnTop();
  if (top == nullptr) return nullptr;
  // A pile with a place on the screen shows its last card there; taking that
  // card leaves the place empty.
  const bool has_place = X + Y > 0;
  if (NumInPile == 1 && has_place) top->HideAt(X, Y);
  Cards.Remove(top);
  --NumInPile;
  return top;
}

CardP Pile::NextCard(CardP card) const {
  return static_cast<CardP>(Cards.Next(card));
}

CardP Pile::PrevCard(CardP card) const {
  return static_cast<CardP>(Cards.Prev(card));
}

namespace {

bool RanksAbove(const Card& p, const Card& q, bool by_suit) {
  const unsigned pr = p.GetRank(), ps = p.GetSuit();
  const unsigned qr = q.GetRank(), qs = q.GetSuit();
  if (by_suit) return ps > qs || (ps == qs && pr > qr);
  return pr > qr || (pr == qr && ps > qs);
}

}  // namespace

// Each pass carries the highest card of the unsorted stretch up to its top,
// which then stays put; the stretch shrinks by one from the top every pass.
void Pile::Sort(bool by_suit) {
  CardP top = OnTop();
  while (top != nullptr && top != OnBot()) {
    CardP c = OnBot();
    while (c != top) {
      if (RanksAbove(*c, *top, by_suit)) {
        Cards.SwapInList(c, top);
        std::swap(c, top);
      }
      c = NextCard(c);
    }
    top = PrevCard(top);
  }
}

}  // namespace vp
