'use strict';

const test = require('node:test');
const assert = require('node:assert');
const loadShell = require('./load_shell');

const vp = loadShell(['key_codes.js', 'keyboard.js']);

function keyDown(key, code, extra = {}) {
  const event = Object.assign({ key, code, prevented: false, target: { tagName: 'BODY' },
    getModifierState: () => false }, extra);
  event.preventDefault = () => { event.prevented = true; };
  return event;
}

function setUp() {
  const seen = { fullScreen: 0, firstInput: 0, idle: [] };
  const keyboard = new vp.Keyboard({
    fullScreen: () => { seen.fullScreen += 1; },
    firstInput: () => { seen.firstInput += 1; },
    idleKey: (event) => { seen.idle.push(event.key); return event.key === 'Enter'; },
  });
  return { keyboard, seen };
}

test('keys typed ahead are read in the order they were typed', () => {
  const { keyboard } = setUp();
  keyboard.listen();
  for (const [key, code] of [['5', 'Digit5'], ['ArrowRight', 'ArrowRight'], [' ', 'Space']]) {
    keyboard.onKeyDown(keyDown(key, code));
  }
  const codes = [];
  for (let code = keyboard.take(); code !== -1; code = keyboard.take()) codes.push(code);
  assert.deepStrictEqual(codes, [53, 0, 77, 32]);
});

test('a wait is kept by the next key, then the rest stay pending', async () => {
  const { keyboard } = setUp();
  keyboard.listen();
  const first = keyboard.wait();
  assert.ok(keyboard.waiting());
  keyboard.onKeyDown(keyDown('ArrowLeft', 'ArrowLeft'));
  assert.strictEqual(await first, 0);
  assert.ok(!keyboard.waiting());
  assert.strictEqual(keyboard.take(), 75);
  assert.strictEqual(keyboard.take(), -1);
});

test('keys for the game stop the browser; the others are left to it', () => {
  const { keyboard } = setUp();
  keyboard.listen();
  // key, code, extra, stopped
  const cases = [
    [' ', 'Space', {}, true],
    ['ArrowDown', 'ArrowDown', {}, true],
    ['F5', 'F5', {}, true],
    ['F2', 'F2', {}, false],
    ['r', 'KeyR', { ctrlKey: true }, false],
    ['Shift', 'ShiftLeft', {}, false],
  ];
  for (const [key, code, extra, stopped] of cases) {
    const event = keyDown(key, code, extra);
    keyboard.onKeyDown(event);
    assert.strictEqual(event.prevented, stopped, key);
  }
});

test('F11 switches full screen once per press and never reaches the game', () => {
  const { keyboard, seen } = setUp();
  keyboard.listen();
  const press = keyDown('F11', 'F11');
  keyboard.onKeyDown(press);
  keyboard.onKeyDown(keyDown('F11', 'F11', { repeat: true }));
  assert.strictEqual(seen.fullScreen, 1);
  assert.ok(press.prevented);
  assert.strictEqual(keyboard.take(), -1);
});

test('typing into a field of the page is not the game\'s', () => {
  const { keyboard } = setUp();
  keyboard.listen();
  for (const target of [{ tagName: 'INPUT' }, { tagName: 'TEXTAREA' }, { isContentEditable: true }]) {
    const event = keyDown('5', 'Digit5', { target });
    keyboard.onKeyDown(event);
    assert.ok(!event.prevented);
  }
  keyboard.onKeyDown(keyDown('5', 'Digit5', { isComposing: true }));
  assert.strictEqual(keyboard.take(), -1);
});

test('between games keys go to the page, and a new game starts with none pending', () => {
  const { keyboard, seen } = setUp();
  keyboard.listen();
  keyboard.onKeyDown(keyDown('x', 'KeyX'));
  keyboard.stop();
  const enter = keyDown('Enter', 'Enter');
  keyboard.onKeyDown(keyDown('y', 'KeyY'));
  keyboard.onKeyDown(enter);
  assert.deepStrictEqual(seen.idle, ['y', 'Enter']);
  assert.ok(enter.prevented);
  keyboard.listen();
  assert.strictEqual(keyboard.take(), -1);
  assert.strictEqual(seen.firstInput, 3);
});

test('the gate keeps the codes it refuses from the game, a waiting read too', async () => {
  const { keyboard } = setUp();
  keyboard.listen();
  const asked = [];
  keyboard.gate = (codes) => { asked.push(codes.slice()); return codes[0] !== 13; };
  const read = keyboard.wait();
  keyboard.onKeyDown(keyDown('Enter', 'Enter'));
  assert.ok(keyboard.waiting());
  keyboard.onKeyDown(keyDown('ArrowLeft', 'ArrowLeft'));
  assert.strictEqual(await read, 0);
  assert.strictEqual(keyboard.take(), 75);
  assert.strictEqual(keyboard.take(), -1);
  assert.deepStrictEqual(JSON.parse(JSON.stringify(asked)), [[13], [0, 75]]);
});
