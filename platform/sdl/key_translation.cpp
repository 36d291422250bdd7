/*
 * Turns an SDL key press into the one or two codes the game reads. TranslateKey drops presses with
 * Ctrl, Alt or the system key, then asks the helpers in turn; the first that answers wins, and if
 * none does the result is empty. Letters go by the keycode, which follows the keyboard layout, and
 * the other keys by the scancode, which names a place on the keyboard.
 */
#include "platform/sdl/key_translation.h"

#include <optional>

namespace vp {

namespace {

// One code is in use; the 0 only fills the second place.
KeyCodes Character(std::uint8_t c) {
  return KeyCodes{{c, 0}, 1};
}
// The leading 0 tells the reader that a scan code follows: the up arrow gives 0, then 72.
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

// Keys whose codes do not depend on Shift, Caps Lock or Num Lock.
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
    // SDL numbers the digit keys 1 to 9 and then 0, so 0 cannot join the range test below.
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
    default:
      break;
  }
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
    return Character(static_cast<std::uint8_t>('1' + (scancode - SDL_SCANCODE_1)));
  }
  // Both numberings run without a gap from F1 to F10: F5 gives 59 + 4 = 63.
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10) {
    return Extended(static_cast<std::uint8_t>(ScanF1 + (scancode - SDL_SCANCODE_F1)));
  }
  return std::nullopt;
}

std::optional<KeyCodes> KeypadWithNumLock(SDL_Scancode scancode) {
  // As in the main row, SDL puts the keypad's 0 after its 9, so it is handled apart.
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

// Here the keypad doubles as the arrow and editing keys and gives the same codes as they do. The 5
// in the middle has no such role and yields nothing.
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

// Kept apart from the two tables above because these keys give their sign with Num Lock on or off.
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
    default:
      return std::nullopt;
  }
}

std::optional<KeyCodes> Letter(SDL_Keycode keycode, std::uint16_t modifiers) {
  if (keycode < SDLK_a || keycode > SDLK_z) {
    return std::nullopt;
  }
  const bool shifted = (modifiers & KMOD_SHIFT) != 0;
  const bool caps = (modifiers & KMOD_CAPS) != 0;
  // Shift and Caps Lock cancel out: either one alone gives capitals, both together or neither
  // gives small letters.
  const char first = shifted != caps ? 'A' : 'a';
  // SDL's letter keycodes are the small ASCII letters in order, so SDLK_d with Shift gives 'A' +
  // 3, 'D'.
  return Character(static_cast<std::uint8_t>(first + (keycode - SDLK_a)));
}

}  // namespace

KeyCodes TranslateKey(SDL_Scancode scancode, SDL_Keycode keycode, std::uint16_t modifiers) {
  // Has to come before the lookups, or Ctrl+C would also arrive as a typed c.
  if ((modifiers & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) {
    return {};
  }
  const bool num_lock = (modifiers & KMOD_NUM) != 0;
  if (auto codes = PlainKey(scancode)) {
    return *codes;
  }
  // Just one of the two tables is asked: the keypad 8 gives '8' with Num Lock, and 0 then 72
  // without.
  if (auto codes = num_lock ? KeypadWithNumLock(scancode) : KeypadWithoutNumLock(scancode)) {
    return *codes;
  }
  if (auto codes = KeypadOperator(scancode)) {
    return *codes;
  }
  if (auto codes = Letter(keycode, modifiers)) {
    return *codes;
  }
  return {};
}

// F11 counts whatever modifiers are held, Enter only with Alt. TranslateKey gives no codes for a
// key with Alt, so Alt+Enter does not also reach the game as 13.
bool TogglesFullScreen(SDL_Scancode scancode, std::uint16_t modifiers) {
  if (scancode == SDL_SCANCODE_F11) {
    return true;
  }
  const bool enter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
  return enter && (modifiers & KMOD_ALT) != 0;
}

}  // namespace vp
