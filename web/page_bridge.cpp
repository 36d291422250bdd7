/*
 * Carries the game's calls over to the vpPage object and its answers back. The two calls that
 * await a promise suspend the C++ code until the page resolves it; the others return at once.
 */
#include "web/page_bridge.h"

#include <emscripten.h>

#include <array>
#include <utility>

namespace {

// clang-format off
EM_JS(int, vp_open_canvas, (), { return Module['vpPage'].openCanvas() ? 1 : 0; });
EM_JS(int, vp_take_key, (), { return Module['vpPage'].takeKey(); });
EM_ASYNC_JS(int, vp_wait_for_key, (), { return await Module['vpPage'].waitForKey(); });
// The page gets a view of the module's memory, not a copy, so rgba must point to at least 896000
// bytes.
EM_JS(void, vp_show_frame, (const std::uint8_t* rgba), {
  Module['vpPage'].showFrame(HEAPU8.subarray(rgba, rgba + 640 * 350 * 4));
});
EM_JS(void, vp_tone_on, (int hertz), { Module['vpPage'].toneOn(hertz); });
EM_JS(void, vp_tone_off, (), { Module['vpPage'].toneOff(); });
// The pointer is a byte address while HEAPU32 counts four-byte words, hence the shift: address
// 4096 is index 1024.
EM_JS(void, vp_fill_crypto, (std::uint32_t* words, int count), {
  crypto.getRandomValues(HEAPU32.subarray(words >> 2, (words >> 2) + count));
});
EM_ASYNC_JS(void, vp_pause, (int milliseconds), { await Module['vpPage'].pause(milliseconds); });
EM_JS(void, vp_table_event, (const char* json), { Module['vpPage'].tableEvent(UTF8ToString(json)); });
// clang-format on

}  // namespace

namespace vp::page {

bool OpenCanvas() {
  return vp_open_canvas() != 0;
}

int TakeKey() {
  return vp_take_key();
}

std::uint8_t WaitForKey() {
  return static_cast<std::uint8_t>(vp_wait_for_key());
}

void ShowFrame(const std::uint8_t* rgba) {
  vp_show_frame(rgba);
}

void ToneOn(std::uint16_t hertz) {
  vp_tone_on(hertz);
}

void ToneOff() {
  vp_tone_off();
}

void Sleep(std::uint16_t milliseconds) {
  vp_pause(milliseconds);
}

std::uint64_t CryptoSeed() {
  std::array<std::uint32_t, 2> words{};
  vp_fill_crypto(words.data(), static_cast<int>(words.size()));
  // The first word is widened before the shift, as shifting a 32-bit value by 32 is undefined.
  return (std::uint64_t{words[0]} << 32) | words[1];
}

void TableEvent(const std::string& json) {
  vp_table_event(json.c_str());
}

const char* Handed(std::string text) {
  // Static, so that the pointer outlives the call; the next text replaces it.
  static std::string handed;
  handed = std::move(text);
  return handed.c_str();
}

}  // namespace vp::page
