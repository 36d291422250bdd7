#include "strategy/deal_classes.h"

#include <algorithm>
#include <bit>

#include "cards/card_value.h"
#include "strategy/multiset_index.h"

namespace vp {

namespace {

// The sets of suits (bit s for suit s) of each size, ascending, ended by 0.
constexpr auto kSuitsOfCount = [] {
  std::array<std::array<unsigned, 7>, kSuits + 1> sets{};
  std::array<int, kSuits + 1> filled{};
  for (unsigned suits = 1; suits < (1u << kSuits); ++suits) {
    const int count = std::popcount(suits);
    sets[count][filled[count]++] = suits;
  }
  return sets;
}();

// The four suits' sets of ranks are chosen rank by rank, from the King down,
// each rank going to as many suits as the deal has of it. Comparing two sets
// as numbers is comparing them from their highest rank down, so a suit whose
// set has so far been equal to the next one's may not lack a rank that the
// next one takes: then the sets end up in non-increasing order, which picks
// one deal from each class.
class ClassesOfRanks {
 public:
  ClassesOfRanks(const FiveRanks& ranks, std::vector<SuitsOfRanks>& classes) : classes_(classes) {
    for (int i = 0; i < kHandSize; ++i) {
      if (i == 0 || ranks[i] != ranks[i - 1]) first_[distinct_++] = i;
    }
    first_[distinct_] = kHandSize;
  }

  void Run() { Choose(distinct_ - 1, 0b111u); }

 private:
  // Gives the distinct rank at first_[k] and those below it their suits;
  // bit s of `tied` says that suits s and s + 1 hold the same ranks so far.
  void Choose(int k, unsigned tied) {
    if (k < 0) return Record(tied);
    const int first = first_[k];
    const int count = first_[k + 1] - first;
    for (const unsigned suits : kSuitsOfCount[count]) {
      if (suits == 0) break;
      // Each tied pair: the lower suit may not lack the rank the higher takes.
      const unsigned lacks = ~suits & (suits >> 1) & tied;
      if (lacks != 0) continue;
      const unsigned still_tied = tied & ~(suits ^ (suits >> 1));
      int position = first;
      for (int s = 0; s < kSuits; ++s) {
        if ((suits >> s) & 1u) suit_[position++] = static_cast<std::uint8_t>(s);
      }
      Choose(k - 1, still_tied & 0b111u);
    }
  }

  // 4! orders of the four suits, divided by the orders of suits that hold
  // the same ranks (suits without a card included).
  void Record(unsigned tied) {
    std::uint32_t deals = 24;
    int run = 1;
    for (int s = 0; s + 1 < kSuits; ++s) {
      run = ((tied >> s) & 1u) != 0 ? run + 1 : 1;
      deals /= static_cast<std::uint32_t>(run);
    }
    SuitsOfRanks c{suit_, {}, deals};
    for (int i = 0; i < kHandSize; ++i) c.places[suit_[i]] |= static_cast<std::uint8_t>(1u << i);
    classes_.push_back(c);
  }

  std::vector<SuitsOfRanks>& classes_;
  std::array<int, kHandSize + 1> first_{};  // the first place of each distinct rank, then 5
  int distinct_ = 0;
  std::array<std::uint8_t, kHandSize> suit_{};
};

}  // namespace

const std::vector<FiveRanks>& AllFiveRanks() {
  static const std::vector<FiveRanks> all = [] {
    // Placed by number, then closed up over the numbers of five of a rank.
    std::vector<FiveRanks> by_number(Choose(kRanks + kHandSize - 1, kHandSize));
    std::vector<bool> taken(by_number.size());
    ForEachMultiset(kHandSize, [&](const std::uint8_t* ranks) {
      const std::uint32_t number = MultisetIndex(ranks, kHandSize);
      std::copy(ranks, ranks + kHandSize, by_number[number].begin());
      taken[number] = true;
    });
    std::vector<FiveRanks> sets;
    for (std::size_t number = 0; number < by_number.size(); ++number) {
      if (taken[number]) sets.push_back(by_number[number]);
    }
    return sets;
  }();
  return all;
}

namespace {

// Which neighbours in the ascending ranks are equal: bit i for places i and
// i + 1. The classes depend on nothing else.
unsigned ShapeOf(const FiveRanks& ranks) {
  unsigned shape = 0;
  for (int i = 0; i + 1 < kHandSize; ++i) shape |= (ranks[i] == ranks[i + 1] ? 1u : 0u) << i;
  return shape;
}

}  // namespace

const std::vector<SuitsOfRanks>& ClassesOf(const FiveRanks& ranks) {
  static const auto by_shape = [] {
    std::array<std::vector<SuitsOfRanks>, 1u << (kHandSize - 1)> classes;
    for (const FiveRanks& ranks : AllFiveRanks()) {
      auto& of_shape = classes[ShapeOf(ranks)];
      if (of_shape.empty()) ClassesOfRanks(ranks, of_shape).Run();
    }
    return classes;
  }();
  return by_shape[ShapeOf(ranks)];
}

DealClass DealOf(const FiveRanks& ranks, const SuitsOfRanks& suits) {
  DealClass deal;
  for (int i = 0; i < kHandSize; ++i) {
    deal.cards[i] = static_cast<std::uint8_t>(CardValue(ranks[i], suits.suit[i]));
  }
  std::sort(deal.cards.begin(), deal.cards.end());
  deal.deals = suits.deals;
  return deal;
}

std::vector<DealClass> EnumerateDealClasses() {
  std::vector<DealClass> classes;
  classes.reserve(kDealClasses);
  for (const FiveRanks& ranks : AllFiveRanks()) {
    for (const SuitsOfRanks& suits : ClassesOf(ranks)) classes.push_back(DealOf(ranks, suits));
  }
  return classes;
}

}  // namespace vp
