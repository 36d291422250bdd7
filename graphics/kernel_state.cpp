/*
 * Keeps the kernel's single state in a function-local static, built on first use.
 */
#include "graphics/kernel_state.h"

namespace vp {

KernelState& Kernel() {
  static KernelState state;
  return state;
}

// A later failure replaces an earlier unread one.
void ReportResult(std::int16_t code) {
  if (code != grOk) Kernel().result = code;
}

bool Started() {
  if (Kernel().active) return true;
  ReportResult(grNotStarted);
  return false;
}

}  // namespace vp
