// The program in a web page: one table, painted once, and hands played one
// after another until the player presses Esc at the betting prompt or is
// busted. Then the page offers a new game, which starts a new module.

#include "platform/platform.h"
#include "platform/web/coach_bridge.h"
#include "platform/web/page_bridge.h"
#include "platform/web/web_backend.h"
#include "table/vistable.h"

namespace {

bool Again = false;

}  // namespace

int main() {
  vp::WebBackend backend;
  vp::PlatformScope platform(backend);
  {
    // The table lives until play ends; it goes before the backend does.
    vp::Vistable V(1, backend);
    V.InstallObserver(&vp::TheCoachBridge());
    V.Display();
    do {
      V.Play(Again);
    } while (Again);
  }
  vp::page::Ended();
  return 0;
}
