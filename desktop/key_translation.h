#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

namespace vp {

// The codes one key press gives the game: one character code, or 0 and a
// scan code for a key without a character, or nothing at all.
struct KeyCodes {
  std::array<std::uint8_t, 2> code{};
  std::uint8_t count = 0;
  bool operator==(const KeyCodes&) const = default;
};

// Translates a key going down (or repeating) into PC keyboard codes, as the
// page's web/shell/key_codes.js does; both are tested against
// tests/cases/keys.txt:
//   Esc 27, Enter and keypad Enter 13, space 32, Backspace 8, Tab 9;
//   the digit row by key position, whatever the layout and Shift;
//   letters as the layout names them, lower case, upper case with Shift or
//   Caps Lock (not both);
//   punctuation as the layout names it, with Shift as on the PC keyboard
//   (',' and '<', '/' and '?' ...);
//   a key the layout names with a character outside these codes (a Cyrillic
//   letter, an umlaut), or with none (a dead key), as the key in its place
//   on the PC keyboard;
//   keypad digits and point with Num Lock on, by their place, and its arrows
//   and editing keys with Num Lock off; keypad + - * / = always;
//   arrows 0,72 up  0,75 left  0,77 right  0,80 down; Home 71, PgUp 73,
//   End 79, PgDn 81, Ins 82, Del 83, F1..F10 59..68, F11 133, F12 134 (all
//   after a 0).
// A key pressed with Ctrl, Alt or the system key gives nothing, and so does
// every key not listed.
KeyCodes TranslateKey(SDL_Scancode scancode, SDL_Keycode keycode, std::uint16_t modifiers);

// Alt+Enter and F11 switch between full screen and a window; the game never
// sees them.
bool TogglesFullScreen(SDL_Scancode scancode, std::uint16_t modifiers);

}  // namespace vp
