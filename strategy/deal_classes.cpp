#include "strategy/deal_classes.h"

#include <algorithm>
#include <bit>

#include "cards/card_value.h"

namespace vp {

namespace {

constexpr unsigned kRankSets = 1u << kRanks;
constexpr int kMostCards = 5;

// The sets of up to five ranks by size, each size ascending.
struct RankSetsBySize {
  std::array<std::uint16_t, 2380> sets{};
  std::array<std::uint16_t, kMostCards + 2> first{};  // sets of size k: first[k]..first[k+1]-1
};

constexpr RankSetsBySize kRankSetsBySize = [] {
  RankSetsBySize r;
  std::array<std::uint16_t, kMostCards + 2> next{};
  for (unsigned m = 0; m < kRankSets; ++m) {
    const int size = std::popcount(m);
    if (size <= kMostCards) ++next[size + 1];
  }
  for (int size = 1; size <= kMostCards + 1; ++size) next[size] += next[size - 1];
  r.first = next;
  for (unsigned m = 0; m < kRankSets; ++m) {
    const int size = std::popcount(m);
    if (size <= kMostCards) r.sets[next[size]++] = static_cast<std::uint16_t>(m);
  }
  return r;
}();

// A deal is four sets of ranks, one per suit. Exchanging suits permutes the
// sets, so a class is a multiset of four rank sets: listed here in
// non-increasing order, suit 0 holding the largest.
class ClassEnumerator {
 public:
  explicit ClassEnumerator(std::vector<DealClass>& classes) : classes_(classes) {}

  void Run(std::uint16_t first_suit, int second_suit_size) {
    chosen_[0] = first_suit;
    const int left = kMostCards - std::popcount(first_suit);
    if (second_suit_size <= left) ChooseOfSize(1, second_suit_size, left, first_suit);
  }

 private:
  void Choose(int suit, int left, unsigned bound) {
    for (int size = suit == 3 ? left : 0; size <= left; ++size)
      ChooseOfSize(suit, size, left, bound);
  }

  void ChooseOfSize(int suit, int size, int left, unsigned bound) {
    const auto* begin = kRankSetsBySize.sets.data() + kRankSetsBySize.first[size];
    const auto* end = kRankSetsBySize.sets.data() + kRankSetsBySize.first[size + 1];
    for (const auto* m = begin; m != end && *m <= bound; ++m) {
      chosen_[suit] = *m;
      if (suit == 3) {
        Record();
      } else {
        Choose(suit + 1, left - size, *m);
      }
    }
  }

  void Record() {
    DealClass c;
    int n = 0;
    for (int suit = 0; suit < 4; ++suit) {
      for (unsigned m = chosen_[suit]; m != 0; m &= m - 1) {
        c.cards[n++] = static_cast<std::uint8_t>(CardValue(std::countr_zero(m), suit));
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

  std::array<std::uint16_t, 4> chosen_{};
  std::vector<DealClass>& classes_;
};

// The number of sets of `size` ranks that are at most `bound`.
std::uint32_t SetsAtMost(int size, unsigned bound) {
  const auto* begin = kRankSetsBySize.sets.data() + kRankSetsBySize.first[size];
  const auto* end = kRankSetsBySize.sets.data() + kRankSetsBySize.first[size + 1];
  return static_cast<std::uint32_t>(std::upper_bound(begin, end, bound) - begin);
}

const std::uint16_t* SetsOfSize(int size) {
  return kRankSetsBySize.sets.data() + kRankSetsBySize.first[size];
}

int CountOfSize(int size) {
  return kRankSetsBySize.first[size + 1] - kRankSetsBySize.first[size];
}

// Counts the classes without listing them, by sums over the sets of each
// size in ascending order. With `left` cards for the last two suits and the
// third suit's set at most b, the classes number
//   Two(left, b) = sum over sizes s and sets m of size s up to b of
//                  SetsAtMost(left - s, m),
// a prefix sum over the sets of size s; with `left` cards for the last three
// suits and the second suit's set of size s and at most b,
//   Three(left, s, b) = sum over sets m of size s up to b of Two(left - s, m),
// again a prefix sum. Each prefix is taken once: a few hundred thousand
// steps in place of walking every class.
class ClassCounter {
 public:
  ClassCounter() {
    for (int left = 0; left <= kMostCards; ++left) {
      for (int size = 0; size <= left; ++size) {
        auto& prefix = two_[left][size];
        prefix.assign(CountOfSize(size) + 1, 0);
        for (int i = 0; i < CountOfSize(size); ++i) {
          prefix[i + 1] = prefix[i] + SetsAtMost(left - size, SetsOfSize(size)[i]);
        }
      }
    }
    for (int left = 0; left <= kMostCards; ++left) {
      for (int size = 0; size <= left; ++size) {
        auto& prefix = three_[left][size];
        prefix.assign(CountOfSize(size) + 1, 0);
        for (int i = 0; i < CountOfSize(size); ++i) {
          prefix[i + 1] = prefix[i] + Two(left - size, SetsOfSize(size)[i]);
        }
      }
    }
  }

  std::uint32_t Classes(std::uint16_t first_suit, int second_suit_size) const {
    const int left = kMostCards - std::popcount(first_suit);
    if (second_suit_size > left) return 0;
    return three_[left][second_suit_size][SetsAtMost(second_suit_size, first_suit)];
  }

 private:
  std::uint32_t Two(int left, unsigned bound) const {
    std::uint32_t count = 0;
    for (int size = 0; size <= left; ++size) count += two_[left][size][SetsAtMost(size, bound)];
    return count;
  }

  using Prefixes =
      std::array<std::array<std::vector<std::uint32_t>, kMostCards + 1>, kMostCards + 1>;
  Prefixes two_;
  Prefixes three_;
};

// Every share in the order EnumerateDealClasses lists their classes.
template <typename Visit>
void ForEachShareInOrder(Visit visit) {
  for (const std::uint16_t first : kRankSetsBySize.sets) {
    for (int second = 0; second <= kMostCards - std::popcount(first); ++second) {
      visit(DealClassShare{first, static_cast<std::uint8_t>(second), 0});
    }
  }
}

}  // namespace

const std::vector<DealClassShare>& DealClassShares() {
  static const std::vector<DealClassShare> shares = [] {
    const ClassCounter counter;
    std::vector<DealClassShare> all;
    ForEachShareInOrder([&](DealClassShare share) {
      share.classes = counter.Classes(share.first_suit, share.second_suit_size);
      if (share.classes != 0) all.push_back(share);
    });
    std::stable_sort(all.begin(), all.end(), [](const DealClassShare& a, const DealClassShare& b) {
      return a.classes > b.classes;
    });
    return all;
  }();
  return shares;
}

void AppendDealClasses(const DealClassShare& share, std::vector<DealClass>& classes) {
  ClassEnumerator(classes).Run(share.first_suit, share.second_suit_size);
}

std::vector<DealClass> EnumerateDealClasses() {
  std::vector<DealClass> classes;
  classes.reserve(kDealClasses);
  ForEachShareInOrder([&](const DealClassShare& share) { AppendDealClasses(share, classes); });
  return classes;
}

}  // namespace vp
