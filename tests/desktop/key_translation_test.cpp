#include "desktop/key_translation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include "tests/support/case_names.h"

namespace vp {
namespace {

KeyCodes None() {
  return {};
}
KeyCodes Char(std::uint8_t c) {
  return KeyCodes{{c, 0}, 1};
}
KeyCodes Ext(std::uint8_t scan) {
  return KeyCodes{{0, scan}, 2};
}

struct KeyCase {
  const char* name;
  SDL_Scancode scancode;
  SDL_Keycode keycode;
  std::uint16_t modifiers;
  KeyCodes expected;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c) {
  return out << c.name;
}

class TranslateKeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TranslateKeyTable, GivesThePcCodes) {
  const KeyCase& c = GetParam();
  const KeyCodes got = TranslateKey(c.scancode, c.keycode, c.modifiers);
  EXPECT_EQ(got.count, c.expected.count) << c.name;
  for (int i = 0; i < c.expected.count && i < got.count; ++i) {
    EXPECT_EQ(got.code[i], c.expected.code[i]) << c.name << " code " << i;
  }
}

constexpr std::uint16_t kNum = KMOD_NUM;

INSTANTIATE_TEST_SUITE_P(
    Keys, TranslateKeyTable,
    ::testing::Values(
        KeyCase{"Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, Char(27)},
        KeyCase{"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, Char(13)},
        KeyCase{"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, kNum, Char(13)},
        KeyCase{"keypad Enter without Num Lock", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NONE,
                Char(13)},
        KeyCase{"space", SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE, Char(32)},
        KeyCase{"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, Char(8)},
        KeyCase{"Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_NONE, Char(9)},
        KeyCase{"digit 1", SDL_SCANCODE_1, SDLK_1, KMOD_NONE, Char('1')},
        KeyCase{"digit 5", SDL_SCANCODE_5, SDLK_5, KMOD_NONE, Char('5')},
        KeyCase{"digit 9", SDL_SCANCODE_9, SDLK_9, KMOD_NONE, Char('9')},
        KeyCase{"digit 0", SDL_SCANCODE_0, SDLK_0, KMOD_NONE, Char('0')},
        // A layout whose digit row gives other symbols unshifted still gives digits.
        KeyCase{"digit 3 on a layout with quotes there", SDL_SCANCODE_3, SDLK_QUOTEDBL, KMOD_NONE,
                Char('3')},
        KeyCase{"digit 2 with Shift", SDL_SCANCODE_2, SDLK_2, KMOD_LSHIFT, Char('2')},
        KeyCase{"keypad 1 with Num Lock", SDL_SCANCODE_KP_1, SDLK_KP_1, kNum, Char('1')},
        KeyCase{"keypad 5 with Num Lock", SDL_SCANCODE_KP_5, SDLK_KP_5, kNum, Char('5')},
        KeyCase{"keypad 0 with Num Lock", SDL_SCANCODE_KP_0, SDLK_KP_0, kNum, Char('0')},
        KeyCase{"keypad 9 with Num Lock", SDL_SCANCODE_KP_9, SDLK_KP_9, kNum, Char('9')},
        KeyCase{"keypad point with Num Lock", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, kNum,
                Char('.')},
        KeyCase{"keypad plus", SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, KMOD_NONE, Char('+')},
        KeyCase{"up", SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, Ext(72)},
        KeyCase{"left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NONE, Ext(75)},
        KeyCase{"right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_NONE, Ext(77)},
        KeyCase{"down", SDL_SCANCODE_DOWN, SDLK_DOWN, KMOD_NONE, Ext(80)},
        KeyCase{"right with Num Lock on", SDL_SCANCODE_RIGHT, SDLK_RIGHT, kNum, Ext(77)},
        KeyCase{"right with Shift", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_RSHIFT, Ext(77)},
        KeyCase{"keypad 8 without Num Lock", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NONE, Ext(72)},
        KeyCase{"keypad 4 without Num Lock", SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_NONE, Ext(75)},
        KeyCase{"keypad 6 without Num Lock", SDL_SCANCODE_KP_6, SDLK_KP_6, KMOD_NONE, Ext(77)},
        KeyCase{"keypad 2 without Num Lock", SDL_SCANCODE_KP_2, SDLK_KP_2, KMOD_NONE, Ext(80)},
        KeyCase{"keypad 7 without Num Lock", SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NONE, Ext(71)},
        KeyCase{"keypad 0 without Num Lock", SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NONE, Ext(82)},
        KeyCase{"keypad point without Num Lock", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NONE,
                Ext(83)},
        KeyCase{"keypad 5 without Num Lock", SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NONE, None()},
        KeyCase{"Home", SDL_SCANCODE_HOME, SDLK_HOME, KMOD_NONE, Ext(71)},
        KeyCase{"Page Down", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_NONE, Ext(81)},
        KeyCase{"Delete", SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_NONE, Ext(83)},
        KeyCase{"F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE, Ext(59)},
        KeyCase{"F10", SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE, Ext(68)},
        KeyCase{"F5", SDL_SCANCODE_F5, SDLK_F5, KMOD_NONE, Ext(63)},
        // F11 switches full screen before the game could see it.
        KeyCase{"F11", SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE, Ext(133)},
        KeyCase{"F12", SDL_SCANCODE_F12, SDLK_F12, KMOD_NONE, Ext(134)},
        KeyCase{"Page Up", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, KMOD_NONE, Ext(73)},
        KeyCase{"End", SDL_SCANCODE_END, SDLK_END, KMOD_NONE, Ext(79)},
        KeyCase{"Insert", SDL_SCANCODE_INSERT, SDLK_INSERT, KMOD_NONE, Ext(82)},
        KeyCase{"letter a", SDL_SCANCODE_A, SDLK_a, KMOD_NONE, Char('a')},
        KeyCase{"letter z", SDL_SCANCODE_Z, SDLK_z, KMOD_NONE, Char('z')},
        // The letter follows the layout, not the key's place.
        KeyCase{"letter a where q is on other layouts", SDL_SCANCODE_Q, SDLK_a, KMOD_NONE,
                Char('a')},
        KeyCase{"letter with Shift", SDL_SCANCODE_Q, SDLK_q, KMOD_LSHIFT, Char('Q')},
        KeyCase{"letter with Caps Lock", SDL_SCANCODE_M, SDLK_m, KMOD_CAPS, Char('M')},
        KeyCase{"letter with Caps Lock and Shift", SDL_SCANCODE_M, SDLK_m, KMOD_CAPS | KMOD_RSHIFT,
                Char('m')},
        KeyCase{"letter with Num Lock", SDL_SCANCODE_Y, SDLK_y, kNum, Char('y')},
        KeyCase{"letter with Ctrl", SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL, None()},
        KeyCase{"digit with Alt", SDL_SCANCODE_1, SDLK_1, KMOD_LALT, None()},
        KeyCase{"Enter with Alt", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_RALT, None()},
        KeyCase{"space with the system key", SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_LGUI, None()},
        KeyCase{"Shift alone", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, None()},
        KeyCase{"Num Lock itself", SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR, kNum, None()},
        KeyCase{"backquote", SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, KMOD_NONE, Char('`')},
        KeyCase{"minus", SDL_SCANCODE_MINUS, SDLK_MINUS, KMOD_NONE, Char('-')},
        KeyCase{"equals", SDL_SCANCODE_EQUALS, SDLK_EQUALS, KMOD_NONE, Char('=')},
        KeyCase{"left bracket", SDL_SCANCODE_LEFTBRACKET, SDLK_LEFTBRACKET, KMOD_NONE, Char('[')},
        KeyCase{"right bracket", SDL_SCANCODE_RIGHTBRACKET, SDLK_RIGHTBRACKET, KMOD_NONE,
                Char(']')},
        KeyCase{"backslash", SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH, KMOD_NONE, Char('\\')},
        KeyCase{"semicolon", SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, KMOD_NONE, Char(';')},
        KeyCase{"apostrophe", SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, KMOD_NONE, Char('\'')},
        KeyCase{"comma", SDL_SCANCODE_COMMA, SDLK_COMMA, KMOD_NONE, Char(',')},
        KeyCase{"full stop", SDL_SCANCODE_PERIOD, SDLK_PERIOD, KMOD_NONE, Char('.')},
        KeyCase{"slash", SDL_SCANCODE_SLASH, SDLK_SLASH, KMOD_NONE, Char('/')},
        KeyCase{"full stop with Shift", SDL_SCANCODE_PERIOD, SDLK_PERIOD, KMOD_LSHIFT, Char('>')},
        KeyCase{"slash with Shift", SDL_SCANCODE_SLASH, SDLK_SLASH, KMOD_RSHIFT, Char('?')},
        KeyCase{"backquote with Shift", SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, KMOD_LSHIFT, Char('~')},
        KeyCase{"apostrophe with Shift", SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, KMOD_LSHIFT,
                Char('"')},
        KeyCase{"full stop with Caps Lock", SDL_SCANCODE_PERIOD, SDLK_PERIOD, KMOD_CAPS, Char('.')},
        KeyCase{"keypad minus", SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, KMOD_NONE, Char('-')},
        KeyCase{"keypad times", SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, kNum, Char('*')},
        KeyCase{"keypad divide", SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, KMOD_NONE, Char('/')},
        KeyCase{"keypad equals", SDL_SCANCODE_KP_EQUALS, SDLK_KP_EQUALS, KMOD_NONE, Char('=')},
        // Layouts that name a key otherwise than the PC keyboard does.
        KeyCase{"comma where m is on other layouts", SDL_SCANCODE_M, SDLK_COMMA, KMOD_NONE,
                Char(',')},
        KeyCase{"less-than key of a European keyboard", SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS,
                KMOD_NONE, Char('<')},
        KeyCase{"umlaut where semicolon is on the PC", SDL_SCANCODE_SEMICOLON, 0xF6, KMOD_NONE,
                Char(';')},
        KeyCase{"umlaut with Shift", SDL_SCANCODE_SEMICOLON, 0xF6, KMOD_LSHIFT, Char(':')},
        KeyCase{"Cyrillic letter where f is on the PC", SDL_SCANCODE_F, 0x430, KMOD_NONE,
                Char('f')},
        KeyCase{"Cyrillic letter with Shift", SDL_SCANCODE_F, 0x430, KMOD_LSHIFT, Char('F')},
        KeyCase{"full stop with Ctrl", SDL_SCANCODE_PERIOD, SDLK_PERIOD, KMOD_LCTRL, None()},
        KeyCase{"bracket with Alt", SDL_SCANCODE_LEFTBRACKET, SDLK_LEFTBRACKET, KMOD_LALT, None()},
        KeyCase{"slash with the system key", SDL_SCANCODE_SLASH, SDLK_SLASH, KMOD_RGUI, None()},
        KeyCase{"keypad plus with Ctrl", SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, KMOD_RCTRL, None()},
        KeyCase{"umlaut with Alt", SDL_SCANCODE_SEMICOLON, 0xF6, KMOD_LALT, None()},
        KeyCase{"Caps Lock itself", SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, KMOD_CAPS, None()}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return test::CaseName(info.param.name); });

// Whatever the layout names them, the keys of the character block, the
// keypad with Num Lock and the function keys all give a code.
TEST(TranslateKey, EveryCharacterAndFunctionKeyGivesACode) {
  const std::pair<SDL_Scancode, SDL_Scancode> ranges[] = {
      {SDL_SCANCODE_A, SDL_SCANCODE_SLASH},
      {SDL_SCANCODE_F1, SDL_SCANCODE_F12},
      {SDL_SCANCODE_KP_DIVIDE, SDL_SCANCODE_KP_PERIOD},
      {SDL_SCANCODE_NONUSBACKSLASH, SDL_SCANCODE_NONUSBACKSLASH}};
  for (const auto& [first, last] : ranges) {
    for (int scancode = first; scancode <= last; ++scancode) {
      for (std::uint16_t modifiers : {KMOD_NONE, KMOD_LSHIFT}) {
        const KeyCodes got = TranslateKey(static_cast<SDL_Scancode>(scancode), SDLK_UNKNOWN,
                                          static_cast<std::uint16_t>(modifiers | kNum));
        EXPECT_GE(got.count, 1) << SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode))
                                << (modifiers != 0 ? " with Shift" : "");
      }
    }
  }
}

struct ToggleCase {
  const char* name;
  SDL_Scancode scancode;
  std::uint16_t modifiers;
  bool toggles;
};

std::ostream& operator<<(std::ostream& out, const ToggleCase& c) {
  return out << c.name;
}

class TogglesFullScreenTable : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(TogglesFullScreenTable, OnlyAltEnterAndF11) {
  const ToggleCase& c = GetParam();
  EXPECT_EQ(TogglesFullScreen(c.scancode, c.modifiers), c.toggles) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TogglesFullScreenTable,
    ::testing::Values(ToggleCase{"F11", SDL_SCANCODE_F11, KMOD_NONE, true},
                      ToggleCase{"F11 with Shift", SDL_SCANCODE_F11, KMOD_LSHIFT, true},
                      ToggleCase{"left Alt+Enter", SDL_SCANCODE_RETURN, KMOD_LALT, true},
                      ToggleCase{"right Alt+Enter", SDL_SCANCODE_RETURN, KMOD_RALT, true},
                      ToggleCase{"Alt+keypad Enter", SDL_SCANCODE_KP_ENTER, KMOD_LALT, true},
                      ToggleCase{"Enter alone", SDL_SCANCODE_RETURN, KMOD_NONE, false},
                      ToggleCase{"Ctrl+Enter", SDL_SCANCODE_RETURN, KMOD_LCTRL, false},
                      ToggleCase{"Alt+space", SDL_SCANCODE_SPACE, KMOD_LALT, false},
                      ToggleCase{"F10", SDL_SCANCODE_F10, KMOD_NONE, false},
                      ToggleCase{"Esc", SDL_SCANCODE_ESCAPE, KMOD_NONE, false}),
    [](const ::testing::TestParamInfo<ToggleCase>& info) {
      return test::CaseName(info.param.name);
    });

}  // namespace
}  // namespace vp
