/*
 * Asks the X server directly about an SDL window. Both queries start with HandlesOf, and without X
 * handles they end early with false or nothing.
 */
#include "desktop/x11_window.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace vp {

namespace {

struct XHandles {
  Display* display = nullptr;
  Window window = 0;
};

// The display stays SDL's own connection, so callers must not close it.
std::optional<XHandles> HandlesOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL needs the caller's version in the struct before it will fill in the rest.
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_X11 || info.info.x11.display == nullptr) {
    return std::nullopt;
  }
  return XHandles{info.info.x11.display, info.info.x11.window};
}

}  // namespace

bool OnXWithoutWindowManager(SDL_Window* window) {
  const auto x = HandlesOf(window);
  if (!x) {
    return false;
  }
  // A window manager that can do full screen names its own window on the root.
  const Atom check = XInternAtom(x->display, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long left = 0;
  // Starts null so that the free below is skipped when the call hands back no data.
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(x->display, DefaultRootWindow(x->display), check, 0, 1,
                                        False, XA_WINDOW, &type, &format, &items, &left, &data);
  // A missing property still returns Success, with type None and no items, so the status alone
  // proves nothing.
  const bool managed = status == Success && type == XA_WINDOW && format == 32 && items == 1;
  if (data != nullptr) {
    // Xlib allocates the property data and leaves the caller to free it.
    XFree(data);
  }
  return !managed;
}

std::optional<PixelSize> XWindowSize(SDL_Window* window) {
  const auto x = HandlesOf(window);
  if (!x) {
    return std::nullopt;
  }
  Window root = 0;
  int left = 0;
  int top = 0;
  unsigned int width = 0;
  unsigned int height = 0;
  unsigned int border = 0;
  unsigned int depth = 0;
  // Zero means failure here, unlike XGetWindowProperty, where Success is zero.
  if (XGetGeometry(x->display, x->window, &root, &left, &top, &width, &height, &border, &depth) ==
      0) {
    return std::nullopt;
  }
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace vp
