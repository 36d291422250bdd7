'use strict';

const test = require('node:test');
const assert = require('node:assert');
const loadShell = require('./load_shell');
const readCaseLines = require('./case_lines');

const vp = loadShell(['key_codes.js']);

function event(key, code, modifiers = {}) {
  const states = { AltGraph: !!modifiers.altGraph, CapsLock: !!modifiers.capsLock,
    NumLock: !!modifiers.numLock };
  return Object.assign({ key, code, getModifierState: (m) => !!states[m] }, modifiers);
}

// "U+00E9" or the text itself, as KeyboardEvent.key gives it.
function typedKey(text) {
  const hex = /^U\+([0-9A-Fa-f]{4,6})$/.exec(text);
  return hex ? String.fromCodePoint(parseInt(hex[1], 16)) : text;
}

const MODIFIERS = {
  shift: 'shiftKey', rshift: 'shiftKey', ctrl: 'ctrlKey', rctrl: 'ctrlKey', alt: 'altKey',
  ralt: 'altKey', meta: 'metaKey', rmeta: 'metaKey', caps: 'capsLock', num: 'numLock',
};

function modifiersOf(held) {
  const modifiers = {};
  for (const name of held === '-' ? [] : held.split(',')) {
    assert.ok(Object.prototype.hasOwnProperty.call(MODIFIERS, name), `held: ${name}`);
    modifiers[MODIFIERS[name]] = true;
  }
  return modifiers;
}

// The key events of the page, and of the window (tests/desktop), for the
// same key presses.
const SHARED = readCaseLines('keys.txt', 6);

test('the shared key cases are there', () => {
  assert.ok(SHARED.length >= 100, `${SHARED.length} cases`);
});

for (const { number, columns } of SHARED) {
  const [place, held, , typed, codes, name] = columns;
  test(`key (line ${number}): ${name}`, () => {
    const keyEvent = event(typedKey(typed), place, modifiersOf(held));
    if (codes === 'full') {
      assert.ok(vp.togglesFullScreen(keyEvent), 'switches full screen');
      return;
    }
    assert.ok(!vp.togglesFullScreen(keyEvent), 'does not switch full screen');
    const expected = codes === '-' ? [] : codes.split(',').map(Number);
    assert.deepStrictEqual(Array.from(vp.keyCodes(keyEvent)), expected);
  });
}

// Keys only the page has, or that only a browser can tell apart.
const PAGE_ONLY = [
  ['F2 belongs to the page', event('F2', 'F2'), []],
  ['AltGr punctuation', event('@', 'KeyQ', { ctrlKey: true, altKey: true, altGraph: true }), [64]],
  ['AltGr with a character outside ASCII',
    event('€', 'KeyE', { ctrlKey: true, altKey: true, altGraph: true }), [101]],
  ['a character beyond the first plane', event('\u{1F600}', 'KeyQ'), [113]],
  ['an unknown key', event('Unidentified', ''), []],
  ['a character outside ASCII with no place', event('é', ''), []],
];

for (const [name, keyEvent, codes] of PAGE_ONLY) {
  test(`key codes: ${name}`, () => {
    assert.ok(!vp.togglesFullScreen(keyEvent));
    assert.deepStrictEqual(Array.from(vp.keyCodes(keyEvent)), codes);
  });
}
