// The program: one table, painted once, and hands played one after another
// until the player presses Esc at the betting prompt or is busted.

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "table/vistable.h"

namespace {

bool Again = false;

}  // namespace

int main() {
  vp::SdlBackend backend;
  vp::PlatformScope platform(backend);
  try {
    // The table lives until play ends; it goes before the window does.
    vp::Vistable V(1, backend);
    V.Display();
    do {
      V.Play(Again);
    } while (Again);
  } catch (const vp::QuitRequested&) {
    // The window was closed or Ctrl+C pressed: the table is already gone.
  }
  return 0;
}
