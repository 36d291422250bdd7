/*
 * Judges whether a video driver shows a picture, whether the user named it, and how to word the
 * lack of a display. Driver names are matched whole and without regard to case, with the spaces
 * around list entries dropped.
 */
#include "desktop/display_check.h"

#include <algorithm>
#include <cctype>

namespace vp {

namespace {

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The cast matters: std::tolower and std::isspace are undefined for negative values
           // other than EOF.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trimmed(std::string_view name) {
  while (!name.empty() && std::isspace(static_cast<unsigned char>(name.front()))) {
    name.remove_prefix(1);
  }
  while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) {
    name.remove_suffix(1);
  }
  return name;
}

// An empty variable counts as unset, like a null one.
bool Set(const char* value) {
  return value != nullptr && *value != '\0';
}

}  // namespace

bool IsInvisibleVideoDriver(std::string_view driver) {
  return SameName(driver, "offscreen") || SameName(driver, "dummy") || SameName(driver, "evdev");
}

bool VideoDriverRequested(std::string_view driver, const char* requested) {
  if (requested == nullptr) {
    return false;
  }
  std::string_view list = requested;
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    // Without a comma, find gives npos and substr takes the whole rest, so the last entry needs no
    // case of its own. For "x11, Offscreen" the second pass compares "Offscreen" with the driver.
    if (SameName(Trimmed(list.substr(0, comma)), driver)) {
      return true;
    }
    if (comma == std::string_view::npos) {
      break;
    }
    // Drops the entry and its comma; after a trailing comma the list is empty and the loop ends.
    list.remove_prefix(comma + 1);
  }
  return false;
}

std::string NoDisplayMessage(const char* display, const char* wayland) {
  std::string message = "no display found: ";
  if (Set(display)) {
    message += "the X display \"" + std::string(display) + "\" cannot be opened";
  } else {
    message += "DISPLAY is not set";
  }
  if (Set(wayland)) {
    message += " and the Wayland display \"" + std::string(wayland) + "\" cannot be reached";
  } else {
    message += " and no Wayland display is running";
  }
  return message;
}

}  // namespace vp
