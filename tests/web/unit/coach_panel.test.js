'use strict';

// The coach panel's rules without a browser: hidden at first unless the
// stored choice says otherwise, nothing priced while hidden, pricing when
// shown and after each hand while shown, one warm-up a game, a fresh panel
// for a new game. The page's coach scripts run on a small stand-in document.

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const PAGE = path.join(__dirname, '..', '..', '..', 'web', 'page');

const StandInElement = require('./stand_in_element');

function loadPanel() {
  const timers = [];
  const context = vm.createContext({
    document: {
      createElement: (tag) => new StandInElement(tag),
      getElementById: () => null,  // the panel sets itself up only on the page
      querySelector: () => null,
    },
    setTimeout: (callback) => timers.push(callback),
    performance: { now: () => 0 },
    TextDecoder,
    JSON,
  });
  for (const file of ['page_storage.js', 'coach_markup.js', 'coach_module.js', 'coach_panel.js']) {
    vm.runInContext(fs.readFileSync(path.join(PAGE, file), 'utf8'), context, { filename: file });
  }
  const runTimers = () => {
    while (timers.length > 0) timers.shift()();
  };
  return { vp: context.VideoPoker, runTimers };
}

const HAND = {
  dealt: ['JH', 'JS', '3D', '7C', '9H'], bet: 5, result: 'Nothing', won: 0,
  chosen: { hold: ['3D', '7C', '9H'], mask: 28, words: 'three loose cards', place: 30,
    tied: false, best: false, chosen: true, value: '0.092507', exact: '100/1081' },
  best: [{ hold: ['JH', 'JS'], mask: 3, words: 'the pair of Jacks', place: 1, tied: false,
    best: true, chosen: false, value: '1.536540', exact: '1661/1081' }],
  mistake: true, cost: '1.444033', cost_exact: '1561/1081', bet_cost: '7.220167',
  bet_cost_exact: '7805/1081', verdict: 'you kept three loose cards: best was ...', holds: [],
};

const CHART_LINE = {
  line: 5, words: 'high pair (Jacks or better)', hold: ['JH', 'JS'], mask: 3, value: '1.536540',
  departs: false, departure: '0.000000', chosen_line: null, chosen_words: '', followed: false,
  text: "your level's chart keeps high pair (Jacks or better) (JH JS), line 5; perfect play " +
    'agrees; your hold (3D 7C 9H) fits no line',
};

function amount(quarters) {
  return { quarters, exact: '0/1', per_quarter_bet: quarters };
}

const TALLY = {
  hands: 1, mistakes: 1, quarters_bet: 5, quarters_won: 0, actual: amount('0.000000'),
  expected: amount('0.462535'), perfect: amount('7.682701'), mistake_cost: amount('7.220167'),
  luck: amount('-0.462535'), skill: amount('-7.220167'),
};

// A game module's coach, counting what is asked of it.
function standInCoach(vp, pending) {
  const calls = { price: 0, analyze: 0 };
  vp.CoachModule = class {
    price() {
      calls.price += 1;
      const priced = pending.count;
      pending.count = 0;
      return priced;
    }

    latest() {
      return HAND;
    }

    tally() {
      return { recorded: 1, tally: TALLY };
    }

    analyze() {
      calls.analyze += 1;
      return HAND;
    }
  };
  return calls;
}

function setUp(stored) {
  const { vp, runTimers } = loadPanel();
  const pending = { count: 0 };
  const calls = standInCoach(vp, pending);
  const saved = {};
  const storage = {
    getItem: (key) => (key in saved ? saved[key] : stored),
    setItem: (key, value) => { saved[key] = value; },
  };
  const runner = { module: { name: 'first game' } };
  const root = new StandInElement('aside');
  const button = new StandInElement('button');
  // The chosen chart reads the latest hand of the game's own module.
  const chartChoice = { latest: (module) => (module === runner.module ? CHART_LINE : null) };
  const panel = new vp.CoachPanel({ root, button, runner, storage, chartChoice });
  return { panel, root, button, runner, calls, pending, saved, runTimers };
}

function field(root, name) {
  const found = root.findAll('data-field', name);
  return found.length > 0 ? found[0].textContent : null;
}

test('hidden at first, shown when the stored choice says so', () => {
  assert.ok(setUp(null).root.hidden);
  assert.ok(setUp('hidden').root.hidden);
  const remembered = setUp('shown');
  assert.ok(!remembered.root.hidden);
  assert.strictEqual(remembered.button.getAttribute('aria-pressed'), 'true');
});

test('toggling shows and hides it and keeps the choice', () => {
  const { panel, root, saved } = setUp(null);
  panel.toggle();
  assert.ok(!root.hidden);
  assert.strictEqual(saved['videopoker.coach.shown'], 'shown');
  panel.toggle();
  assert.ok(root.hidden);
  assert.strictEqual(saved['videopoker.coach.shown'], 'hidden');
});

test('storage that throws leaves the panel working for the visit', () => {
  const { vp } = loadPanel();
  standInCoach(vp, { count: 0 });
  const broken = {
    getItem: () => { throw new Error('storage is off'); },
    setItem: () => { throw new Error('storage is off'); },
  };
  const root = new StandInElement('aside');
  const panel = new vp.CoachPanel({ root, button: new StandInElement('button'),
    runner: { module: null }, storage: broken });
  assert.ok(root.hidden);
  panel.toggle();
  assert.ok(!root.hidden);
});

test('nothing is priced while hidden', () => {
  const { panel, calls, pending, runTimers } = setUp(null);
  panel.gameStarted();
  pending.count = 1;
  panel.handPlayed();
  runTimers();
  assert.deepStrictEqual(calls, { price: 0, analyze: 0 });
});

test('showing prices the hands played meanwhile, after one warm-up', () => {
  const { panel, root, calls, pending, runTimers } = setUp(null);
  pending.count = 2;
  panel.handPlayed();
  panel.handPlayed();
  panel.toggle();
  runTimers();
  assert.deepStrictEqual(calls, { price: 1, analyze: 1 });
  assert.strictEqual(field(root, 'chosen-value'), '0.092507');
  assert.strictEqual(field(root, 'best-value'), '1.536540');
  assert.strictEqual(field(root, 'cost'), '1.444033');
  assert.strictEqual(field(root, 'mistake-cost'), '7.220167');
  assert.strictEqual(field(root, 'summary'), 'Hand 1 \u00b7 bet 5 \u00b7 Nothing');
  assert.strictEqual(field(root, 'chart-line'), 'Chart: ' + CHART_LINE.text);
});

test('while shown each hand is priced once, after the game goes on', () => {
  const { panel, root, calls, pending, runTimers } = setUp('shown');
  runTimers();
  pending.count = 1;
  panel.handPlayed();
  panel.handPlayed();  // told twice before the page ran: priced in one go
  assert.strictEqual(calls.price, 1);  // only the refresh of the opening so far
  runTimers();
  assert.deepStrictEqual(calls, { price: 2, analyze: 1 });
  assert.strictEqual(field(root, 'chosen-value'), '0.092507');
});

test('a new game clears the panel and warms up again', () => {
  const { panel, root, runner, calls, pending, runTimers } = setUp('shown');
  pending.count = 1;
  panel.handPlayed();
  runTimers();
  assert.strictEqual(field(root, 'chosen-value'), '0.092507');
  runner.module = { name: 'second game' };
  panel.gameStarted();
  runTimers();
  assert.strictEqual(calls.analyze, 2);
  assert.strictEqual(field(root, 'chosen-value'), null);
});
