#pragma once

#include <cstdint>

// The backend's calls into the page's script (platform/web/shell/*.js), which
// hands every module it starts an object of these methods as Module.vpPage.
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

// Waits for the given time.
void Sleep(std::uint16_t milliseconds);

// 64 bits from the browser's cryptographic random source.
std::uint64_t CryptoSeed();
// The next number a test scripted for the random source, or -1 when none is.
int ScriptedRandom();

// The program has ended: the page offers a new game.
void Ended();

}  // namespace vp::page
