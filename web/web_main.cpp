// The game in a web page: the browser front end plays the table until the
// player stops or is busted. Then the page offers a new game, which starts a
// new module.

#include "frontend/play_table.h"
#include "web/page_events.h"
#include "web/web_backend.h"

int main() {
  vp::WebBackend backend;
  vp::PageEvents events;
  vp::PlayTable(backend, backend, events);
  return 0;
}
