#pragma once

#include <cstdint>

namespace vp {

// Everything the game needs from outside the process apart from the screen:
// the keyboard, the speaker, the clock and the random source. The real program
// installs the window backend; tests install a script or a recorder.
//
// Key codes are those of the PC keyboard. A key with a character gives its
// character code: Backspace 8, Tab 9, Enter 13, Esc 27, space 32, '0'..'9'
// 48..57, letters as typed, punctuation (` - = [ ] \ ; ' , . /, and with
// Shift ~ _ + { } | : " < > ?) and the keypad's + - * / as typed. A key
// without a character gives two reads, 0 and then its scan code:
//
//   up 72    left 75    right 77    down 80
//   Home 71  End 79     Page Up 73  Page Down 81  Insert 82  Delete 83
//   F1..F10 59..68      F11 133     F12 134
//
// A key pressed with Ctrl, Alt or the system key gives nothing. A window
// backend may keep keys for itself (a key that switches full screen).
class Platform {
 public:
  virtual ~Platform() = default;

  // Blocks until a key is there and takes it. Keys typed ahead stay pending,
  // in the order they were typed, until read.
  virtual std::uint8_t ReadKey() = 0;

  // The speaker sounds a tone of the given frequency until NoSound.
  virtual void Sound(std::uint16_t hertz) = 0;
  virtual void NoSound() = 0;

  // Blocks for the given number of milliseconds.
  virtual void Delay(std::uint16_t milliseconds) = 0;

  // A number drawn uniformly from 0..n-1; n is at least 1.
  virtual std::uint16_t Random(std::uint16_t n) = 0;

  // Seeds the random source from the time of day.
  virtual void Randomize() = 0;
};

// Thrown out of ReadKey or Delay when the player closes the game from outside
// (the window's close button, Ctrl+C in the terminal). The program entry
// catches it and ends normally; everything on the way unwinds.
struct QuitRequested {};

// The platform in use. It must have been installed before the first call.
Platform& ThePlatform();

// Installs a platform for the lifetime of this object and puts back the one
// before it afterwards. The platform is not owned.
class PlatformScope {
 public:
  explicit PlatformScope(Platform& platform);
  ~PlatformScope();
  PlatformScope(const PlatformScope&) = delete;
  PlatformScope& operator=(const PlatformScope&) = delete;

 private:
  Platform* previous_;
};

}  // namespace vp
