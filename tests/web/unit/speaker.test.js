'use strict';

const test = require('node:test');
const assert = require('node:assert');
const loadShell = require('./load_shell');

// An audio context whose clock the test moves, recording every oscillator.
class FakeAudioContext {
  constructor() {
    this.currentTime = 5;  // the audio clock started before the page's
    this.state = 'running';
    this.destination = {};
    this.oscillators = [];
    this.calls = [];
  }
  createGain() {
    return { gain: { value: 1 }, connect() {} };
  }
  createOscillator() {
    const oscillator = {
      type: 'sine', frequency: { value: 440 }, start: null, stop: null,
      connect() {}, disconnect() {},
    };
    oscillator.start = (when) => { oscillator.startedAt = when; };
    oscillator.stop = (when) => { oscillator.stoppedAt = when; };
    this.oscillators.push(oscillator);
    return oscillator;
  }
  resume() {
    this.calls.push('resume');
    this.state = 'running';
    return Promise.resolve();
  }
  suspend() {
    this.calls.push('suspend');
    this.state = 'suspended';
    return Promise.resolve();
  }
}

function setUp() {
  const clock = { now: 1000 };  // milliseconds on the page's clock
  const timers = [];
  const vp = loadShell(['speaker.js'], {
    setTimeout: (f, ms) => { timers.push({ f, ms }); return timers.length; },
    clearTimeout: (id) => { timers[id - 1].f = null; },
  });
  let context = null;
  const speaker = new vp.Speaker(class {
    constructor() {
      context = new FakeAudioContext();
      return context;
    }
  }, () => clock.now);
  // Moves both clocks on together.
  const pass = (ms) => {
    clock.now += ms;
    if (context !== null && context.state === 'running') context.currentTime += ms / 1000;
  };
  const click = (hertz, ms) => {
    speaker.toneOn(hertz);
    pass(ms);
    speaker.toneOff();
  };
  return { speaker, pass, click, timers, context: () => context };
}

test('before the first input the game plays silently', () => {
  const { speaker, click, context } = setUp();
  click(4000, 10);
  assert.strictEqual(context(), null);
  speaker.unlock();
  assert.strictEqual(context().oscillators.length, 0);
});

test('each tone is a square wave exactly as long as it was on', () => {
  const { speaker, click, pass, context } = setUp();
  speaker.unlock();
  // length of the tone, then the pause after it, in milliseconds
  const tones = [[10, 200], [10, 200], [13, 200], [100, 5], [10, 0], [10, 200]];
  for (const [length, pause] of tones) {
    click(4000, length);
    pass(pause);
  }
  const played = context().oscillators;
  assert.strictEqual(played.length, tones.length);
  played.forEach((oscillator, i) => {
    assert.strictEqual(oscillator.type, 'square');
    assert.strictEqual(oscillator.frequency.value, 4000);
    assert.ok(Math.abs(oscillator.stoppedAt - oscillator.startedAt - tones[i][0] / 1000) < 1e-9);
  });
  for (let i = 1; i < played.length; i += 1) {
    assert.ok(played[i].startedAt >= played[i - 1].stoppedAt, `tone ${i} overlaps`);
  }
  // The real distance between starts is kept while the tones do not collide.
  const distance = played[1].startedAt - played[0].startedAt;
  assert.ok(Math.abs(distance - 0.210) < 1e-9, `distance ${distance}`);
});

test('a tone is placed ahead of the audio clock so it is played whole', () => {
  const { speaker, click, context } = setUp();
  speaker.unlock();
  for (let i = 0; i < 3; i += 1) {
    click(4000, 10);
    const oscillator = context().oscillators[i];
    assert.ok(oscillator.startedAt > context().currentTime, `tone ${i}`);
  }
});

test('the context sleeps after the last click and wakes for the next', () => {
  const { speaker, click, pass, timers, context } = setUp();
  speaker.unlock();
  click(4000, 10);
  click(4000, 10);
  const live = timers.filter((t) => t.f !== null);
  assert.strictEqual(live.length, 1, 'one sleep timer, the earlier one cleared');
  live[0].f();
  assert.strictEqual(context().state, 'suspended');
  pass(5000);  // the audio clock stands still meanwhile
  click(4000, 10);
  assert.deepStrictEqual(context().calls, ['suspend', 'resume']);
  const last = context().oscillators[2];
  assert.ok(last.startedAt >= context().currentTime - 0.01);
  assert.ok(last.startedAt < context().currentTime + 0.1, 'placed near the clock again');
});

test('a click while a click sounds stops the first', () => {
  const { speaker, pass, context } = setUp();
  speaker.unlock();
  speaker.toneOn(4000);
  pass(10);
  speaker.toneOn(2000);
  pass(20);
  speaker.toneOff();
  const [first, second] = context().oscillators;
  assert.strictEqual(first.frequency.value, 4000);
  assert.strictEqual(second.frequency.value, 2000);
  assert.ok(Math.abs(second.stoppedAt - second.startedAt - 0.020) < 1e-9);
  assert.ok(second.startedAt >= first.stoppedAt);
});
