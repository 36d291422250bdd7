#pragma once

#include <cstdint>
#include <string>

#include "graphics/graph.h"
#include "platform/platform.h"
#include "platform/random_source.h"
#include "web/canvas_frame.h"

namespace vp {

// The game in a web page: the kernel's screen on the page's canvas, the keys
// the page took, the click through Web Audio, pauses through the browser's
// event loop and a random source seeded from the browser's cryptographic one.
//
// The screen is shown whenever the game waits for a key or pauses, but not
// while a tone is on: the browser paints while the game waits, and painting
// inside a click's few milliseconds would stretch the click. The card a click
// goes with is shown as the pause after it starts, when the click is heard.
class WebBackend : public Platform, public GraphicsDriver {
 public:
  WebBackend() = default;
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;

  // GraphicsDriver
  std::int16_t Open() override;
  std::string Failure() const override { return failure_; }
  void Close() override;

  // Platform
  std::uint8_t ReadKey() override;
  void Sound(std::uint16_t hertz) override;
  void NoSound() override;
  void Delay(std::uint16_t milliseconds) override;
  std::uint16_t Random(std::uint16_t n) override;
  void Randomize() override;

 private:
  void ShowScreenIfChanged();

  std::string failure_;
  bool open_ = false;
  bool sounding_ = false;
  CanvasFrame frame_;
  RandomSource random_;
};

}  // namespace vp
