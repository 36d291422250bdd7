// The codes of the PC keyboard that one key press gives the game, as the
// window's desktop/key_translation.h gives them; both are tested against
// tests/cases/keys.txt. One character code, or 0 and a scan code for a key
// without a character, or nothing at all:
//   Esc 27, Enter 13, space 32, Backspace 8, Tab 9;
//   the digit row by key position, whatever the layout and Shift;
//   letters and punctuation as typed;
//   a key that types a character outside these codes (a Cyrillic letter, an
//   umlaut), or that only marks the next letter (a dead key), as the key in
//   its place on the PC keyboard, upper case with Shift or Caps Lock (not
//   both), punctuation with Shift as on the PC keyboard;
//   keypad digits and point with Num Lock on by their place, its arrows and
//   editing keys with Num Lock off; keypad + - * / = always;
//   arrows 0,72 up  0,75 left  0,77 right  0,80 down; Home 71, PgUp 73,
//   End 79, PgDn 81, Ins 82, Del 83, F1..F10 59..68, F12 134 (all after a 0).
// A key pressed with Ctrl, Alt or Meta gives nothing (AltGr, which some
// layouts need for punctuation, types as usual). Alt+Enter and F11 switch
// full screen and F2 belongs to the page: the game sees none of them.
(function (vp) {
  'use strict';

  const CHARACTERS = { Escape: 27, Enter: 13, Backspace: 8, Tab: 9 };
  const SCAN_CODES = {
    ArrowUp: 72, ArrowLeft: 75, ArrowRight: 77, ArrowDown: 80,
    Home: 71, PageUp: 73, End: 79, PageDown: 81, Insert: 82, Delete: 83,
    F1: 59, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68, F12: 134,
  };
  const DIGIT_ROW = /^Digit([0-9])$/;
  const KEYPAD = {
    Numpad0: '0', Numpad1: '1', Numpad2: '2', Numpad3: '3', Numpad4: '4', Numpad5: '5',
    Numpad6: '6', Numpad7: '7', Numpad8: '8', Numpad9: '9', NumpadDecimal: '.',
    NumpadAdd: '+', NumpadSubtract: '-', NumpadMultiply: '*', NumpadDivide: '/', NumpadEqual: '=',
  };
  const LETTER_PLACE = /^Key([A-Z])$/;
  // The punctuation keys by their place on the PC keyboard, and with Shift.
  const PUNCTUATION_PLACES = {
    Backquote: '`~', Minus: '-_', Equal: '=+', BracketLeft: '[{', BracketRight: ']}',
    Backslash: '\\|', IntlBackslash: '\\|', Semicolon: ';:', Quote: '\'"', Comma: ',<',
    Period: '.>', Slash: '/?',
  };

  function held(event, modifier) {
    return typeof event.getModifierState === 'function' && event.getModifierState(modifier);
  }

  function own(table, name) {
    return Object.prototype.hasOwnProperty.call(table, name);
  }

  function oneCharacter(key) {
    return typeof key === 'string' && Array.from(key).length === 1;
  }

  function typedCharacter(key) {
    if (!oneCharacter(key)) {
      return null;
    }
    const code = key.codePointAt(0);
    return code >= 32 && code <= 126 ? code : null;
  }

  // The character of the key's place on the PC keyboard, or null.
  function byPlace(event) {
    const code = event.code || '';
    const letter = LETTER_PLACE.exec(code);
    if (letter) {
      const upper = !!event.shiftKey !== !!held(event, 'CapsLock');
      return (upper ? letter[1] : letter[1].toLowerCase()).charCodeAt(0);
    }
    if (own(PUNCTUATION_PLACES, code)) {
      return PUNCTUATION_PLACES[code].charCodeAt(event.shiftKey ? 1 : 0);
    }
    return null;
  }

  vp.togglesFullScreen = function togglesFullScreen(event) {
    return event.key === 'F11' || (event.key === 'Enter' && !!event.altKey);
  };

  // An array of 0, 1 or 2 codes.
  vp.keyCodes = function keyCodes(event) {
    if (event.metaKey || ((event.ctrlKey || event.altKey) && !held(event, 'AltGraph'))) {
      return [];
    }
    if (own(CHARACTERS, event.key)) {
      return [CHARACTERS[event.key]];
    }
    if (own(SCAN_CODES, event.key)) {
      return [0, SCAN_CODES[event.key]];
    }
    const digit = DIGIT_ROW.exec(event.code || '');
    if (digit) {
      return [48 + Number(digit[1])];
    }
    if (own(KEYPAD, event.code) && oneCharacter(event.key)) {
      return [KEYPAD[event.code].charCodeAt(0)];
    }
    const typed = typedCharacter(event.key);
    if (typed !== null) {
      return [typed];
    }
    const placed = oneCharacter(event.key) || event.key === 'Dead' ? byPlace(event) : null;
    return placed === null ? [] : [placed];
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
