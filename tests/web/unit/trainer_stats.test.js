'use strict';

// The lasting statistics without a browser: what a hand adds, the mistakes'
// kinds, the best hand, the bounded history and its export, a reset, and a
// storage that holds garbage, throws, is full or is missing.

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const PAGE = path.join(__dirname, '..', '..', '..', 'web', 'page');
const KEY = 'videopoker.trainer.stats';

function load(files) {
  const context = vm.createContext({});
  for (const file of files) {
    vm.runInContext(fs.readFileSync(path.join(PAGE, file), 'utf8'), context, { filename: file });
  }
  return context.VideoPoker;
}

const vp = load(['trainer_stats.js', 'trainer_settings.js']);
// Values made in the scripts' own context, compared as plain data.
const plain = (value) => JSON.parse(JSON.stringify(value));

class MemoryStorage {
  constructor(items = {}) {
    this.items = Object.assign({}, items);
  }

  getItem(key) {
    return Object.prototype.hasOwnProperty.call(this.items, key) ? this.items[key] : null;
  }

  setItem(key, value) {
    this.items[key] = String(value);
  }
}

// JH JS 3D 7C 9H all held on 5 (a mistake), then four hearts kept on 1.
const JACKS = { dealt: ['JH', 'JS', '3D', '7C', '9H'], hold: 31, best: 3, bet: 5, won: 5,
  result: 'Jacks or better', category: 1, chosenValue: 1, bestValue: 1.53654, mistake: true,
  kind: 'high pair (Jacks or better) held with three cards too many', betCost: 2.6827 };
const HEARTS = { dealt: ['7H', '7S', '2H', '9H', 'KH'], hold: 29, best: 29, bet: 1, won: 6,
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
  assert.deepStrictEqual(JSON.parse(stats.json()).map((h) => h.hand), [1, 2]);
});

test('the history keeps the latest hands and the cost points stay few', () => {
  const stats = new vp.TrainerStats(new MemoryStorage());
  for (let i = 0; i < 450; i += 1) stats.record(JACKS);
  assert.strictEqual(stats.data.history.length, 200);
  assert.strictEqual(stats.data.history[0].hand, 251);
  assert.ok(stats.data.costPer100.length <= 400);
  assert.strictEqual(stats.data.costPer100[stats.data.costPer100.length - 1][0], 450);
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
  const garbage = ['{not json', '[]', 'null', JSON.stringify({ version: 1, hands: 'x' }),
    JSON.stringify({ version: 2 })];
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
  assert.strictEqual(settings.pace(), 0.25);
  assert.strictEqual(settings.set('speed', 'warp'), false);
  assert.ok(settings.set('speed', 'instant'));
  assert.strictEqual(new vp.TrainerSettings(storage).pace(), 0);
  assert.strictEqual(new vp.TrainerSettings(null).get('speed'), 'machine');
});
