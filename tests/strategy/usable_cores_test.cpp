#include "strategy/usable_cores.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <vector>

namespace vp {
namespace {

// Holds the calling thread to some of the processors it may run on, and
// gives it all of them back at the end.
class HeldToProcessors : public testing::Test {
 protected:
  void SetUp() override {
    CPU_ZERO(&allowed_);
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed_, &allowed_), 0);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
      if (CPU_ISSET(cpu, &allowed_)) cpus_.push_back(cpu);
    }
  }
  void TearDown() override { sched_setaffinity(0, sizeof allowed_, &allowed_); }

  // True when the thread now runs on the first `count` processors it had.
  bool HoldToFirst(std::size_t count) {
    cpu_set_t some;
    CPU_ZERO(&some);
    for (std::size_t i = 0; i < count; ++i) CPU_SET(cpus_[i], &some);
    return sched_setaffinity(0, sizeof some, &some) == 0;
  }

  cpu_set_t allowed_;
  std::vector<int> cpus_;
};

TEST_F(HeldToProcessors, CountsAllItMayRunOn) {
  EXPECT_EQ(UsableCores(), cpus_.size());
}

TEST_F(HeldToProcessors, CountsOnlyThoseItIsHeldTo) {
  if (cpus_.size() < 3) GTEST_SKIP() << "fewer than three processors to choose from";
  ASSERT_TRUE(HoldToFirst(1));
  EXPECT_EQ(UsableCores(), 1u);
  ASSERT_TRUE(HoldToFirst(2));
  EXPECT_EQ(UsableCores(), 2u);
}

}  // namespace
}  // namespace vp
