/*
 * Checks TranslateKey and TogglesFullScreen against key presses read from keys.txt. SharedKeyCases
 * reads the file once, and ParseKeyCase turns the columns of a line into a KeyCase through
 * ScancodeOf, ModifiersOf, KeycodeOf and CodesOf, which give nullopt for names they do not know. A
 * line that does not parse ends the reading and leaves a message for a test of its own, while
 * SharedKeyTable runs the cases read up to there. The tests further down build their key presses
 * in code and do not use the file.
 */
#include "desktop/key_translation.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/desktop/case_lines.h"
#include "tests/support/case_names.h"

namespace vp {
namespace {

// The key presses of tests/cases/keys.txt as SDL gives them.
struct KeyCase {
  std::string name;
  SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
  SDL_Keycode keycode = SDLK_UNKNOWN;
  std::uint16_t modifiers = KMOD_NONE;
  // Set when the codes column says "full"; expected then stays empty and is not compared.
  bool toggles = false;
  KeyCodes expected;
};

// gtest finds this by its name and argument type and prints the case name in failures instead of
// the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << c.name;
}

// The places of KeyboardEvent.code that are not in a run of letters, digits,
// function keys or keypad digits.
const std::map<std::string, SDL_Scancode>& NamedPlaces() {
  static const std::map<std::string, SDL_Scancode> places = {
      {"Escape", SDL_SCANCODE_ESCAPE},
      {"Enter", SDL_SCANCODE_RETURN},
      {"NumpadEnter", SDL_SCANCODE_KP_ENTER},
      {"Space", SDL_SCANCODE_SPACE},
      {"Backspace", SDL_SCANCODE_BACKSPACE},
      {"Tab", SDL_SCANCODE_TAB},
      {"NumpadDecimal", SDL_SCANCODE_KP_PERIOD},
      {"NumpadAdd", SDL_SCANCODE_KP_PLUS},
      {"NumpadSubtract", SDL_SCANCODE_KP_MINUS},
      {"NumpadMultiply", SDL_SCANCODE_KP_MULTIPLY},
      {"NumpadDivide", SDL_SCANCODE_KP_DIVIDE},
      {"NumpadEqual", SDL_SCANCODE_KP_EQUALS},
      {"ArrowUp", SDL_SCANCODE_UP},
      {"ArrowLeft", SDL_SCANCODE_LEFT},
      {"ArrowRight", SDL_SCANCODE_RIGHT},
      {"ArrowDown", SDL_SCANCODE_DOWN},
      {"Home", SDL_SCANCODE_HOME},
      {"End", SDL_SCANCODE_END},
      {"PageUp", SDL_SCANCODE_PAGEUP},
      {"PageDown", SDL_SCANCODE_PAGEDOWN},
      {"Insert", SDL_SCANCODE_INSERT},
      {"Delete", SDL_SCANCODE_DELETE},
      {"ShiftLeft", SDL_SCANCODE_LSHIFT},
      {"NumLock", SDL_SCANCODE_NUMLOCKCLEAR},
      {"CapsLock", SDL_SCANCODE_CAPSLOCK},
      {"Backquote", SDL_SCANCODE_GRAVE},
      {"Minus", SDL_SCANCODE_MINUS},
      {"Equal", SDL_SCANCODE_EQUALS},
      {"BracketLeft", SDL_SCANCODE_LEFTBRACKET},
      {"BracketRight", SDL_SCANCODE_RIGHTBRACKET},
      {"Backslash", SDL_SCANCODE_BACKSLASH},
      {"IntlBackslash", SDL_SCANCODE_NONUSBACKSLASH},
      {"Semicolon", SDL_SCANCODE_SEMICOLON},
      {"Quote", SDL_SCANCODE_APOSTROPHE},
      {"Comma", SDL_SCANCODE_COMMA},
      {"Period", SDL_SCANCODE_PERIOD},
      {"Slash", SDL_SCANCODE_SLASH},
  };
  return places;
}

// "KeyA" .. "KeyZ", "Digit0" .. "Digit9", "F1" .. "F12", "Numpad0" .. "Numpad9".
std::optional<SDL_Scancode> PlaceInARun(const std::string& place) {
  struct Run {
    std::string_view prefix;
    // In the order of SDL's scancodes, since the position in this list is added to first. That is
    // why 0 stands after 9: "Digit0" is at index 9, and SDL_SCANCODE_1 + 9 is SDL_SCANCODE_0.
    std::string_view names;
    SDL_Scancode first;
  };
  static constexpr Run runs[] = {
      {"Key", "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z", SDL_SCANCODE_A},
      {"Digit", "1 2 3 4 5 6 7 8 9 0", SDL_SCANCODE_1},
      {"F", "1 2 3 4 5 6 7 8 9 10 11 12", SDL_SCANCODE_F1},
      {"Numpad", "1 2 3 4 5 6 7 8 9 0", SDL_SCANCODE_KP_1},
  };
  for (const Run& run : runs) {
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // place begins with the prefix.
    if (place.rfind(run.prefix, 0) != 0) {
      continue;
    }
    std::istringstream names{std::string(run.names)};
    std::string name;
    for (int i = 0; names >> name; ++i) {
      // The whole rest must be equal, so "F12" does not stop at the name "1" but goes on to "12"
      // at index 11, giving SDL_SCANCODE_F1 + 11.
      if (place.substr(run.prefix.size()) == name) {
        return static_cast<SDL_Scancode>(run.first + i);
      }
    }
  }
  return std::nullopt;
}

// Tries the fixed names first and the runs second; a place in neither gives nullopt, which makes
// ParseKeyCase reject the line.
std::optional<SDL_Scancode> ScancodeOf(const std::string& place) {
  const auto named = NamedPlaces().find(place);
  if (named != NamedPlaces().end()) {
    return named->second;
  }
  return PlaceInARun(place);
}

// One ASCII character or U+hex: its code; "place": the key code SDL gives a
// key it names by its place; "none": no name.
std::optional<SDL_Keycode> KeycodeOf(const std::string& named, SDL_Scancode scancode) {
  if (named == "place") {
    return SDL_SCANCODE_TO_KEYCODE(scancode);
  }
  if (named == "none") {
    return SDLK_UNKNOWN;
  }
  // A character beyond ASCII takes several bytes in UTF-8 and so has to be written as U+hex. The
  // cast to unsigned keeps a byte above 0x7F from passing as a negative char.
  if (named.size() == 1 && static_cast<unsigned char>(named[0]) < 0x80) {
    return static_cast<SDL_Keycode>(named[0]);
  }
  // At least one digit must follow the prefix, because std::stoul throws on an empty string.
  // "U+00E4" gives 0xE4, which is 228.
  if (named.size() > 2 && named.rfind("U+", 0) == 0) {
    return static_cast<SDL_Keycode>(std::stoul(named.substr(2), nullptr, 16));
  }
  return std::nullopt;
}

// Joins the comma-separated names of the held keys into one SDL mask: "shift,num" gives
// KMOD_LSHIFT | KMOD_NUM. "-" means nothing is held, and one unknown name rejects the whole list.
std::optional<std::uint16_t> ModifiersOf(const std::string& held) {
  static const std::map<std::string, std::uint16_t> modifiers = {
      {"shift", KMOD_LSHIFT}, {"rshift", KMOD_RSHIFT}, {"ctrl", KMOD_LCTRL}, {"rctrl", KMOD_RCTRL},
      {"alt", KMOD_LALT},     {"ralt", KMOD_RALT},     {"meta", KMOD_LGUI},  {"rmeta", KMOD_RGUI},
      {"caps", KMOD_CAPS},    {"num", KMOD_NUM}};
  std::uint16_t all = KMOD_NONE;
  if (held == "-") {
    return all;
  }
  std::istringstream names(held);
  for (std::string name; std::getline(names, name, ',');) {
    const auto found = modifiers.find(name);
    if (found == modifiers.end()) {
      return std::nullopt;
    }
    // The | works on ints, so the result is cast back to the 16 bits of the mask.
    all = static_cast<std::uint16_t>(all | found->second);
  }
  return all;
}

// Reads the expected codes as decimal numbers: "0,133" gives the codes 0 and 133 with a count of
// 2. "-" gives a count of 0, for a key press that sends the game nothing.
std::optional<KeyCodes> CodesOf(const std::string& codes) {
  KeyCodes result;
  if (codes == "-") {
    return result;
  }
  std::istringstream numbers(codes);
  for (std::string number; std::getline(numbers, number, ',');) {
    // Checked before the write, so a list longer than the array is refused rather than written
    // past its end.
    if (result.count == result.code.size()) {
      return std::nullopt;
    }
    result.code[result.count++] = static_cast<std::uint8_t>(std::stoi(number));
  }
  return result;
}

// columns: place held named typed codes name; the typed column is the page's.
std::optional<KeyCase> ParseKeyCase(const std::vector<std::string>& columns) {
  const auto scancode = ScancodeOf(columns[0]);
  const auto modifiers = ModifiersOf(columns[1]);
  // Must come before KeycodeOf, which is handed the value inside scancode.
  if (!scancode || !modifiers) {
    return std::nullopt;
  }
  const auto keycode = KeycodeOf(columns[2], *scancode);
  const bool toggles = columns[4] == "full";
  // "full" is not a number and must not reach CodesOf, where std::stoi would throw; such a case
  // gets empty codes instead.
  const auto codes = toggles ? std::optional<KeyCodes>(KeyCodes{}) : CodesOf(columns[4]);
  if (!keycode || !codes) {
    return std::nullopt;
  }
  return KeyCase{columns[5], *scancode, *keycode, *modifiers, toggles, *codes};
}

// The cases read before the first bad line, and the message about that line; an empty error means
// the reading met no trouble.
struct KeyCases {
  std::vector<KeyCase> cases;
  std::string error;
};

// The static is filled on the first call and shared by the later ones, so the file is read once.
// The cases are needed to create the tests, before a test body runs, so a bad line is kept as text
// here and reported by TheSharedFileReadsWhole.
const KeyCases& SharedKeyCases() {
  static const KeyCases read = [] {
    KeyCases result;
    for (const test::CaseLine& line :
         test::ReadCaseLines(test::CaseFile("keys.txt"), 6, result.error)) {
      const auto c = ParseKeyCase(line.columns);
      if (!c) {
        result.error = "keys.txt:" + std::to_string(line.number) + ": not a key SDL knows";
        break;
      }
      result.cases.push_back(*c);
    }
    return result;
  }();
  return read;
}

// Without this test a bad line would only make the table shorter, and the cases left would still
// pass. The lower bound of 100 also catches a file that has lost much of its content.
TEST(SharedKeyCases, TheSharedFileReadsWhole) {
  EXPECT_EQ(SharedKeyCases().error, "");
  EXPECT_GE(SharedKeyCases().cases.size(), 100u);
}

class SharedKeyTable : public ::testing::TestWithParam<KeyCase> {};

// What the window does with a key going down: the full-screen keys first,
// then the codes for the game.
TEST_P(SharedKeyTable, GivesTheGameThePcCodes) {
  const KeyCase& c = GetParam();
  // An assertion that ends the test: when the full-screen answer is wrong, comparing the codes as
  // well would tell nothing more.
  ASSERT_EQ(TogglesFullScreen(c.scancode, c.modifiers), c.toggles);
  if (c.toggles) {
    return;
  }
  EXPECT_EQ(TranslateKey(c.scancode, c.keycode, c.modifiers), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, SharedKeyTable, ::testing::ValuesIn(SharedKeyCases().cases),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                           // gtest accepts only letters, digits and underscores in these names and
                           // wants them to differ within the suite.
                           return test::CaseName(info.param.name);
                         });

// What the full-screen keys would give, were the game ever to see them.
TEST(TranslateKey, GivesTheFullScreenKeysAsThePcKeyboardDoes) {
  // F11 gives two codes, a 0 and then 133, while Enter with the right Alt held gives none.
  EXPECT_EQ(TranslateKey(SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE), (KeyCodes{{0, 133}, 2}));
  EXPECT_EQ(TranslateKey(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_RALT), KeyCodes{});
}

// Whatever the layout names them, the keys of the character block, the
// keypad with Num Lock and the function keys all give a code.
TEST(TranslateKey, EveryCharacterAndFunctionKeyGivesACode) {
  constexpr std::uint16_t kNum = KMOD_NUM;
  // Both ends are included, and the steps follow SDL's scancode numbers. The first range therefore
  // also takes in the digits, Enter, Escape, Backspace, Tab and Space, which lie between the
  // letters and the slash.
  const std::pair<SDL_Scancode, SDL_Scancode> ranges[] = {
      {SDL_SCANCODE_A, SDL_SCANCODE_SLASH},
      {SDL_SCANCODE_F1, SDL_SCANCODE_F12},
      {SDL_SCANCODE_KP_DIVIDE, SDL_SCANCODE_KP_PERIOD},
      {SDL_SCANCODE_NONUSBACKSLASH, SDL_SCANCODE_NONUSBACKSLASH}};
  for (const auto& [first, last] : ranges) {
    // Counts in an int because an SDL_Scancode, being a plain enum, has no ++.
    for (int scancode = first; scancode <= last; ++scancode) {
      for (std::uint16_t modifiers : {KMOD_NONE, KMOD_LSHIFT}) {
        // SDLK_UNKNOWN stands for a layout that gives the key no name, so the code has to come
        // from the place and the modifiers alone.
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

// Lets gtest print a case by its name.
std::ostream& operator<<(std::ostream& out, const ToggleCase& c) {
  return out << c.name;
}

class TogglesFullScreenTable : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(TogglesFullScreenTable, OnlyAltEnterAndF11) {
  const ToggleCase& c = GetParam();
  EXPECT_EQ(TogglesFullScreen(c.scancode, c.modifiers), c.toggles) << c.name;
}

// F11 counts with or without Shift, and either Enter key counts with Alt. The false cases change
// one part of that at a time: Enter without Alt or with Ctrl, Alt with another key, and the key
// next to F11.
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
