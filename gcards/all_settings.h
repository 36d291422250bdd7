#pragma once

// Used only inside the card graphics: every drawing setting a card operation
// may change, read before it draws and set back before it returns, so that
// painting a card never disturbs the caller's drawing state.

#include <cstdint>

#include "graphics/graph.h"

namespace vp {

struct AllSettings {
  FillSettingsType Fi;
  FillPatternType Fp;  // read only when Fi.Pattern is UserFill
  std::uint16_t Co;
  TextSettingsType Ts;
  LineSettingsType Li;
};

void SaveSettings(AllSettings& s);
void RestoreSettings(const AllSettings& s);

}  // namespace vp
