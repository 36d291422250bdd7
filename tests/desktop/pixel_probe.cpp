// Prints the colour of the X screen at each point given, one "RRGGBB" a line,
// read straight from the server: picture tools refuse screens this wide.
//
//   pixel_probe X,Y [X,Y ...]

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <memory>

namespace {

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

struct ImageDestroyer {
  void operator()(XImage* image) const { XDestroyImage(image); }
};

bool PrintPixel(Display* display, int x, int y) {
  const std::unique_ptr<XImage, ImageDestroyer> image(
      XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap));
  if (!image) {
    return false;
  }
  std::printf("%06lx\n", XGetPixel(image.get(), 0, 0) & 0xFFFFFFul);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  if (!display || argc < 2) {
    std::fprintf(stderr, "usage: pixel_probe X,Y [X,Y ...] (with DISPLAY set)\n");
    return 2;
  }
  for (int i = 1; i < argc; ++i) {
    int x = 0;
    int y = 0;
    if (std::sscanf(argv[i], "%d,%d", &x, &y) != 2 || !PrintPixel(display.get(), x, y)) {
      std::fprintf(stderr, "pixel_probe: cannot read %s\n", argv[i]);
      return 1;
    }
  }
  return 0;
}
