#pragma once

#include <cstdint>
#include <string>

// The one channel from the game to the page's scripts (web/shell/*.js): the
// page hands every module it starts an object of these methods as
// Module.vpPage.
// The calls that wait return to the browser's event loop meanwhile, so the
// tab does no work of its own while the game waits for a key.
namespace vp::page {

// True when the page has a canvas to draw the table on.
bool OpenCanvas();

// The oldest code typed and not yet read, or -1 when none is waiting.
int TakeKey();
// Waits until a code is typed and takes it.
std::uint8_t WaitForKey();

// Shows a 640 x 350 picture of four bytes per pixel (red, green, blue, alpha).
void ShowFrame(const std::uint8_t* rgba);

// The speaker: a square wave from ToneOn until ToneOff.
void ToneOn(std::uint16_t hertz);
void ToneOff();

// Waits as the page decides for a pause the game asks for (the page's
// speed of the deal may shorten it, or skip the wait).
void Sleep(std::uint16_t milliseconds);

// 64 bits from the browser's cryptographic random source.
std::uint64_t CryptoSeed();

// What the table shows, as one JSON object (see page_events.h).
void TableEvent(const std::string& json);

// A text an export hands back to the page, which reads it at once: it stays
// valid until the next one is handed.
const char* Handed(std::string text);

}  // namespace vp::page
