#include "table/stake_text.h"

#include <cstdio>

namespace vp {

std::string StakeText(std::int32_t quarters) {
  // Quarters are exact in cents, so the text is built from whole numbers.
  const std::int64_t q = quarters;
  const std::int64_t magnitude = q < 0 ? -q : q;
  char text[32];
  std::snprintf(text, sizeof text, "%s%lld.%02lld", q < 0 ? "-" : "",
                static_cast<long long>(magnitude / 4), static_cast<long long>(magnitude % 4 * 25));
  return text;
}

}  // namespace vp
