// The codes of the PC keyboard that one key press gives the game, as the
// desktop game gives them: one character code, or 0 and a scan code for a
// key without a character, or nothing at all.
//   Esc 27, Enter 13, space 32, Backspace 8, Tab 9;
//   the digit row by key position, whatever the layout and Shift;
//   letters and punctuation as typed (keypad digits with Num Lock on);
//   arrows (keypad ones too) 0,72 up  0,75 left  0,77 right  0,80 down;
//   Home 71, PgUp 73, End 79, PgDn 81, Ins 82, Del 83, F1..F10 59..68,
//   F12 134, all after a 0.
// A key pressed with Ctrl, Alt or Meta gives nothing (AltGr, which some
// layouts need for punctuation, types as usual). F11 switches full screen
// and F2 belongs to the page: the game sees neither.
(function (vp) {
  'use strict';

  const CHARACTERS = { Escape: 27, Enter: 13, Backspace: 8, Tab: 9 };
  const SCAN_CODES = {
    ArrowUp: 72, ArrowLeft: 75, ArrowRight: 77, ArrowDown: 80,
    Home: 71, PageUp: 73, End: 79, PageDown: 81, Insert: 82, Delete: 83,
    F1: 59, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68, F12: 134,
  };
  const DIGIT_ROW = /^Digit([0-9])$/;

  function withAltGraph(event) {
    return typeof event.getModifierState === 'function' && event.getModifierState('AltGraph');
  }

  function typedCharacter(key) {
    if (typeof key !== 'string' || key.length !== 1) {
      return null;
    }
    const code = key.charCodeAt(0);
    return code >= 32 && code <= 126 ? code : null;
  }

  vp.togglesFullScreen = function togglesFullScreen(event) {
    return event.key === 'F11';
  };

  // An array of 0, 1 or 2 codes.
  vp.keyCodes = function keyCodes(event) {
    if (event.metaKey || ((event.ctrlKey || event.altKey) && !withAltGraph(event))) {
      return [];
    }
    if (Object.prototype.hasOwnProperty.call(CHARACTERS, event.key)) {
      return [CHARACTERS[event.key]];
    }
    if (Object.prototype.hasOwnProperty.call(SCAN_CODES, event.key)) {
      return [0, SCAN_CODES[event.key]];
    }
    const digit = DIGIT_ROW.exec(event.code || '');
    if (digit) {
      return [48 + Number(digit[1])];
    }
    const typed = typedCharacter(event.key);
    return typed === null ? [] : [typed];
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
