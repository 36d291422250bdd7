'use strict';

// The trainer's parts each on its own, with the real keyboard and moment and
// stand-ins for the coach's pricing and the page: the warning's gate, the
// hint's overlay, the statistics with this game's pictures, the settings
// that reach their owners, and the question before leaving.

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');
const StandInElement = require('./stand_in_element');

const WEB = path.join(__dirname, '..', '..', '..', 'web');
const ENTER = 13;

function load(files, globals = {}) {
  const timers = [];
  const context = vm.createContext(Object.assign({
    document: { createElement: (tag) => new StandInElement(tag) },
    setTimeout: (callback) => timers.push(callback),
    performance: { now: () => 0 },
    MutationObserver: class { observe() {} },
  }, globals));
  for (const file of files) {
    vm.runInContext(fs.readFileSync(path.join(WEB, file), 'utf8'), context, { filename: file });
  }
  const runTimers = () => {
    while (timers.length > 0) timers.shift()();
  };
  return { vp: context.VideoPoker, runTimers };
}

const { vp, runTimers } = load(['shell/view_geometry.js', 'shell/key_codes.js',
  'shell/keyboard.js', 'shell/game_runner.js', 'page/coach_markup.js', 'page/play_moment.js',
  'page/trainer_settings.js', 'page/trainer_advice.js', 'page/trainer_warning.js',
  'page/trainer_hint.js', 'page/trainer_export.js', 'page/trainer_stats.js',
  'page/trainer_statistics.js',
  'page/trainer_pictures.js', 'page/trainer_settings_form.js', 'page/trainer_leave.js']);

// The markup the parts build, as plain records.
vp.trainerMarkup = {
  warning: (hand, drawAnyway) => ({ kind: 'warning', hand, drawAnyway }),
  warningWords: (hand) => 'warned of ' + hand.chosen.mask,
  hint: (best) => ({ kind: 'hint', textContent: 'hint ' + best[0].mask }),
  statistics: (stats, actions) => ({ kind: 'statistics', hands: stats.data.hands, actions }),
  pictures: (session) => ({ kind: 'pictures', session: session.slice() }),
  settings: (fields) => ({ kind: 'settings', fields }),
};

// Records what each kind of advice shows.
class Advice {
  constructor() {
    this.shown = {};
    this.said = [];
  }

  show(kind, node, words) {
    this.shown[kind] = node;
    this.said.push(words);
  }

  clear(kind) {
    delete this.shown[kind];
  }
}

const noHandlers = { fullScreen() {}, firstInput() {}, idleKey: () => false };
const DEALT = [10, 49, 15, 32, 8];

// The moment as the game hands it: holds chosen on the deal, with `held`.
function holdsAt(moment, held = [false, false, false, false, false]) {
  moment.told({ event: 'holdChanged', moment: { stage: 'holds', frame: 0, cards: DEALT, held,
    stake: 35, bet: 5 } });
}

function betPromptAt(moment) {
  moment.told({ event: 'betPrompt', moment: { stage: 'bet', frame: 0, cards: DEALT,
    held: [false, false, false, false, false], stake: 35, bet: 5 } });
}

// A keyboard whose game reads on request, a moment at the holds of a deal,
// and a pricing that calls every hold but `best` a mistake.
function holding({ warn = true, best = 3 } = {}) {
  const keyboard = new vp.Keyboard(noHandlers);
  keyboard.listen();
  const moment = new vp.PlayMoment();
  holdsAt(moment);
  const settings = new vp.TrainerSettings(null);
  settings.set('warn', warn);
  const priced = [];
  const price = (hold) => {
    priced.push(hold);
    return { chosen: { mask: hold }, best: [{ mask: best }], mistake: hold !== best };
  };
  const advice = new Advice();
  return { keyboard, moment, settings, advice, price, priced };
}

// The game reads every code queued, then waits; the codes read.
async function gameReads(keyboard) {
  const read = [];
  for (let code = keyboard.take(); code !== -1; code = keyboard.take()) read.push(code);
  const waited = keyboard.wait();
  return { read, waited };
}

test('the warning holds a worse Enter until the game waits, then warns', async () => {
  const parts = holding();
  const gate = new vp.WarningGate(Object.assign({ running: () => true }, parts));
  const decided = [];
  gate.onDecided((ms) => decided.push(ms));
  const { keyboard, moment, advice } = parts;
  keyboard.push([32]);  // HOLD on the first card, not read yet
  holdsAt(moment, [true, false, false, false, false]);
  keyboard.push([ENTER]);
  assert.strictEqual(keyboard.pending(), 1, 'the Enter waits behind the space');
  assert.deepStrictEqual(parts.priced, [], 'nothing priced before the game waits');
  const { read } = await gameReads(keyboard);
  assert.deepStrictEqual(read, [32]);
  assert.deepStrictEqual(parts.priced, [1]);
  assert.strictEqual(advice.shown.warning.kind, 'warning');
  assert.deepStrictEqual(advice.said, ['warned of 1']);
  assert.strictEqual(decided.length, 1);
  assert.ok(keyboard.waiting(), 'the Enter did not reach the game');
  keyboard.push([ENTER]);  // the next Enter draws as held
  assert.ok(!keyboard.waiting());
  assert.strictEqual(advice.shown.warning, undefined);
});

test('the best hold draws as soon as the game waits, the keys typed meanwhile after it', async () => {
  const parts = holding({ best: 0 });
  new vp.WarningGate(Object.assign({ running: () => true }, parts));
  const { keyboard, advice } = parts;
  keyboard.push([ENTER]);
  keyboard.push([0, 77]);  // typed while the Enter is decided
  assert.strictEqual(keyboard.pending(), 0);
  const { waited } = await gameReads(keyboard);
  assert.strictEqual(await waited, ENTER);
  assert.strictEqual(keyboard.take(), 0);
  assert.strictEqual(keyboard.take(), 77);
  assert.strictEqual(advice.shown.warning, undefined);
});

test('an Enter with the game already waiting is decided at once', () => {
  const parts = holding();
  new vp.WarningGate(Object.assign({ running: () => true }, parts));
  parts.keyboard.wait();
  parts.keyboard.push([ENTER]);
  assert.deepStrictEqual(parts.priced, [0]);
  assert.ok(parts.advice.shown.warning);
});

test('a warning goes with a changed hold, and Draw anyway draws as held', async () => {
  const parts = holding();
  const gate = new vp.WarningGate(Object.assign({ running: () => true }, parts));
  const { keyboard, moment, advice } = parts;
  keyboard.wait();
  keyboard.push([ENTER]);
  assert.ok(advice.shown.warning);
  holdsAt(moment, [false, true, false, false, false]);
  gate.holdChanged({ position: 1, held: true });
  assert.strictEqual(advice.shown.warning, undefined);
  keyboard.push([ENTER]);  // asked again: the new hold is priced
  assert.deepStrictEqual(parts.priced, [0, 2]);
  advice.shown.warning.drawAnyway();
  assert.ok(!keyboard.waiting(), 'Draw anyway handed the Enter to the game');
});

test('without the warning, or away from the holds, Enter goes straight on', () => {
  for (const [name, warn, stage] of [['warning off', false, 'holds'], ['bet', true, 'bet']]) {
    const parts = holding({ warn });
    new vp.WarningGate(Object.assign({ running: () => true }, parts));
    if (stage === 'bet') betPromptAt(parts.moment);
    parts.keyboard.push([ENTER]);
    assert.strictEqual(parts.keyboard.take(), ENTER, name);
    assert.deepStrictEqual(parts.priced, [], name);
  }
});

test('the hint keeps H from the game and outlines the best cards where they lie', async () => {
  const parts = holding({ best: 0b10010 });
  const overlay = new StandInElement('div');
  const canvas = new StandInElement('canvas');
  canvas.style = { left: '8px', top: '4px', width: '640px', height: '350px' };
  const cardBox = (i) => ({ left: 30 + 120 * i, top: 120, width: 100, height: 100 });
  const hint = new vp.HintOverlay(Object.assign({ overlay, canvas, cardBox }, parts));
  const { keyboard, advice } = parts;
  keyboard.push([72]);  // typed while the cards still turn up
  assert.strictEqual(keyboard.pending(), 0);
  assert.strictEqual(advice.shown.hint, undefined, 'no hint over cards not yet shown');
  const asked = keyboard.wait();  // the game asks for the holds: the five cards show
  assert.strictEqual(advice.shown.hint.textContent, 'hint 18');
  const marks = overlay.children;
  assert.deepStrictEqual(marks.map((m) => m.attributes['data-position']), [1, 4]);
  assert.strictEqual(marks[1].style.left, (510 / 640) * 100 + '%');
  assert.strictEqual(marks[1].style.top, (120 / 350) * 100 + '%');
  assert.strictEqual(overlay.style.left, '8px');
  assert.strictEqual(overlay.hidden, false);
  hint.holdsEnded();
  assert.deepStrictEqual([overlay.children.length, overlay.hidden], [0, true]);
  assert.strictEqual(advice.shown.hint, undefined);
  betPromptAt(parts.moment);
  keyboard.push([72]);
  assert.strictEqual(await asked, 72, 'at the bet prompt H is the game\'s');
});

test('a hand played is priced as dealt after the game goes on, and drawn in this game', () => {
  const recorded = [];
  const stats = { data: { hands: 0 }, record: (coin) => { recorded.push(coin); stats.data.hands += 1; },
    reset: () => { stats.data.hands = 0; } };
  let module = { name: 'first game' };
  const asked = [];
  vp.CoachModule = class {
    analyze(cards, hold, bet) {
      asked.push({ cards, hold, bet });
      return { dealt: ['JH'], chosen: { value: '0.5' }, best: [{ mask: 3, value: '1.5' }],
        mistake: true, bet_cost: '5' };
    }
  };
  const statistics = new vp.TrainerStatistics({ stats, module: () => module });
  const pictures = new vp.TrainerPictures(stats);
  statistics.listen(pictures);
  pictures.started({ event: 'started', moment: { stage: 'starting', stake: 40 } });
  const result = { event: 'result', hand: 'Two pairs', category: 2, dealt: [10, 49, 15, 32, 8],
    cards: [10, 49, 27, 17, 23], held: [true, true, false, false, false], bet: 5, won: 10,
    stake: 45 };
  statistics.result(result);
  assert.deepStrictEqual(recorded, [], 'priced only after the game has gone on');
  runTimers();
  assert.deepStrictEqual(JSON.parse(JSON.stringify(asked)),
    [{ cards: [10, 49, 15, 32, 8], hold: 3, bet: 5 }]);
  assert.strictEqual(recorded[0].result, 'Two pairs');
  assert.deepStrictEqual([...recorded[0].made], ['JH', 'JS', '2C', '5D', 'JD'], 'the hand made');
  assert.strictEqual(statistics.box.children[0].hands, 1);
  const session = pictures.box.children[0].session;
  assert.strictEqual(session.length, 2);
  assert.deepStrictEqual({ ...session[1] },
    { actual: 40 + 10 - 5, expected: 40 + 0.5 * 5 - 5, perfect: 40 + 1.5 * 5 - 5 });
  statistics.result(result);
  module = { name: 'a new game' };  // the old game's hand counts, but not in this picture
  runTimers();
  assert.strictEqual(recorded.length, 2);
  assert.strictEqual(pictures.session.length, 2);
  statistics.box.children[0].actions.reset();
  assert.strictEqual(statistics.box.children[0].hands, 0);
});

test('the settings reach the runner and the speaker through their own setters', () => {
  const settings = new vp.TrainerSettings(null);
  const calls = [];
  const runner = { setPace: (p) => calls.push(['pace', p]) };
  const speaker = { setMuted: (m) => calls.push(['muted', m]),
    setVolume: (v) => calls.push(['volume', v]) };
  vp.followSettings(settings, runner, speaker);
  assert.deepStrictEqual(calls, [['pace', 1], ['muted', false], ['volume', 1]]);
  calls.length = 0;
  settings.set('speed', 'fast');
  settings.set('muted', true);
  assert.deepStrictEqual(calls.filter(([name]) => name !== 'volume'),
    [['pace', 0.25], ['muted', false], ['pace', 0.25], ['muted', true]]);
});

test('the game\'s pause shrinks with the pace but a click keeps its length', () => {
  const waits = [];
  const { vp: shell } = load(['shell/game_runner.js'], { setTimeout: (f, ms) => waits.push(ms) });
  let toneOn = false;
  const runner = new shell.GameRunner({ speaker: { toneIsOn: () => toneOn } });
  // pace, tone on, asked, waited (null: none at all)
  const cases = [[1, false, 200, 200], [0.25, false, 200, 50], [0.25, true, 10, 10],
    [0, true, 10, null], [0, false, 200, null]];
  for (const [pace, on, asked, waited] of cases) {
    waits.length = 0;
    runner.setPace(pace);
    toneOn = on;
    runner.pause(asked);
    assert.deepStrictEqual(waits, waited === null ? [] : [waited], JSON.stringify([pace, on]));
  }
});

test('leaving asks only while a stake or a hand would be lost', () => {
  // stage, stake, running, asks
  const cases = [['bet', 40, true, false], ['bet', 41, true, true], ['holds', 40, true, true],
    ['result', 39, true, true], ['over', 20, false, false], ['starting', 40, true, false]];
  for (const [stage, stake, running, asks] of cases) {
    assert.strictEqual(vp.inPlay({ stage, stake, startingStake: 40 }, running), asks,
      JSON.stringify([stage, stake, running]));
  }
});
