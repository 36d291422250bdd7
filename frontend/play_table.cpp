#include "frontend/play_table.h"

#include "frontend/key_watch.h"
#include "frontend/reporting_table.h"

namespace vp {

namespace {

constexpr std::uint8_t TableBlue = 1;

bool Again = false;

}  // namespace

void PlayTable(GraphicsDriver& driver, Platform& platform, TableListener& listener) {
  KeyWatch keys(platform);
  PlatformScope scope(keys);
  {
    // The table lives until play ends; it goes before the platform does.
    ReportingTable V(TableBlue, driver, listener);
    keys.Tell(&V);
    V.Display();
    do {
      V.Play(Again);
    } while (Again);
    keys.Tell(nullptr);
  }
  listener.Ended();
}

}  // namespace vp
