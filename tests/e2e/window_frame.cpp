// Tells where a top-level window lies on the screen together with the frame
// the window manager drew round it.
//
//   window_frame WINDOW_ID   prints "X Y W H" of window and frame together,
//                            "screen W H" and "frame LEFT RIGHT TOP BOTTOM";
//                            exit code 1 while the window manager has not
//                            said how large its frame is
//   window_frame --wm        exit code 0 once a window manager runs and
//                            frames the windows mapped on the screen

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The values of a 32-bit property, none when the window has no such property.
std::vector<long> Property(Display* display, Window window, const char* name, Atom type) {
  Atom actual = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  std::vector<long> values;
  const Atom atom = XInternAtom(display, name, False);
  if (XGetWindowProperty(display, window, atom, 0, 16, False, type, &actual, &format, &count, &left,
                         &data) == Success &&
      actual == type && format == 32) {
    const long* longs = reinterpret_cast<const long*>(data);
    values.assign(longs, longs + count);
  }
  if (data != nullptr) XFree(data);
  return values;
}

bool WindowManagerRuns(Display* display) {
  return Property(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW)
             .size() == 1;
}

// A window manager that has said it runs may still be starting up, and a
// window mapped then may never be shown. It is ready once a window of ours,
// mapped, is on the screen with a frame round it.
bool WindowManagerFramesWindows(Display* display) {
  const Window probe =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 16, 16, 0, 0, 0);
  XMapWindow(display, probe);
  XSync(display, False);
  bool framed = false;
  for (int tries = 0; tries < 40 && !framed; ++tries) {
    XWindowAttributes attributes{};
    framed = XGetWindowAttributes(display, probe, &attributes) != 0 &&
             attributes.map_state == IsViewable &&
             Property(display, probe, "_NET_FRAME_EXTENTS", XA_CARDINAL).size() == 4;
    if (!framed) usleep(50'000);
  }
  XDestroyWindow(display, probe);
  XSync(display, False);
  return framed;
}

int PrintFrame(Display* display, Window window) {
  const std::vector<long> extents = Property(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
  XWindowAttributes attributes{};
  if (extents.size() != 4 || XGetWindowAttributes(display, window, &attributes) == 0) {
    std::puts("no frame yet");
    return 1;
  }
  int x = 0;
  int y = 0;
  Window child = 0;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
  const long left = extents[0], right = extents[1], top = extents[2], bottom = extents[3];
  std::printf("%ld %ld %ld %ld\n", x - left, y - top, attributes.width + left + right,
              attributes.height + top + bottom);
  std::printf("screen %d %d\n", DisplayWidth(display, DefaultScreen(display)),
              DisplayHeight(display, DefaultScreen(display)));
  std::printf("frame %ld %ld %ld %ld\n", left, right, top, bottom);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: window_frame WINDOW_ID | --wm\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("window_frame: cannot open the display\n", stderr);
    return 2;
  }
  const int status =
      std::strcmp(argv[1], "--wm") == 0
          ? (WindowManagerRuns(display) && WindowManagerFramesWindows(display) ? 0 : 1)
          : PrintFrame(display, std::strtoul(argv[1], nullptr, 0));
  XCloseDisplay(display);
  return status;
}
