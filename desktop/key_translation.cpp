/*
 * Maps an SDL key press to PC keyboard codes by asking a chain of small translators, each of which
 * answers or passes the key on. Keys fixed by position are tried first, then the keypad, then the
 * character the layout gives, and last the character of the key's place on a PC keyboard. That
 * order lets a layout move letters and punctuation but not the digit row. Modifier bits choose
 * letter case, shifted punctuation and the keypad's meaning, and no state is kept between presses.
 * A separate test recognises the keys that switch full screen.
 */
#include "desktop/key_translation.h"

#include <array>
#include <optional>
#include <string_view>

namespace vp {

namespace {

// One code is counted; the second array element stays 0, so that equal keys compare equal.
KeyCodes Character(std::uint8_t c) {
  return KeyCodes{{c, 0}, 1};
}
// The leading 0 tells the reader that a scan code follows, so both bytes must be delivered, in
// this order.
KeyCodes Extended(std::uint8_t scan) {
  return KeyCodes{{0, scan}, 2};
}

constexpr std::uint8_t ScanUp = 72;
constexpr std::uint8_t ScanLeft = 75;
constexpr std::uint8_t ScanRight = 77;
constexpr std::uint8_t ScanDown = 80;
constexpr std::uint8_t ScanHome = 71;
constexpr std::uint8_t ScanPageUp = 73;
constexpr std::uint8_t ScanEnd = 79;
constexpr std::uint8_t ScanPageDown = 81;
constexpr std::uint8_t ScanInsert = 82;
constexpr std::uint8_t ScanDelete = 83;
constexpr std::uint8_t ScanF1 = 59;
constexpr std::uint8_t ScanF11 = 133;
constexpr std::uint8_t ScanF12 = 134;

// Keys whose meaning depends on neither layout, Shift nor Num Lock. Nothing is returned for the
// rest, and the caller goes on to the next translator.
std::optional<KeyCodes> PlainKey(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_ESCAPE:
      return Character(27);
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_RETURN2:
    case SDL_SCANCODE_KP_ENTER:
      return Character(13);
    case SDL_SCANCODE_SPACE:
      return Character(32);
    case SDL_SCANCODE_BACKSPACE:
      return Character(8);
    case SDL_SCANCODE_TAB:
      return Character(9);
    // SDL numbers the digit row 1 to 9 and then 0, so 0 cannot share the range arithmetic below.
    case SDL_SCANCODE_0:
      return Character('0');
    case SDL_SCANCODE_UP:
      return Extended(ScanUp);
    case SDL_SCANCODE_LEFT:
      return Extended(ScanLeft);
    case SDL_SCANCODE_RIGHT:
      return Extended(ScanRight);
    case SDL_SCANCODE_DOWN:
      return Extended(ScanDown);
    case SDL_SCANCODE_HOME:
      return Extended(ScanHome);
    case SDL_SCANCODE_PAGEUP:
      return Extended(ScanPageUp);
    case SDL_SCANCODE_END:
      return Extended(ScanEnd);
    case SDL_SCANCODE_PAGEDOWN:
      return Extended(ScanPageDown);
    case SDL_SCANCODE_INSERT:
      return Extended(ScanInsert);
    case SDL_SCANCODE_DELETE:
      return Extended(ScanDelete);
    // F11 and F12 stand apart because their PC codes, 133 and 134, do not continue from F10's 68.
    case SDL_SCANCODE_F11:
      return Extended(ScanF11);
    case SDL_SCANCODE_F12:
      return Extended(ScanF12);
    default:
      break;
  }
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
    // The scancodes are consecutive, so the distance from the 1 key gives the digit: the 5 key is
    // 4 further on and yields '5'.
    return Character(static_cast<std::uint8_t>('1' + (scancode - SDL_SCANCODE_1)));
  }
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10) {
    // F10 is 9 keys past F1 and gives 59 + 9 = 68.
    return Extended(static_cast<std::uint8_t>(ScanF1 + (scancode - SDL_SCANCODE_F1)));
  }
  return std::nullopt;
}

// Keypad digits as characters. As in the digit row, SDL puts 0 after 9, hence the separate case.
std::optional<KeyCodes> KeypadWithNumLock(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
    return Character(static_cast<std::uint8_t>('1' + (scancode - SDL_SCANCODE_KP_1)));
  }
  switch (scancode) {
    case SDL_SCANCODE_KP_0:
      return Character('0');
    case SDL_SCANCODE_KP_PERIOD:
      return Character('.');
    default:
      return std::nullopt;
  }
}

// The same keys as arrows and editing keys, giving the codes their dedicated counterparts give in
// PlainKey. Keypad 5 has no such counterpart and yields nothing.
std::optional<KeyCodes> KeypadWithoutNumLock(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_KP_8:
      return Extended(ScanUp);
    case SDL_SCANCODE_KP_4:
      return Extended(ScanLeft);
    case SDL_SCANCODE_KP_6:
      return Extended(ScanRight);
    case SDL_SCANCODE_KP_2:
      return Extended(ScanDown);
    case SDL_SCANCODE_KP_7:
      return Extended(ScanHome);
    case SDL_SCANCODE_KP_9:
      return Extended(ScanPageUp);
    case SDL_SCANCODE_KP_1:
      return Extended(ScanEnd);
    case SDL_SCANCODE_KP_3:
      return Extended(ScanPageDown);
    case SDL_SCANCODE_KP_0:
      return Extended(ScanInsert);
    case SDL_SCANCODE_KP_PERIOD:
      return Extended(ScanDelete);
    default:
      return std::nullopt;
  }
}

// Asked after either keypad table, so these characters do not depend on Num Lock.
std::optional<KeyCodes> KeypadOperator(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_KP_PLUS:
      return Character('+');
    case SDL_SCANCODE_KP_MINUS:
      return Character('-');
    case SDL_SCANCODE_KP_MULTIPLY:
      return Character('*');
    case SDL_SCANCODE_KP_DIVIDE:
      return Character('/');
    case SDL_SCANCODE_KP_EQUALS:
      return Character('=');
    default:
      return std::nullopt;
  }
}

bool Shifted(std::uint16_t modifiers) {
  return (modifiers & KMOD_SHIFT) != 0;
}

// Letter number 0..25 in upper case with Shift or Caps Lock, not both.
KeyCodes LetterCode(int letter, std::uint16_t modifiers) {
  const bool caps = (modifiers & KMOD_CAPS) != 0;
  // Unequal flags mean exactly one of Shift and Caps Lock is on. Letter 2 is then 'A' + 2, 'C';
  // with both or neither it is 'c'.
  const char first = Shifted(modifiers) != caps ? 'A' : 'a';
  return Character(static_cast<std::uint8_t>(first + letter));
}

// A punctuation character, or what Shift makes of it on the PC keyboard.
KeyCodes PunctuationCode(char c, std::uint16_t modifiers) {
  // The two strings run in parallel: a character's index in the first finds its shifted form in
  // the second, so they must keep the same length and order. A comma is at index 8, where the
  // second has '<'.
  constexpr std::string_view plain = "`-=[]\\;',./";
  constexpr std::string_view shifted = "~_+{}|:\"<>?";
  const std::size_t at = plain.find(c);
  // A character absent from the first string, such as a '!' that the layout puts on a key of its
  // own, stays as it is even with Shift.
  if (Shifted(modifiers) && at != std::string_view::npos) {
    c = shifted[at];
  }
  return Character(static_cast<std::uint8_t>(c));
}

std::optional<KeyCodes> Letter(SDL_Keycode keycode, std::uint16_t modifiers) {
  // SDL names letter keys by their lower-case character whatever the modifiers, so one range is
  // enough and LetterCode settles the case.
  if (keycode < SDLK_a || keycode > SDLK_z) {
    return std::nullopt;
  }
  return LetterCode(static_cast<int>(keycode - SDLK_a), modifiers);
}

// A key the layout names with a printable character that is not a letter.
std::optional<KeyCodes> Punctuation(SDL_Keycode keycode, std::uint16_t modifiers) {
  // Space and the control characters fall below the range. SDL's codes for keys without a
  // character lie far above '~', as do letters outside ASCII, so the cast to char cannot lose
  // anything.
  if (keycode <= ' ' || keycode > '~') {
    return std::nullopt;
  }
  return PunctuationCode(static_cast<char>(keycode), modifiers);
}

// Ties a physical key to its unshifted character; PunctuationCode applies Shift afterwards.
struct PlacedCharacter {
  SDL_Scancode scancode;
  char c;
};

// The punctuation keys by their place on the PC keyboard.
constexpr std::array<PlacedCharacter, 13> PunctuationPlaces = {{
    {SDL_SCANCODE_GRAVE, '`'},
    {SDL_SCANCODE_MINUS, '-'},
    {SDL_SCANCODE_EQUALS, '='},
    {SDL_SCANCODE_LEFTBRACKET, '['},
    {SDL_SCANCODE_RIGHTBRACKET, ']'},
    {SDL_SCANCODE_BACKSLASH, '\\'},
    {SDL_SCANCODE_NONUSHASH, '\\'},
    {SDL_SCANCODE_NONUSBACKSLASH, '\\'},
    {SDL_SCANCODE_SEMICOLON, ';'},
    {SDL_SCANCODE_APOSTROPHE, '\''},
    {SDL_SCANCODE_COMMA, ','},
    {SDL_SCANCODE_PERIOD, '.'},
    {SDL_SCANCODE_SLASH, '/'},
}};

// The character of a key's place on the PC keyboard, for a layout that names
// the key with something the PC codes cannot carry (a Cyrillic letter, an
// umlaut): every key that writes a character gives one.
std::optional<KeyCodes> ByPlace(SDL_Scancode scancode, std::uint16_t modifiers) {
  // The letter scancodes run from A to Z in order. With a Russian layout the key in A's place has
  // a Cyrillic keycode, which Letter and Punctuation refuse, and it gives 'a' here.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    return LetterCode(scancode - SDL_SCANCODE_A, modifiers);
  }
  for (const PlacedCharacter& place : PunctuationPlaces) {
    if (place.scancode == scancode) {
      return PunctuationCode(place.c, modifiers);
    }
  }
  return std::nullopt;
}

}  // namespace

KeyCodes TranslateKey(SDL_Scancode scancode, SDL_Keycode keycode, std::uint16_t modifiers) {
  // Tested before all else, so that a shortcut such as Ctrl+C does not also type its letter. Each
  // mask covers the left and the right key.
  if ((modifiers & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) {
    return {};
  }
  const bool num_lock = (modifiers & KMOD_NUM) != 0;
  // By scancode, ahead of the layout's name for the key: on a French keyboard the first digit key
  // is named '&' but still gives '1'.
  if (auto codes = PlainKey(scancode)) {
    return *codes;
  }
  // Num Lock selects one table, and the other is not tried: with it off, keypad 5 does not fall
  // back to a digit.
  if (auto codes = num_lock ? KeypadWithNumLock(scancode) : KeypadWithoutNumLock(scancode)) {
    return *codes;
  }
  if (auto codes = KeypadOperator(scancode)) {
    return *codes;
  }
  // The layout speaks before the key's place: on a French keyboard the key where a PC has Q gives
  // 'a'. ByPlace has to stay last, or it would answer 'q'.
  if (auto codes = Letter(keycode, modifiers)) {
    return *codes;
  }
  if (auto codes = Punctuation(keycode, modifiers)) {
    return *codes;
  }
  if (auto codes = ByPlace(scancode, modifiers)) {
    return *codes;
  }
  return {};
}

// TranslateKey has codes for F11 as well, so this must be asked first if the game is not to
// receive them. Alt+Enter gives no codes there in any case.
bool TogglesFullScreen(SDL_Scancode scancode, std::uint16_t modifiers) {
  // F11 counts with any modifiers, whereas Enter needs Alt, since alone it is a key of the game.
  if (scancode == SDL_SCANCODE_F11) {
    return true;
  }
  const bool enter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
  return enter && (modifiers & KMOD_ALT) != 0;
}

}  // namespace vp
