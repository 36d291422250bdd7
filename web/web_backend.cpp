/*
 * Runs the game's screen, keys, sound, pauses and random numbers on the page, sending a new
 * picture only at moments when the game is about to wait, or closes.
 */
#include "web/web_backend.h"

#include "web/page_bridge.h"

namespace vp {

std::int16_t WebBackend::Open() {
  failure_.clear();
  if (!page::OpenCanvas()) {
    failure_ = "this browser cannot draw on a canvas";
    return grDriverFailed;
  }
  open_ = true;
  // Makes the first picture after opening go out even if the screen equals the last one shown.
  frame_.Forget();
  return grOk;
}

// The last picture stays on the page, with the page's word that the game is over.
void WebBackend::Close() {
  // The last picture must go out before open_ is cleared, since ShowScreenIfChanged does nothing
  // once it is false.
  if (open_) {
    ShowScreenIfChanged();
  }
  open_ = false;
}

void WebBackend::ShowScreenIfChanged() {
  if (open_ && frame_.Update()) {
    page::ShowFrame(frame_.Rgba());
  }
}

std::uint8_t WebBackend::ReadKey() {
  // A key already typed is returned without drawing.
  const int typed = page::TakeKey();
  if (typed >= 0) {
    return static_cast<std::uint8_t>(typed);
  }
  ShowScreenIfChanged();
  return page::WaitForKey();
}

void WebBackend::Delay(std::uint16_t milliseconds) {
  if (!sounding_) {
    ShowScreenIfChanged();
  }
  page::Sleep(milliseconds);
}

void WebBackend::Sound(std::uint16_t hertz) {
  page::ToneOn(hertz);
  sounding_ = true;
}

void WebBackend::NoSound() {
  page::ToneOff();
  sounding_ = false;
}

std::uint16_t WebBackend::Random(std::uint16_t n) {
  return random_.Below(n);
}

void WebBackend::Randomize() {
  random_.Seed(page::CryptoSeed());
}

}  // namespace vp
