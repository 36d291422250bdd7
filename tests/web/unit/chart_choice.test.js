'use strict';

// The level learnt by: kept in storage, read back only where it names one of
// the game's table's levels (anything else, or storage that throws, gives the
// full chart), and the chart's words as the game's module reads them.

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const FILE = path.join(__dirname, '..', '..', '..', 'web', 'page', 'chart_choice.js');
const KEY = 'videopoker.strategy.level';

function load() {
  const context = vm.createContext({ TextEncoder, JSON });
  vm.runInContext(fs.readFileSync(FILE, 'utf8'), context, { filename: 'chart_choice.js' });
  return context.VideoPoker;
}

const line = (n, members) => ({ line: n, members });
const chart = (level, lines, legend = []) => ({ level, lines, legend });
const DRAW_FIVE = line(2, ['draw five (throw every card away)']);
const TABLES = [{
  key: 'game',
  levels: [
    { ideas: 6, chart: chart('ideas', [line(1, ['any paying hand']), DRAW_FIVE]) },
    { ideas: 12, chart: chart('ideas', [line(1, ['four of a kind']), DRAW_FIVE]) },
    { ideas: 28, chart: chart('full', [line(1, ['suited KQ', 'suited KJ']), DRAW_FIVE],
      ['suited']) },
  ],
  legend: { suited: { word: 'suited', meaning: 'all of one suit', example: 'KH JH' } },
}];
function storageWith(value) {
  const saved = new Map(value === undefined ? [] : [[KEY, value]]);
  return {
    saved,
    getItem: (key) => (saved.has(key) ? saved.get(key) : null),
    setItem: (key, v) => saved.set(key, v),
  };
}

test('a stored level is kept; a broken or unknown one falls back to the full chart', () => {
  const vp = load();
  const cases = [['12', '12'], ['6', '6'], ['28', '28'], [undefined, '28'], ['', '28'],
    ['13', '28'], ['012', '28'], [' 12', '28'], ['12.0', '28'], ['1e1', '28'], ['-6', '28'],
    ['{"ideas":12}', '28'], ['__proto__', '28'], ['constructor', '28'], ['full', '28']];
  for (const [stored, level] of cases) {
    const choice = new vp.ChartChoice(TABLES, storageWith(stored));
    assert.strictEqual(choice.key, level, String(stored));
    assert.strictEqual(String(choice.level().ideas), level, String(stored));
  }
});

test('storage that is missing or throws leaves the full chart, and choosing still works', () => {
  const vp = load();
  const throwing = { getItem() { throw new Error('denied'); }, setItem() { throw new Error('denied'); } };
  for (const storage of [null, throwing]) {
    const choice = new vp.ChartChoice(TABLES, storage);
    assert.strictEqual(choice.key, '28');
    choice.choose('12');
    assert.strictEqual(choice.level().ideas, 12);
  }
});

test('choosing keeps the level and tells the listeners once; an unknown key changes nothing', () => {
  const vp = load();
  const storage = storageWith(undefined);
  const choice = new vp.ChartChoice(TABLES, storage);
  const told = [];
  choice.listen((level) => told.push(level.ideas));
  choice.choose('12');
  choice.choose('12');
  choice.choose('nonsense');
  choice.choose('7');
  assert.deepStrictEqual(told, [12]);
  assert.strictEqual(storage.saved.get(KEY), '12');
  assert.strictEqual(new vp.ChartChoice(TABLES, storage).key, '12');
});

test("another table's level for a key: the same, else the largest below, else its first", () => {
  const vp = load();
  const other = { levels: [{ ideas: 9 }, { ideas: 16 }, { ideas: 24 }] };
  const cases = [['16', 16], ['20', 16], ['40', 24], ['6', 9], [null, 24]];
  for (const [key, ideas] of cases) {
    assert.strictEqual(vp.chartChoice.levelOf(other, key).ideas, ideas, String(key));
  }
});

test('a level is named by its ideas, the full chart as such; a legend is read whole', () => {
  const vp = load();
  assert.deepStrictEqual(TABLES[0].levels.map(vp.chartChoice.levelName),
    ['6 ideas', '12 ideas', '28 ideas, the full chart']);
  const whole = { word: 'gaps', meaning: 'missing ranks', example: 'A23' };
  const legend = vp.chartChoice.legendOf(TABLES[0], { legend: ['suited', whole, 'unknown'] });
  assert.deepStrictEqual(legend.map((e) => e.word), ['suited', 'gaps']);
  assert.strictEqual(vp.chartChoice.legendOf(TABLES[0], { lines: [] }).length, 0);
});

test('the chart reaches the module as its words: parts by tabs, lines by newlines', () => {
  const vp = load();
  assert.strictEqual(vp.chartChoice.chartWords(TABLES[0].levels[2].chart),
    'suited KQ\tsuited KJ\ndraw five (throw every card away)');
});

test('the module is handed the words in its memory, freed after the call', () => {
  const vp = load();
  const heap = new Uint8Array(4096);
  const freed = [];
  let seen = null;
  const module = {
    HEAPU8: heap,
    _malloc: () => 100,
    _free: (at) => freed.push(at),
    _vp_chart_decide_json(at, ...cards) {
      const end = heap.indexOf(0, at);
      seen = { text: new TextDecoder().decode(heap.subarray(at, end)), cards };
      return 2000;
    },
  };
  new TextEncoder().encodeInto('{"line":1}\0', heap.subarray(2000));
  vp.CoachModule = class { constructor(m) { this.m = m; } read(at) {
    return JSON.parse(new TextDecoder().decode(heap.subarray(at, heap.indexOf(0, at)))); } };
  const choice = new vp.ChartChoice(TABLES, null);
  assert.deepStrictEqual({ ...choice.decide(module, [1, 2, 3, 4, 5]) }, { line: 1 });
  assert.deepStrictEqual(seen.text, 'suited KQ\tsuited KJ\ndraw five (throw every card away)');
  assert.deepStrictEqual(seen.cards, [1, 2, 3, 4, 5]);
  assert.deepStrictEqual(freed, [100]);
});
