// The game in the tests' page: as the page's own program, with the random
// source scripted from the page and the kernel's own screen and palette
// readable, to compare with what the canvas shows. Only the page built with
// the web-test preset has these; the page a player gets has none.

#include <emscripten.h>

#include <cstdint>

#include "frontend/platform_relay.h"
#include "frontend/play_table.h"
#include "graphics/graph.h"
#include "web/page_events.h"
#include "web/web_backend.h"

namespace {

EM_JS(int, vp_scripted_random, (), { return Module['vpPage'].scriptedRandom(); });

// Each number a test scripted gives itself modulo the range asked for; when
// none is left, the browser's random source takes over.
class ScriptedRandom : public vp::PlatformRelay {
 public:
  using PlatformRelay::PlatformRelay;

  std::uint16_t Random(std::uint16_t n) override {
    const int scripted = vp_scripted_random();
    if (scripted >= 0 && n > 0) return static_cast<std::uint16_t>(scripted % n);
    return Inner().Random(n);
  }
};

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const std::uint8_t* vp_test_screen_indices() {
  return vp::ScreenIndices().data();
}

// 0xRRGGBB of what a palette entry shows.
EMSCRIPTEN_KEEPALIVE std::uint32_t vp_test_palette_rgb(std::uint16_t entry) {
  const vp::Rgb rgb = vp::HardwareRgb(vp::PaletteEntry(entry));
  return (std::uint32_t{rgb.r} << 16) | (std::uint32_t{rgb.g} << 8) | rgb.b;
}
}

int main() {
  vp::WebBackend backend;
  ScriptedRandom random(backend);
  vp::PageEvents events;
  vp::PlayTable(backend, random, events);
  return 0;
}
