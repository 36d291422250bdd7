/*
 * Keeps the pointer to the platform in use; nested PlatformScope objects work as a stack and must
 * end in reverse order of creation.
 */
#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>

namespace vp {

namespace {
Platform* installed = nullptr;
}

Platform& ThePlatform() {
  if (installed == nullptr) {
    std::fputs("videopoker: no platform installed\n", stderr);
    std::abort();
  }
  return *installed;
}

PlatformScope::PlatformScope(Platform& platform) : previous_(installed) {
  installed = &platform;
}

PlatformScope::~PlatformScope() {
  installed = previous_;
}

}  // namespace vp
