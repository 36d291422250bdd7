#include "strategy/deal_classes.h"

#include <algorithm>
#include <bit>

namespace vp {

namespace {

// A deal is four sets of ranks, one per suit. Exchanging suits permutes the
// sets, so a class is a multiset of four rank sets: listed here in
// non-increasing order, suit 0 holding the largest.
class ClassEnumerator {
 public:
  ClassEnumerator() {
    for (unsigned m = 0; m < (1u << 13); ++m) {
      const int size = std::popcount(m);
      if (size <= 5) masks_of_size_[size].push_back(static_cast<std::uint16_t>(m));
    }
  }

  std::vector<DealClass> Run() {
    Choose(0, 5, 1u << 13);
    return std::move(classes_);
  }

 private:
  void Choose(int suit, int left, unsigned bound) {
    for (int size = suit == 3 ? left : 0; size <= left; ++size) {
      for (const std::uint16_t m : masks_of_size_[size]) {
        if (m > bound) break;
        chosen_[suit] = m;
        if (suit == 3) {
          Record();
        } else {
          Choose(suit + 1, left - size, m);
        }
      }
    }
  }

  void Record() {
    DealClass c;
    int n = 0;
    for (int suit = 0; suit < 4; ++suit) {
      for (int rank = 0; rank < 13; ++rank) {
        if ((chosen_[suit] >> rank) & 1u)
          c.cards[n++] = static_cast<std::uint8_t>(suit * 13 + rank);
      }
    }
    c.deals = ArrangementsOfSuits();
    classes_.push_back(c);
  }

  // 4! orders of the four sets, divided by the orders of equal sets.
  std::uint32_t ArrangementsOfSuits() const {
    std::uint32_t arrangements = 24;
    int run = 1;
    for (int suit = 1; suit < 4; ++suit) {
      run = chosen_[suit] == chosen_[suit - 1] ? run + 1 : 1;
      arrangements /= static_cast<std::uint32_t>(run);
    }
    return arrangements;
  }

  std::array<std::vector<std::uint16_t>, 6> masks_of_size_;  // each ascending
  std::array<std::uint16_t, 4> chosen_{};
  std::vector<DealClass> classes_;
};

}  // namespace

std::vector<DealClass> EnumerateDealClasses() {
  return ClassEnumerator().Run();
}

}  // namespace vp
