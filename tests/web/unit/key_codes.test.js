'use strict';

const test = require('node:test');
const assert = require('node:assert');
const loadShell = require('./load_shell');

const vp = loadShell(['key_codes.js']);

function event(key, code, modifiers = {}) {
  const altGraph = !!modifiers.altGraph;
  return Object.assign({ key, code, getModifierState: (m) => m === 'AltGraph' && altGraph },
    modifiers);
}

const CASES = [
  ['Esc', event('Escape', 'Escape'), [27]],
  ['Enter', event('Enter', 'Enter'), [13]],
  ['keypad Enter', event('Enter', 'NumpadEnter'), [13]],
  ['space', event(' ', 'Space'), [32]],
  ['Backspace', event('Backspace', 'Backspace'), [8]],
  ['Tab', event('Tab', 'Tab'), [9]],
  ['digit 1', event('1', 'Digit1'), [49]],
  ['digit 1 with Shift', event('!', 'Digit1', { shiftKey: true }), [49]],
  ['digit 0 on a French layout', event('à', 'Digit0'), [48]],
  ['digit 5 on a French layout', event('(', 'Digit5'), [53]],
  ['letter', event('a', 'KeyA'), [97]],
  ['capital letter', event('A', 'KeyA', { shiftKey: true }), [65]],
  ['letter as the layout names it', event('q', 'KeyA'), [113]],
  ['punctuation', event(',', 'Comma'), [44]],
  ['keypad plus', event('+', 'NumpadAdd'), [43]],
  ['keypad digit with Num Lock', event('7', 'Numpad7'), [55]],
  ['keypad Home without Num Lock', event('Home', 'Numpad7'), [0, 71]],
  ['keypad left without Num Lock', event('ArrowLeft', 'Numpad4'), [0, 75]],
  ['up', event('ArrowUp', 'ArrowUp'), [0, 72]],
  ['left', event('ArrowLeft', 'ArrowLeft'), [0, 75]],
  ['right', event('ArrowRight', 'ArrowRight'), [0, 77]],
  ['down', event('ArrowDown', 'ArrowDown'), [0, 80]],
  ['Home', event('Home', 'Home'), [0, 71]],
  ['PgUp', event('PageUp', 'PageUp'), [0, 73]],
  ['End', event('End', 'End'), [0, 79]],
  ['PgDn', event('PageDown', 'PageDown'), [0, 81]],
  ['Ins', event('Insert', 'Insert'), [0, 82]],
  ['Del', event('Delete', 'Delete'), [0, 83]],
  ['F1', event('F1', 'F1'), [0, 59]],
  ['F3', event('F3', 'F3'), [0, 61]],
  ['F10', event('F10', 'F10'), [0, 68]],
  ['F12', event('F12', 'F12'), [0, 134]],
  ['F2 belongs to the page', event('F2', 'F2'), []],
  ['F11 switches full screen', event('F11', 'F11'), []],
  ['Ctrl with a letter', event('c', 'KeyC', { ctrlKey: true }), []],
  ['Ctrl with an arrow', event('ArrowLeft', 'ArrowLeft', { ctrlKey: true }), []],
  ['Alt with a digit', event('1', 'Digit1', { altKey: true }), []],
  ['Meta with a letter', event('r', 'KeyR', { metaKey: true }), []],
  ['AltGr punctuation', event('@', 'KeyQ', { ctrlKey: true, altKey: true, altGraph: true }), [64]],
  ['a letter outside ASCII', event('é', 'KeyE'), []],
  ['Shift alone', event('Shift', 'ShiftLeft'), []],
  ['a dead key', event('Dead', 'BracketLeft'), []],
  ['an unknown key', event('Unidentified', ''), []],
];

for (const [name, keyEvent, codes] of CASES) {
  test(`key codes: ${name}`, () => {
    assert.deepStrictEqual(Array.from(vp.keyCodes(keyEvent)), codes);
  });
}

test('only F11 switches full screen', () => {
  const toggles = CASES.filter(([, keyEvent]) => vp.togglesFullScreen(keyEvent)).map(([n]) => n);
  assert.deepStrictEqual(toggles, ['F11 switches full screen']);
});
