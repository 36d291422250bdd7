#include "tests/gcards/deletion_log.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace vp::test {
namespace {

// Filled from inside operator delete, so it must not allocate itself: a fixed
// store, copied out when the log closes.
constexpr std::size_t Capacity = 4096;
std::array<const void*, Capacity> recorded;
std::size_t count = 0;
bool open = false;
std::vector<const void*> deleted;

void Record(const void* p) {
  if (open && p != nullptr && count < Capacity) recorded[count++] = p;
}

}  // namespace

DeletionLog::DeletionLog() {
  count = 0;
  deleted.clear();
  deleted.reserve(Capacity);
  open = true;
}

DeletionLog::~DeletionLog() {
  open = false;
}

const std::vector<const void*>& DeletionLog::Deleted() const {
  const bool was_open = open;
  open = false;
  deleted.assign(recorded.begin(), recorded.begin() + static_cast<std::ptrdiff_t>(count));
  open = was_open;
  return deleted;
}

}  // namespace vp::test

void* operator new(std::size_t size) {
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
  vp::test::Record(p);
  std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
  vp::test::Record(p);
  std::free(p);
}
