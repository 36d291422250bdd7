// The game in a window: the desktop front end plays the table until the
// player stops, is busted, or closes the window.

#include "desktop/sdl_backend.h"
#include "frontend/play_table.h"
#include "frontend/table_moment.h"

int main() {
  vp::SdlBackend backend;
  vp::TableMoment moment;
  backend.FollowTable(moment);
  try {
    vp::PlayTable(backend, backend, moment);
  } catch (const vp::QuitRequested&) {
    // The window was closed or Ctrl+C pressed: the table is already gone.
  }
  return 0;
}
