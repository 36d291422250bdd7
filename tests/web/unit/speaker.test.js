'use strict';

const test = require('node:test');
const assert = require('node:assert');
const loadShell = require('./load_shell');

// An audio context whose clock the test moves, recording every oscillator.
// stall: { ms, state } makes its clock stand still for that long after it is
// made or resumed, saying `state` meanwhile ('running' as one browser does,
// 'suspended' as another does), as a starting or waking context does.
class FakeAudioContext {
  constructor(stall) {
    this.currentTime = 5;  // the audio clock started before the page's
    this.stall = stall;
    this.stalledFor = 0;
    this.state = 'running';
    this.destination = {};
    this.oscillators = [];
    this.calls = [];
    this.startStall();
  }
  startStall() {
    if (this.stall) {
      this.stalledFor = this.stall.ms;
      this.state = this.stall.state;
    }
  }
  // The page's clock moved on by `ms`.
  pass(ms) {
    if (this.state === 'suspended' && this.stalledFor === 0) return;
    const still = Math.min(ms, this.stalledFor);
    this.stalledFor -= still;
    if (this.stalledFor === 0) {
      this.state = 'running';
      this.currentTime += (ms - still) / 1000;
    }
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
    if (this.state === 'suspended' && this.stalledFor === 0) {
      this.state = 'running';
      this.startStall();
    }
    return Promise.resolve();
  }
  suspend() {
    this.calls.push('suspend');
    this.state = 'suspended';
    this.stalledFor = 0;
    return Promise.resolve();
  }
}

function setUp(stall = null) {
  const clock = { now: 1000 };  // milliseconds on the page's clock
  const timers = [];
  const vp = loadShell(['speaker.js'], {
    setTimeout: (f, ms) => { timers.push({ f, due: clock.now + ms }); return timers.length; },
    clearTimeout: (id) => { timers[id - 1].f = null; },
  });
  let context = null;
  const speaker = new vp.Speaker(class {
    constructor() {
      context = new FakeAudioContext(stall);
      return context;
    }
  }, () => clock.now);
  const leftOut = { count: 0 };
  speaker.onLeftOut(() => { leftOut.count += 1; });
  // Moves both clocks on together.
  const pass = (ms) => {
    clock.now += ms;
    if (context !== null) context.pass(ms);
  };
  const click = (hertz, ms) => {
    speaker.toneOn(hertz);
    pass(ms);
    speaker.toneOff();
  };
  // A game under way, the player's first key, and a moment for the audio
  // clock to move (or not) before the first click.
  const begin = () => {
    speaker.play();
    speaker.unlock();
    pass(50);
  };
  // Runs the timers whose time has come after `ms` more on the page's clock.
  const wait = (ms) => {
    for (const timer of timers.filter((t) => t.f !== null && t.due <= clock.now + ms)) {
      const f = timer.f;
      timer.f = null;
      f();
    }
    pass(ms);
  };
  const live = () => timers.filter((t) => t.f !== null);
  return { leftOut, speaker, pass, click, begin, wait, live, context: () => context, clock };
}

// The game's rhythm: a 10 ms click and a 200 ms pause for each card turned.
function deal(click, pass, cards = 5) {
  for (let i = 0; i < cards; i += 1) {
    click(4000, 10);
    pass(200);
  }
}

test('before the first input the game plays silently', () => {
  const { speaker, click, context } = setUp();
  click(4000, 10);
  assert.strictEqual(context(), null);
  speaker.unlock();
  assert.strictEqual(context().oscillators.length, 0);
});

test('each tone is a square wave exactly as long as it was on', () => {
  const { click, pass, begin, context } = setUp();
  begin();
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
  const { click, begin, context } = setUp();
  begin();
  for (let i = 0; i < 3; i += 1) {
    click(4000, 10);
    const oscillator = context().oscillators[i];
    assert.ok(oscillator.startedAt > context().currentTime, `tone ${i}`);
  }
});

test('a click while a click sounds stops the first', () => {
  const { speaker, pass, begin, context } = setUp();
  begin();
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

test('the context runs while a game is under way and sleeps when it ends', () => {
  const { speaker, click, pass, begin, context } = setUp();
  begin();
  click(4000, 10);
  pass(60000);  // a long wait at the betting prompt
  assert.strictEqual(context().state, 'running');
  click(4000, 10);
  assert.strictEqual(context().oscillators.length, 2);
  speaker.rest();
  assert.strictEqual(context().state, 'suspended');
  speaker.unlock();  // a key between games
  assert.strictEqual(context().state, 'suspended');
  speaker.play();  // the next game
  assert.strictEqual(context().state, 'running');
});

test('a minute after the last click the context sleeps, and a key wakes it', () => {
  const { speaker, click, begin, wait, live, context } = setUp();
  begin();
  click(4000, 10);
  click(4000, 10);
  assert.strictEqual(live().length, 1, 'one sleep timer, the earlier one cleared');
  wait(59000);
  assert.strictEqual(context().state, 'running');
  wait(1000);
  assert.strictEqual(context().state, 'suspended');
  speaker.unlock();
  assert.strictEqual(context().state, 'running');
  speaker.rest();
  assert.strictEqual(live().length, 0, 'no timer once the game ended');
});

test('a first key with no click after it lets the context sleep a minute later', () => {
  const { speaker, begin, wait, live, context } = setUp();
  begin();
  assert.strictEqual(context().state, 'running');
  wait(30000);
  speaker.unlock();  // another key: the minute starts again
  assert.strictEqual(live().length, 1);
  wait(59000);
  assert.strictEqual(context().state, 'running');
  wait(1000);
  assert.strictEqual(context().state, 'suspended');
});

test('a first key while no game runs makes the context asleep', () => {
  const { speaker, context } = setUp();
  speaker.unlock();
  assert.strictEqual(context().state, 'suspended');
  assert.deepStrictEqual(context().calls, ['suspend']);
});

test('a hidden page sleeps and wakes when seen again', () => {
  const { speaker, begin, context } = setUp();
  begin();
  speaker.seen(false);
  assert.strictEqual(context().state, 'suspended');
  speaker.seen(true);
  assert.strictEqual(context().state, 'running');
  speaker.rest();
  speaker.seen(true);  // no game: the context stays asleep
  assert.strictEqual(context().state, 'suspended');
});

// Every click played keeps the game's rhythm on the audio clock: placed
// ahead of the clock as it was scheduled, as long as the tone, and a card's
// pause after the one before; the ones that could not be are left out.
function checkRhythm(leftOut, context, clicks) {
  const played = context.oscillators;
  assert.strictEqual(played.length + leftOut.count, clicks);
  for (const oscillator of played) {
    assert.ok(Math.abs(oscillator.stoppedAt - oscillator.startedAt - 0.010) < 1e-9);
  }
  for (let i = 1; i < played.length; i += 1) {
    const gap = played[i].startedAt - played[i - 1].startedAt;
    assert.ok(Math.abs(gap - 0.210) < 1e-6, `gap ${i}: ${gap}`);
  }
  return played;
}

test('a clock that stands still gets no clicks, and none run together after it', () => {
  // stall, then the clicks left out of a five-card deal made at once
  const cases = [
    [{ ms: 1000, state: 'running' }, 5],
    [{ ms: 1000, state: 'suspended' }, 5],
    [{ ms: 500, state: 'running' }, 3],
    [{ ms: 300, state: 'running' }, 2],
  ];
  for (const [stall, expectedLeft] of cases) {
    const { speaker, click, pass, begin, context, leftOut } = setUp(stall);
    const scheduledAt = [];
    begin();
    for (let i = 0; i < 5; i += 1) {
      click(4000, 10);
      scheduledAt.push(context().currentTime);
      pass(200);
    }
    const played = checkRhythm(leftOut, context(), 5);
    assert.strictEqual(leftOut.count, expectedLeft, JSON.stringify(stall));
    played.forEach((oscillator, i) => {
      assert.ok(oscillator.startedAt > scheduledAt[expectedLeft + i], `click ${i} late`);
    });
  }
});

test('a clock that ticks once as it wakes, then stands still, gets no clicks', () => {
  const { speaker, click, pass, begin, context, leftOut } = setUp({ ms: 1000, state: 'running' });
  begin();
  context().currentTime += 0.003;  // the last render of the sleep, seen late
  deal(click, pass, 4);
  assert.strictEqual(context().oscillators.length, 0);
  assert.strictEqual(leftOut.count, 4);
});

test('after waking from a hidden page the clicks keep their rhythm again', () => {
  const { speaker, click, pass, begin, context, leftOut } = setUp({ ms: 900, state: 'running' });
  begin();
  pass(1000);
  deal(click, pass);
  assert.strictEqual(leftOut.count, 0);
  speaker.seen(false);
  pass(5000);
  speaker.seen(true);
  deal(click, pass);  // the first five of the draw sound while it wakes: left out
  deal(click, pass);
  const played = context().oscillators;
  assert.strictEqual(leftOut.count, 5);
  assert.strictEqual(played.length, 10);
  checkRhythm({ count: 0 }, { oscillators: played.slice(5) }, 5);
});

test('a tone that began while the clock stood still is left out whole', () => {
  const { speaker, pass, begin, context, leftOut } = setUp({ ms: 300, state: 'running' });
  begin();
  speaker.toneOn(4000);
  pass(400);  // the clock moves while the tone is on
  speaker.toneOff();
  speaker.toneOn(4000);
  pass(10);
  speaker.toneOff();
  assert.strictEqual(context().oscillators.length, 1);
  assert.strictEqual(leftOut.count, 1);
});
