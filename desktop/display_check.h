#pragma once

#include <string>
#include <string_view>

namespace vp {

// Without a display the video layer falls back to a driver that draws into
// memory; a game nobody can see has not started. Such a driver is accepted
// only when the user asked for it by name (requested is the value of
// SDL_VIDEODRIVER, a name or a comma-separated list, null when unset).
bool IsInvisibleVideoDriver(std::string_view driver);
bool VideoDriverRequested(std::string_view driver, const char* requested);

// Tells the user why no display was found. display and wayland are the values
// of DISPLAY and WAYLAND_DISPLAY, null when unset.
std::string NoDisplayMessage(const char* display, const char* wayland);

}  // namespace vp
