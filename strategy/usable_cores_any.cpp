#include <algorithm>
#include <thread>

#include "strategy/usable_cores.h"

namespace vp {

// Where a program cannot be held to some processors (the browser), it may
// use them all.
unsigned UsableCores() {
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace vp
