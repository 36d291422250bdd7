#pragma once

#include <SDL.h>

#include <optional>

#include "desktop/view_geometry.h"

namespace vp {

// What the X server itself says about a window, beyond what the video layer
// believes. Both answer nothing useful for a window that is not on X.

// True when no window manager runs on the window's X server. Nobody there
// answers a request for full screen: the window keeps the size it has while
// the video layer believes it covers the screen.
bool OnXWithoutWindowManager(SDL_Window* window);

// The size the X server gives the window; nothing when it is not an X window.
std::optional<PixelSize> XWindowSize(SDL_Window* window);

}  // namespace vp
