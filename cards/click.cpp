#include "cards/click.h"

#include "platform/platform.h"

namespace vp {

void Click() {
  Platform& platform = ThePlatform();
  platform.Sound(4000);
  try {
    platform.Delay(10);
  } catch (...) {
    // A game closed during the click must not leave the speaker sounding.
    platform.NoSound();
    throw;
  }
  platform.NoSound();
}

}  // namespace vp
