'use strict';

// The lasting statistics without a browser: what a hand adds, the mistakes'
// kinds, the best hand, the bounded history and its export, a reset, and a
// storage that holds garbage, throws, is full or is missing; every field of
// every stored record broken in turn; two tabs on one storage; an export
// imported back.

const test = require('node:test');
const assert = require('node:assert');

const KEY = 'videopoker.trainer.stats';

const load = require('./load_shell').page;

const vp = load(['trainer_stats.js', 'trainer_settings.js']);
// Values made in the scripts' own context, compared as plain data.
const plain = (value) => JSON.parse(JSON.stringify(value));

const MemoryStorage = require('./memory_storage');

// JH JS 3D 7C 9H all held on 5 (a mistake), then four hearts kept on 1.
const JACKS = { dealt: ['JH', 'JS', '3D', '7C', '9H'], made: ['JH', 'JS', '3D', '7C', '9H'], hold: 31, best: 3, bet: 5, won: 5,
  result: 'Jacks or better', category: 1, chosenValue: 1, bestValue: 1.53654, mistake: true,
  kind: 'high pair (Jacks or better) held with three cards too many', betCost: 2.6827 };
const HEARTS = { dealt: ['7H', '7S', '2H', '9H', 'KH'], made: ['7H', '5H', '2H', '9H', 'KH'], hold: 29, best: 29, bet: 1, won: 6,
  result: 'Flush, "6"', category: 5, chosenValue: 1.234, bestValue: 1.234, mistake: false,
  betCost: 0 };

test('hands add up, kinds group the mistakes, and the best hand is kept', () => {
  const storage = new MemoryStorage();
  const stats = new vp.TrainerStats(storage);
  stats.record(JACKS);
  stats.record(HEARTS);
  const d = stats.data;
  assert.deepStrictEqual([d.hands, d.quartersBet, d.quartersWon, d.mistakes], [2, 6, 11, 1]);
  assert.ok(Math.abs(d.expected - (5 + 1.234)) < 1e-9);
  assert.ok(Math.abs(d.perfect - (5 * 1.53654 + 1.234)) < 1e-9);
  assert.ok(Math.abs(d.mistakeCost - 2.6827) < 1e-9);
  assert.deepStrictEqual(plain(stats.kinds().map((k) => [k.kind, k.count])),
    [['high pair (Jacks or better) held with three cards too many', 1]]);
  assert.strictEqual(d.best.result, 'Flush, "6"');
  assert.deepStrictEqual(plain(d.best.cards), HEARTS.made, 'the hand made, not the one dealt');
  assert.deepStrictEqual(plain(d.costPer100.map((p) => p[0])), [1, 2]);
  assert.ok(Math.abs(d.costPer100[1][1] - 134.135) < 1e-9);
  const again = new vp.TrainerStats(storage);
  assert.strictEqual(again.problem, null);
  assert.strictEqual(JSON.stringify(again.data), JSON.stringify(d));
});

test('the export has a row a hand, quoted where it must be', () => {
  const stats = new vp.TrainerStats(new MemoryStorage());
  stats.record(JACKS);
  stats.record(HEARTS);
  const lines = stats.csv().trim().split('\n');
  assert.strictEqual(lines[0], 'hand,dealt,held,best,held_value,best_value,bet,cost,result,won');
  assert.strictEqual(lines[1],
    '1,JH JS 3D 7C 9H,JH JS 3D 7C 9H,JH JS,1.000000,1.536540,5,2.682700,Jacks or better,5');
  assert.strictEqual(lines[2],
    '2,7H 7S 2H 9H KH,7H 2H 9H KH,7H 2H 9H KH,1.234000,1.234000,1,0.000000,"Flush, ""6""",6');
  assert.deepStrictEqual(JSON.parse(stats.json()).hands.map((h) => h.dealt),
    [JACKS.dealt, HEARTS.dealt]);
});

test('the history keeps the latest hands and the cost points stay few', () => {
  const stats = new vp.TrainerStats(new MemoryStorage());
  for (let i = 0; i < 2100; i += 1) stats.record(i % 3 === 0 ? JACKS : HEARTS);
  assert.strictEqual(stats.data.history.length, 2000);
  assert.strictEqual(stats.data.history[0].hand, 101);
  assert.strictEqual(stats.data.hands, 2100);
  assert.strictEqual(stats.data.mistakes, 700);
  assert.ok(Math.abs(stats.data.mistakeCost - 700 * JACKS.betCost) < 1e-6);
  assert.ok(stats.data.costPer100.length <= 400);
  assert.strictEqual(stats.data.costPer100[stats.data.costPer100.length - 1][0], 2100);
  const again = new vp.TrainerStats(stats.storage);
  assert.strictEqual(again.problem, null);
  assert.strictEqual(JSON.stringify(again.data), JSON.stringify(stats.data));
});

test('a reset starts again and is stored', () => {
  const storage = new MemoryStorage();
  const stats = new vp.TrainerStats(storage);
  stats.record(JACKS);
  stats.reset();
  assert.strictEqual(stats.data.hands, 0);
  assert.strictEqual(new vp.TrainerStats(storage).data.hands, 0);
});

test('garbage, a throwing, full or missing storage lose only the statistics', () => {
  const garbage = ['{not json', '[]', 'null', JSON.stringify({ version: 3 })];
  for (const text of garbage) {
    const stats = new vp.TrainerStats(new MemoryStorage({ [KEY]: text }));
    assert.match(stats.problem, /could not be read/, text);
    stats.record(JACKS);
    assert.strictEqual(stats.data.hands, 1, text);
  }
  const throwing = { getItem() { throw new Error('refused'); }, setItem() { throw new Error('refused'); } };
  const refused = new vp.TrainerStats(throwing);
  assert.match(refused.problem, /refused/);
  refused.record(JACKS);
  assert.strictEqual(refused.data.hands, 1);
  const full = new MemoryStorage();
  full.setItem = () => { throw new Error('QuotaExceededError'); };
  const unsaved = new vp.TrainerStats(full);
  unsaved.record(JACKS);
  assert.match(unsaved.problem, /could not be saved/);
  const none = new vp.TrainerStats(null);
  none.record(JACKS);
  assert.match(none.problem, /no storage/);
  assert.strictEqual(none.data.hands, 1);
});

test('settings keep only values they can take, and are remembered', () => {
  const storage = new MemoryStorage({ 'videopoker.trainer.settings':
    JSON.stringify({ warn: 'yes', speed: 'fast', volume: 7, muted: true }) });
  const settings = new vp.TrainerSettings(storage);
  assert.strictEqual(settings.get('warn'), false);
  assert.strictEqual(settings.get('speed'), 'fast');
  assert.strictEqual(settings.get('volume'), 1);
  assert.strictEqual(settings.get('muted'), true);
  assert.strictEqual(settings.problem,
    'The stored settings warn, volume were broken: the usual ones are used.');
  assert.strictEqual(settings.pace(), 0.25);
  assert.strictEqual(settings.set('speed', 'warp'), false);
  assert.ok(settings.set('speed', 'instant'));
  assert.strictEqual(new vp.TrainerSettings(storage).pace(), 0);
  assert.strictEqual(new vp.TrainerSettings(null).get('speed'), 'machine');
  assert.strictEqual(new vp.TrainerSettings(storage).problem, null, 'stored sound again');
  for (const text of ['{no', '[]', '7']) {
    const garbage = new vp.TrainerSettings(new MemoryStorage({
      'videopoker.trainer.settings': text }));
    assert.match(garbage.problem, /could not be read/, text);
    assert.strictEqual(garbage.get('speed'), 'machine', text);
  }
});

// Seven low cards of no suit: nothing held and nothing is best.
const RAGS = { dealt: ['2H', '4S', '7D', '9C', 'TH'], made: ['3C', '5D', '8S', 'JC', 'KD'],
  hold: 0, best: 0, bet: 1, won: 0, result: 'Nothing', category: 0, chosenValue: 0.36,
  bestValue: 0.36, mistake: false, betCost: 0 };

test('the export says draw five where nothing is held or best', () => {
  const stats = new vp.TrainerStats(new MemoryStorage());
  stats.record(RAGS);
  assert.match(stats.csv().trim().split('\n')[1], /^1,2H 4S 7D 9C TH,draw five,draw five,/);
});

// A stored record of two hands, a mistake and a best one, for breaking.
function storedText() {
  const storage = new MemoryStorage();
  const stats = new vp.TrainerStats(storage, { now: () => 1000 });
  stats.record(JACKS);
  stats.record(HEARTS);
  const store = JSON.parse(storage.getItem(KEY));
  store.base = { hands: 3, quartersBet: 7, quartersWon: 2, expected: 6.1, perfect: 6.5,
    mistakes: 1, mistakeCost: 0.4, kinds: { 'a flush thrown away': { count: 1, cost: 0.4 } },
    best: { category: 2, result: 'Two pair', cards: ['2H', '2S', '5D', '5C', 'KH'] },
    costPer100: [[3, 13.3]], through: { at: 10, id: 'old' } };
  return store;
}

const BREAKS = {
  emptied: (v) => (Array.isArray(v) ? [] : v !== null && typeof v === 'object' ? {} : ''),
  nulled: () => null,
  'wrong type': (v) => (typeof v === 'string' ? 7 : typeof v === 'number' ? String(v) :
    typeof v === 'boolean' ? 'true' : 'x'),
  removed: () => undefined,
};

function broken(store, path, how) {
  const copy = JSON.parse(JSON.stringify(store));
  const keys = path.split('.');
  const last = keys.pop();
  const owner = keys.reduce((o, k) => o[k], copy);
  const value = BREAKS[how](owner[last]);
  if (value === undefined) {
    delete owner[last];
  } else {
    owner[last] = value;
  }
  return JSON.stringify(copy);
}

// Breaks that leave a sound value: an empty hold draws five, no best hand yet.
const STILL_SOUND = new Set(['hands.0.held emptied', 'hands.0.best emptied',
  'hands.1.held emptied', 'hands.1.best emptied',
  'hands.1.kind nulled', 'base.best nulled', 'base.through nulled',
  'base.kinds emptied', 'base.costPer100 emptied', 'hands emptied']);

test('every field of every stored record broken in turn is left out with a word', () => {
  const store = storedText();
  const paths = [];
  for (const i of [0, 1]) {
    for (const field of Object.keys(store.hands[i])) paths.push('hands.' + i + '.' + field);
  }
  for (const field of Object.keys(store.base)) paths.push('base.' + field);
  paths.push('base.kinds.a flush thrown away.count', 'base.kinds.a flush thrown away.cost',
    'base.best.category', 'base.best.result', 'base.best.cards', 'base.costPer100.0',
    'base.through.at', 'base.through.id', 'reset.id', 'reset.at', 'reset', 'base', 'hands',
    'hands.0.dealt.2', 'hands.1.made.4', 'base.best.cards.0');
  const sound = new vp.TrainerStats(new MemoryStorage({ [KEY]: JSON.stringify(store) }));
  assert.strictEqual(sound.problem, null);
  assert.strictEqual(sound.data.hands, 5);
  let checked = 0;
  for (const path of paths) {
    for (const how of Object.keys(BREAKS)) {
      const name = path + ' ' + how;
      const storage = new MemoryStorage({ [KEY]: broken(store, path, how) });
      const stats = new vp.TrainerStats(storage);
      const d = stats.data;
      if (STILL_SOUND.has(name)) {
        assert.strictEqual(stats.problem, null, name);
        continue;
      }
      checked += 1;
      assert.ok(typeof stats.problem === 'string' && stats.problem.length > 10, name);
      if (path.startsWith('hands.')) {
        assert.match(stats.problem, /1 stored hand was broken/, name);
        assert.strictEqual(d.history.length, 1, name);
        assert.strictEqual(d.hands, 4, name);
      } else if (path.startsWith('base.kinds.') || path.startsWith('base.costPer100.')) {
        assert.strictEqual(d.hands, 5, name);
      } else if (path.startsWith('base.best')) {
        assert.match(stats.problem, /best hand/, name);
        assert.strictEqual(d.hands, 5, name);
        assert.deepStrictEqual(plain(d.best.cards), HEARTS.made, name);
      } else if (path.startsWith('base')) {
        assert.match(stats.problem, /totals of older hands/, name);
        assert.strictEqual(d.hands, 2, name);
      } else if (path === 'hands') {
        assert.strictEqual(d.hands, 3, name);
      } else {
        assert.strictEqual(d.history.length, 2, name);
      }
      // What is left can be shown and played on, and is stored sound again.
      assert.doesNotThrow(() => stats.csv(), name);
      stats.record(JACKS);
      assert.strictEqual(stats.data.hands, d.hands + 1, name);
      assert.strictEqual(new vp.TrainerStats(storage).problem, null, name);
    }
  }
  assert.ok(checked > 150, 'breaks checked: ' + checked);
});

test('the first stored form keeps its totals', () => {
  const first = { version: 1, hands: 9, quartersBet: 20, quartersWon: 12, expected: 18.5,
    perfect: 19, mistakes: 2, mistakeCost: 1.5, kinds: {}, costPer100: [[9, 16.6]],
    best: { category: 3, result: 'Three of a kind', cards: ['9H', '9S', '9D', '2C', '4H'],
      hand: 4 }, history: [{ hand: 9 }] };
  const stats = new vp.TrainerStats(new MemoryStorage({ [KEY]: JSON.stringify(first) }));
  assert.strictEqual(stats.problem, null);
  stats.record(JACKS);
  assert.deepStrictEqual([stats.data.hands, stats.data.quartersBet, stats.data.mistakes],
    [10, 25, 3]);
  assert.strictEqual(stats.data.best.result, 'Three of a kind');
});

// A window's storage events, as the browser sends them to the other tabs.
class SharedStorage extends MemoryStorage {
  constructor() {
    super();
    this.tabs = [];
  }

  setItem(key, value) {
    super.setItem(key, value);
    this.written = key;
  }

  // Delivers the latest write to every tab but the writer, as a browser does.
  deliver(writer) {
    for (const tab of this.tabs) {
      if (tab !== writer) tab.listener({ key: this.written });
    }
  }
}

function openTab(storage, clock) {
  const tab = { stats: new vp.TrainerStats(storage, { now: () => clock.now }), changes: 0 };
  tab.stats.follow({ addEventListener: (_, listener) => { tab.listener = listener; } },
    () => { tab.changes += 1; });
  storage.tabs.push(tab);
  return tab;
}

test('two tabs on one storage add up, and a reset is a reset in both', () => {
  const clock = { now: 5000 };
  const storage = new SharedStorage();
  const a = openTab(storage, clock);
  const b = openTab(storage, clock);
  for (let i = 0; i < 3; i += 1) {
    a.stats.record(JACKS);
    clock.now += 10;
  }
  b.stats.record(HEARTS);  // B never heard of A's hands: its write reads them first
  assert.strictEqual(b.stats.data.hands, 4);
  storage.deliver(b);
  assert.strictEqual(a.stats.data.hands, 4);
  assert.strictEqual(a.changes, 1);
  assert.strictEqual(new vp.TrainerStats(storage).data.hands, 4);
  clock.now += 10;
  a.stats.reset();
  b.stats.record(HEARTS);  // before the event reached B
  storage.deliver(b);
  assert.strictEqual(b.stats.data.hands, 1);
  assert.strictEqual(a.stats.data.hands, 1);
  assert.strictEqual(new vp.TrainerStats(storage).data.hands, 1);
  clock.now += 10;
  a.stats.reset();
  storage.deliver(a);
  assert.strictEqual(b.stats.data.hands, 0);
  // A tab that held its old hands in memory does not bring them back.
  b.stats.save();
  assert.strictEqual(new vp.TrainerStats(storage).data.hands, 0);
});

test('tabs add up past the history\u2019s length', () => {
  const clock = { now: 1 };
  const storage = new SharedStorage();
  const a = openTab(storage, clock);
  const b = openTab(storage, clock);
  for (let i = 0; i < 1990; i += 1) {
    (i < 995 ? a : b).stats.record(i % 3 === 0 ? JACKS : HEARTS);
    clock.now += 1;
  }
  storage.deliver(b);
  for (let i = 0; i < 30; i += 1) {
    (i % 2 === 0 ? b : a).stats.record(JACKS);
    clock.now += 1;
  }
  storage.deliver(a);
  for (const tab of [a, b, { stats: new vp.TrainerStats(storage) }]) {
    assert.strictEqual(tab.stats.data.hands, 2020);
    assert.strictEqual(tab.stats.data.history.length, 2000);
    assert.strictEqual(tab.stats.data.mistakes, 664 + 30);
  }
});

test('an export imported back counts no hand twice; a broken file changes nothing', () => {
  const storage = new MemoryStorage();
  const stats = new vp.TrainerStats(storage, { now: () => 100 });
  [JACKS, HEARTS, RAGS].forEach((h) => stats.record(h));
  const exported = stats.json();
  const again = stats.import(exported);
  assert.ok(again.ok);
  assert.match(again.words, /Imported 0 hands; 3 were already counted/);
  assert.strictEqual(stats.data.hands, 3);
  // Into a new browser, then the same file twice more with a hand of its own.
  const other = new vp.TrainerStats(new MemoryStorage(), { now: () => 50 });
  other.record(RAGS);
  assert.match(other.import(exported).words, /Imported 3 hands; 0 were/);
  assert.match(other.import(exported).words, /Imported 0 hands; 3 were/);
  assert.strictEqual(other.data.hands, 4);
  assert.ok(Math.abs(other.data.mistakeCost - JACKS.betCost) < 1e-9);
  assert.strictEqual(new vp.TrainerStats(other.storage).data.hands, 4);
  // After a reset the file brings its hands back.
  stats.reset();
  assert.match(stats.import(exported).words, /Imported 3 hands/);
  assert.strictEqual(stats.data.hands, 3);
  const file = JSON.parse(exported);
  const wrong = [
    ['', /not JSON/], ['{"format"', /not JSON/], ['[]', /not an export/],
    [JSON.stringify(Object.assign({}, file, { format: 'other' })), /not an export/],
    [JSON.stringify(Object.assign({}, file, { hands: {} })), /not an export/],
    [JSON.stringify(Object.assign({}, file, { hands: [file.hands[0], Object.assign({},
      file.hands[1], { bet: 9 })] })), /1 hand in it is broken/],
    [JSON.stringify(Object.assign({}, file, { hands: [null, 7] })), /2 hands in it are broken/],
  ];
  const stored = storage.getItem(KEY);
  for (const [text, words] of wrong) {
    const outcome = stats.import(text);
    assert.strictEqual(outcome.ok, false, text);
    assert.match(outcome.words, words, text);
    assert.match(outcome.words, /Nothing was changed/, text);
    assert.strictEqual(storage.getItem(KEY), stored, text);
    assert.strictEqual(stats.data.hands, 3, text);
  }
});
