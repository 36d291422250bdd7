// Opens the real window through the kernel, draws a test picture and shows
// it. Without arguments it prints each key code read and ends on Esc; with
// --auto it shows the picture for a second and ends; with --delays it also
// prints how long pauses really took.

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "desktop/sdl_backend.h"
#include "graphics/graph.h"
#include "graphics/stroke_font.h"
#include "platform/platform.h"

namespace {

bool StartGraphics(vp::SdlBackend& backend) {
  if (vp::RegisterDriver(backend) < 0 || vp::RegisterFont(vp::TriplexStrokes()) < 0 ||
      vp::RegisterFont(vp::SmallStrokes()) < 0 || vp::RegisterFont(vp::SansSerifStrokes()) < 0) {
    std::fprintf(stderr, "sdlcheck: cannot register the driver or the fonts\n");
    return false;
  }
  std::int16_t driver = vp::EGA;
  std::int16_t mode = vp::EGAHi;
  vp::InitGraph(driver, mode, "");
  const std::int16_t result = vp::GraphResult();
  if (result != vp::grOk) {
    std::fprintf(stderr, "sdlcheck: %s\n", vp::GraphErrorMsg(result).c_str());
    return false;
  }
  return true;
}

// A frame, a card-sized square with a one-pixel grid, bars in all colours and
// a line of text in each font: thin lines show any blur or uneven rows.
void DrawTestPicture() {
  vp::SetBkColor(1);
  vp::SetPalette(6, 0);
  vp::SetColor(15);
  vp::Rectangle(0, 0, 639, 349);
  vp::Rectangle(2, 2, 637, 347);
  for (int entry = 0; entry < vp::PaletteSize; ++entry) {
    const auto x = static_cast<std::int16_t>(20 + entry * 30);
    vp::SetFillStyle(vp::SolidFill, static_cast<std::uint16_t>(entry));
    vp::Bar(x, 20, static_cast<std::int16_t>(x + 24), 60);
  }
  vp::SetFillStyle(vp::SolidFill, 15);
  vp::Bar(30, 120, 130, 220);
  vp::SetColor(6);
  for (std::int16_t i = 30; i <= 130; i += 4) {
    vp::Line(i, 120, i, 220);
    vp::Line(30, static_cast<std::int16_t>(i + 90), 130, static_cast<std::int16_t>(i + 90));
  }
  vp::SetColor(12);
  vp::Line(160, 120, 300, 220);
  vp::Line(160, 220, 300, 120);
  vp::SetColor(15);
  vp::SetTextJustify(vp::LeftText, vp::TopText);
  vp::SetTextStyle(vp::TriplexFont, vp::HorizDir, 4);
  vp::OutTextXY(330, 110, "VIDEO POKER");
  vp::SetTextStyle(vp::SansSerifFont, vp::HorizDir, 2);
  vp::OutTextXY(330, 180, "Press Esc to end");
  vp::SetTextStyle(vp::SmallFont, vp::HorizDir, 4);
  vp::OutTextXY(330, 230, "Small 1234567890 $10.00");
}

void MeasureDelays(vp::Platform& platform) {
  using Clock = std::chrono::steady_clock;
  for (std::uint16_t ms : {1, 10, 10, 200, 200}) {
    const auto start = Clock::now();
    platform.Delay(ms);
    const double took = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("delay %u ms took %.3f ms\n", ms, took);
  }
  std::fflush(stdout);
}

void Click(vp::Platform& platform) {
  platform.Sound(4000);
  platform.Delay(10);
  platform.NoSound();
}

int Run(vp::SdlBackend& backend, bool automatic, bool delays) {
  DrawTestPicture();
  if (delays) {
    MeasureDelays(backend);
  }
  for (int i = 0; i < 5; ++i) {
    Click(backend);
    backend.Delay(200);
  }
  if (automatic) {
    backend.Delay(1000);
    return 0;
  }
  for (;;) {
    const std::uint8_t code = backend.ReadKey();
    std::printf("key %u\n", code);
    std::fflush(stdout);
    if (code == 27) {
      return 0;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool automatic = false;
  bool delays = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--auto") == 0) {
      automatic = true;
    } else if (std::strcmp(argv[i], "--delays") == 0) {
      delays = true;
    } else {
      std::fprintf(stderr, "usage: sdlcheck [--auto] [--delays]\n");
      return 2;
    }
  }
  vp::SdlBackend backend;
  vp::PlatformScope scope(backend);
  backend.Randomize();
  if (!StartGraphics(backend)) {
    return 1;
  }
  int code = 0;
  try {
    code = Run(backend, automatic, delays);
  } catch (const vp::QuitRequested&) {
    std::printf("quit\n");
  }
  vp::CloseGraph();
  return code;
}
