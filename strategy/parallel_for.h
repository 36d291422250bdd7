#pragma once

#include <cstddef>
#include <functional>

namespace vp {

// Runs body(worker, item) for every item 0..items-1 on `threads` threads
// (worker 0..threads-1); each thread takes the next item as it finishes one,
// so the items should be given largest first.
void ParallelFor(std::size_t items, unsigned threads,
                 const std::function<void(unsigned worker, std::size_t item)>& body);

}  // namespace vp
