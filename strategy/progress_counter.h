#pragma once

#include <atomic>
#include <cstdint>

namespace vp {

// Work done so far out of a known total, advanced from any thread.
class ProgressCounter {
 public:
  void SetTotal(std::uint64_t total) { total_.store(total); }
  void Advance(std::uint64_t units) { done_.fetch_add(units, std::memory_order_relaxed); }
  double Fraction() const {
    const std::uint64_t total = total_.load();
    return total == 0 ? 0.0 : static_cast<double>(done_.load()) / static_cast<double>(total);
  }

 private:
  std::atomic<std::uint64_t> done_{0};
  std::atomic<std::uint64_t> total_{0};
};

}  // namespace vp
