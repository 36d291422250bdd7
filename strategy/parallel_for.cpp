#include "strategy/parallel_for.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace vp {

void ParallelFor(std::size_t items, unsigned threads,
                 const std::function<void(unsigned worker, std::size_t item)>& body) {
  std::atomic<std::size_t> next{0};
  auto work = [&](unsigned worker) {
    for (std::size_t item; (item = next.fetch_add(1)) < items;) body(worker, item);
  };
  const unsigned count =
      static_cast<unsigned>(std::clamp<std::size_t>(items, 1, std::max(1u, threads)));
  // std::thread and join rather than std::jthread, which not every standard
  // library has (emscripten's has not).
  std::vector<std::thread> helpers;
  for (unsigned worker = 1; worker < count; ++worker) helpers.emplace_back(work, worker);
  work(0);
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace vp
