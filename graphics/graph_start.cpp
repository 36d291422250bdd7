/*
 * Switches graphics mode on and off and keeps the result code that callers poll. Registration only
 * stores pointers in the shared kernel state, so a driver must be registered before InitGraph,
 * which opens it, clears the screen and only then marks graphics active. Registered drivers and
 * fonts survive both CloseGraph and a new InitGraph.
 */
#include <string>
#include <utility>

#include "graphics/graph.h"
#include "graphics/kernel_state.h"
#include "graphics/stroke_font.h"

namespace vp {
namespace {

void CloseOpenDriver() {
  KernelState& k = Kernel();
  if (k.open_driver != nullptr) k.open_driver->Close();
  k.open_driver = nullptr;
  k.active = false;
}

void ResetScreenAndSettings() {
  KernelState& k = Kernel();
  k.screen.fill(0);
  k.palette = StandardPalette;
  k.draw = DrawState{};
}

std::int16_t OpenRegisteredDriver() {
  KernelState& k = Kernel();
  if (k.registered_driver == nullptr) return grNoDriver;
  if (k.registered_driver->Open() != grOk) {
    // The reason is copied now, so GraphErrorMsg can still give it later without asking the
    // driver.
    k.driver_failure = k.registered_driver->Failure();
    return grDriverFailed;
  }
  k.open_driver = k.registered_driver;
  return grOk;
}

}  // namespace

std::int16_t RegisterDriver(GraphicsDriver& driver) {
  Kernel().registered_driver = &driver;
  return grOk;
}

// The font's own number is its slot in the table, so a second font with the same number replaces
// the first.
std::int16_t RegisterFont(const StrokeFont& font) {
  if (font.Number() < 1 || font.Number() >= NumFonts || !font.Valid()) {
    ReportResult(grBadFont);
    return grBadFont;
  }
  Kernel().fonts[font.Number()] = &font;
  return static_cast<std::int16_t>(font.Number());
}

void InitGraph(std::int16_t& driver, std::int16_t& mode, std::string_view path) {
  KernelState& k = Kernel();
  // This comes before the checks, so even a refused call leaves graphics off.
  CloseOpenDriver();
  if (driver != EGA || mode != EGAHi || !path.empty()) {
    k.result = grBadMode;
    return;
  }
  // Written directly, not through ReportResult, so that success also clears an older failure.
  k.result = OpenRegisteredDriver();
  if (k.result != grOk) return;
  ResetScreenAndSettings();
  k.active = true;
}

std::int16_t GraphResult() {
  return std::exchange(Kernel().result, grOk);
}

std::string GraphErrorMsg(std::int16_t code) {
  switch (code) {
    case grOk:
      return "No error";
    case grNotStarted:
      return "Graphics mode is not on";
    case grNoDriver:
      return "No graphics driver registered";
    case grDriverFailed: {
      const std::string& why = Kernel().driver_failure;
      return why.empty() ? "Graphics driver could not start"
                         : "Graphics driver could not start: " + why;
    }
    case grBadMode:
      return "Invalid graphics driver, mode or driver path";
    case grBadFont:
      return "Font not registered or not valid";
    case grBadParameter:
      return "Invalid parameter";
    default:
      return "Unknown graphics error " + std::to_string(code);
  }
}

void CloseGraph() {
  if (!Started()) return;
  CloseOpenDriver();
}

bool GraphActive() {
  return Kernel().active;
}

}  // namespace vp
