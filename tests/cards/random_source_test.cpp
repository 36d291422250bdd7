/*
 * Draws many numbers from seeded sources to check that Below(n) stays under n, reaches each value
 * of a small range and repeats its sequence for an equal seed.
 */
#include "platform/random_source.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace vp {
namespace {

TEST(RandomSource, StaysInRange) {
  RandomSource source(42);
  for (std::uint16_t n : {1, 2, 3, 7, 52, 1000, 65535}) {
    for (int i = 0; i < 2000; ++i) {
      ASSERT_LT(source.Below(n), n) << "n = " << n;
    }
  }
}

TEST(RandomSource, EveryValueOfASmallRangeAppears) {
  RandomSource source(7);
  for (std::uint16_t n : {2, 5, 13, 52}) {
    std::set<std::uint16_t> seen;
    // With 200 even draws per value, one given value of 52 stays unseen with a chance near e^-200.
    for (int i = 0; i < 200 * n; ++i) seen.insert(source.Below(n));
    EXPECT_EQ(seen.size(), n) << "n = " << n;
  }
}

TEST(RandomSource, SameSeedSameSequence) {
  RandomSource a(99), b(99), c(100);
  std::vector<std::uint16_t> sa, sb, sc;
  for (int i = 0; i < 50; ++i) {
    sa.push_back(a.Below(52));
    sb.push_back(b.Below(52));
    sc.push_back(c.Below(52));
  }
  EXPECT_EQ(sa, sb);
  EXPECT_NE(sa, sc);
}

}  // namespace
}  // namespace vp
