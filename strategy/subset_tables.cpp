#include "strategy/subset_tables.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "strategy/binomial.h"
#include "strategy/fast_hand.h"
#include "strategy/parallel_for.h"

namespace vp {

namespace {

constexpr std::uint32_t kChunk = 4096;

std::size_t ChunksOf(std::uint64_t items) {
  return static_cast<std::size_t>((items + kChunk - 1) / kChunk);
}

// Calls visit(index, cards) for the sets of `size` cards with indices
// begin..end-1, in order.
template <typename Visit>
void ForEachSet(int size, std::uint32_t begin, std::uint32_t end, Visit visit) {
  std::array<std::uint8_t, 5> cards{};
  ColexCards(begin, size, cards.data());
  for (std::uint32_t index = begin; index < end; ++index) {
    visit(index, cards.data());
    NextColexSet(cards.data(), size);
  }
}

bool Contains(const std::uint8_t* cards, int size, int x) {
  return std::find(cards, cards + size, x) != cards + size;
}

}  // namespace

std::uint64_t SubsetTables::BuildUnits() {
  return Choose(kDeckSize, 5) + Choose(kDeckSize, 4);
}

SubsetTables SubsetTables::Build(unsigned threads, ProgressCounter* progress) {
  SubsetTables tables;
  tables.FillHandCategories(threads, progress);
  tables.FillFourCardSets(threads, progress);
  for (int size = 3; size >= 0; --size) tables.FillSmallerSets(size);
  return tables;
}

void SubsetTables::FillHandCategories(unsigned threads, ProgressCounter* progress) {
  const auto hands = static_cast<std::uint32_t>(Choose(kDeckSize, 5));
  category_of_hand_.resize(hands);
  ParallelFor(ChunksOf(hands), threads, [&](unsigned, std::size_t chunk) {
    const auto begin = static_cast<std::uint32_t>(chunk * kChunk);
    const std::uint32_t end = std::min(hands, begin + kChunk);
    ForEachSet(5, begin, end, [&](std::uint32_t index, const std::uint8_t* cards) {
      category_of_hand_[index] = FastCategory(cards);
    });
    if (progress != nullptr) progress->Advance(end - begin);
  });
}

void SubsetTables::FillFourCardSets(unsigned threads, ProgressCounter* progress) {
  const auto sets = static_cast<std::uint32_t>(Choose(kDeckSize, 4));
  containing_[4].assign(sets, Counts32{});
  ParallelFor(ChunksOf(sets), threads, [&](unsigned, std::size_t chunk) {
    const auto begin = static_cast<std::uint32_t>(chunk * kChunk);
    const std::uint32_t end = std::min(sets, begin + kChunk);
    ForEachSet(4, begin, end, [&](std::uint32_t index, const std::uint8_t* cards) {
      Counts32& counts = containing_[4][index];
      for (int x = 0; x < kDeckSize; ++x) {
        if (!Contains(cards, 4, x)) ++counts[category_of_hand_[ColexIndexWith(cards, 4, x)]];
      }
    });
    if (progress != nullptr) progress->Advance(end - begin);
  });
}

// Each hand that contains a set of k cards contains 5 - k of its sets of
// k + 1 cards, so summing over the sets one card larger counts it 5 - k times.
void SubsetTables::FillSmallerSets(int size) {
  const auto sets = static_cast<std::uint32_t>(Choose(kDeckSize, size));
  containing_[size].assign(sets, Counts32{});
  ForEachSet(size, 0, sets, [&](std::uint32_t index, const std::uint8_t* cards) {
    std::array<std::uint64_t, 10> sum{};
    for (int x = 0; x < kDeckSize; ++x) {
      if (Contains(cards, size, x)) continue;
      const Counts32& larger = containing_[size + 1][ColexIndexWith(cards, size, x)];
      for (int c = 0; c < kCategories; ++c) sum[c] += larger[c];
    }
    for (int c = 0; c < kCategories; ++c) {
      containing_[size][index][c] = static_cast<std::uint32_t>(sum[c] / (5 - size));
    }
  });
}

std::array<std::uint32_t, 32> SubsetIndices(const std::uint8_t* ascending) {
  std::array<std::uint32_t, 32> indices{};
  for (unsigned subset = 1; subset < 32; ++subset) {
    std::uint64_t index = 0;
    int j = 0;
    for (int i = 0; i < 5; ++i) {
      if ((subset >> i) & 1u) index += kBinomial[ascending[i]][++j];
    }
    indices[subset] = static_cast<std::uint32_t>(index);
  }
  return indices;
}

std::array<CategoryCounts, kHolds> SubsetTables::CountDrawsForEveryHold(
    const DealtCards& hand) const {
  std::array<int, 5> order{};
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return hand[a] < hand[b]; });
  std::array<std::uint8_t, 5> ascending{};
  for (int i = 0; i < 5; ++i) ascending[i] = hand[order[i]];
  const auto indices = SubsetIndices(ascending.data());

  // Signed sums over the supersets within the hand: hands holding subset S
  // and no other dealt card.
  std::array<std::array<std::int64_t, 10>, 32> exact{};
  for (unsigned subset = 0; subset < 31; ++subset) {
    const Counts32& c = HandsContaining(std::popcount(subset), indices[subset]);
    for (int k = 0; k < kCategories; ++k) exact[subset][k] = c[k];
  }
  exact[31][HandCategory(indices[31])] = 1;
  for (unsigned bit = 1; bit < 32; bit <<= 1) {
    for (unsigned subset = 0; subset < 32; ++subset) {
      if ((subset & bit) != 0) continue;
      for (int k = 0; k < kCategories; ++k) exact[subset][k] -= exact[subset | bit][k];
    }
  }

  std::array<CategoryCounts, kHolds> by_hold{};
  for (unsigned subset = 0; subset < 32; ++subset) {
    unsigned hold = 0;
    for (int i = 0; i < 5; ++i) {
      if ((subset >> i) & 1u) hold |= 1u << order[i];
    }
    for (int k = 0; k < kCategories; ++k) {
      by_hold[hold][k] = static_cast<std::uint64_t>(exact[subset][k]);
    }
  }
  return by_hold;
}

}  // namespace vp
