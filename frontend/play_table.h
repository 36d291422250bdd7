#pragma once

#include "frontend/table_listener.h"
#include "graphics/graph.h"
#include "platform/platform.h"

namespace vp {

// The program, for every front end: one table in blue on the given screen,
// painted once, and hands played one after another until the player presses
// Esc at the betting prompt or is busted; then the listener is told that
// play ended. The platform is installed for as long as play lasts. A
// QuitRequested from the platform passes through, after the table is gone.
void PlayTable(GraphicsDriver& driver, Platform& platform, TableListener& listener);

}  // namespace vp
