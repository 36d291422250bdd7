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

test('a gate that holds Enter keeps it from the game, a waiting read too', async () => {
  const { keyboard } = setUp();
  keyboard.listen();
  const asked = [];
  keyboard.addGate((codes) => { asked.push(codes.slice()); return codes[0] !== 13; });
  const read = keyboard.wait();
  keyboard.onKeyDown(keyDown('Enter', 'Enter'));
  assert.ok(keyboard.waiting());
  assert.strictEqual(keyboard.pending(), 0);
  keyboard.onKeyDown(keyDown('ArrowLeft', 'ArrowLeft'));
  assert.strictEqual(await read, 0);
  assert.strictEqual(keyboard.pending(), 1);
  assert.strictEqual(keyboard.take(), 75);
  assert.strictEqual(keyboard.take(), -1);
  assert.deepStrictEqual(JSON.parse(JSON.stringify(asked)), [[13], [0, 75]]);
});

test('gates are asked in turn; one handed codes on asks only those after it', () => {
  const { keyboard } = setUp();
  keyboard.listen();
  const asked = [];
  let held = null;
  const first = (codes) => { asked.push('first ' + codes); return true; };
  const holder = (codes) => {
    asked.push('holder ' + codes);
    if (codes[0] !== 13) return true;
    held = codes;
    return false;
  };
  const last = (codes) => { asked.push('last ' + codes); return codes[0] !== 72; };
  [first, holder, last].forEach((gate) => keyboard.addGate(gate));
  keyboard.push([13]);
  keyboard.push([72]);
  keyboard.push([32]);
  assert.deepStrictEqual(asked, ['first 13', 'holder 13', 'first 72', 'holder 72', 'last 72',
    'first 32', 'holder 32', 'last 32']);
  assert.strictEqual(keyboard.take(), 32);
  asked.length = 0;
  keyboard.pass(holder, held);
  assert.deepStrictEqual(asked, ['last 13']);
  assert.strictEqual(keyboard.take(), 13);
  assert.strictEqual(keyboard.take(), -1);
});

test('a listener hears every key the game reads, taken or waited for, in turn', async () => {
  const { keyboard } = setUp();
  keyboard.listen();
  const heard = [];
  keyboard.onRead((code) => heard.push(code));
  keyboard.onKeyDown(keyDown('5', 'Digit5'));
  keyboard.onKeyDown(keyDown('ArrowRight', 'ArrowRight'));
  assert.deepStrictEqual(heard, [], 'queued is not read');
  for (let i = 0; i < 3; i += 1) keyboard.take();
  const read = keyboard.wait();
  keyboard.onKeyDown(keyDown('Enter', 'Enter'));
  await read;
  keyboard.onKeyDown(keyDown(' ', 'Space'));
  keyboard.take();
  assert.strictEqual(keyboard.take(), -1);
  assert.deepStrictEqual(heard, [53, 0, 77, 13, 32]);
});

test('the waiting event comes each time the game waits, with every key read', async () => {
  const { keyboard } = setUp();
  keyboard.listen();
  const seen = [];
  keyboard.onWaiting(() => seen.push([keyboard.waiting(), keyboard.pending()]));
  keyboard.onKeyDown(keyDown('5', 'Digit5'));
  assert.deepStrictEqual(seen, [], 'a key queued is no wait');
  assert.strictEqual(keyboard.take(), 53);
  const first = keyboard.wait();
  assert.deepStrictEqual(seen, [[true, 0]]);
  keyboard.onKeyDown(keyDown('Enter', 'Enter'));
  assert.strictEqual(await first, 13);
  const second = keyboard.wait();
  assert.strictEqual(seen.length, 2);
  keyboard.push([32]);
  assert.strictEqual(await second, 32);
});

test('a waiting listener may hand the game a key at once', async () => {
  const { keyboard } = setUp();
  keyboard.listen();
  keyboard.onWaiting(() => keyboard.push([27]));
  assert.strictEqual(await keyboard.wait(), 27);
  assert.ok(!keyboard.waiting());
});
