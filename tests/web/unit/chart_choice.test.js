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
const chart = (lines) => ({ lines });
const TABLES = [{
  key: 'game',
  levels: [
    { key: 'simple', name: 'Simple chart', chart: chart([line(1, ['four of a kind']),
      line(2, ['draw five (throw every card away)'])]) },
    { key: 'full', name: 'Full chart', chart: chart([line(1, ['suited KQ', 'suited KJ']),
      line(2, ['draw five (throw every card away)'])]) },
  ],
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
  const cases = [['simple', 'simple'], ['full', 'full'], [undefined, 'full'], ['', 'full'],
    ['ideas-99', 'full'], ['SIMPLE', 'full'], [' simple', 'full'], ['{"key":"simple"}', 'full'],
    ['__proto__', 'full'], ['constructor', 'full']];
  for (const [stored, level] of cases) {
    const choice = new vp.ChartChoice(TABLES, storageWith(stored));
    assert.strictEqual(choice.key, level, String(stored));
    assert.strictEqual(choice.level().key, level, String(stored));
  }
});

test('storage that is missing or throws leaves the full chart, and choosing still works', () => {
  const vp = load();
  const throwing = { getItem() { throw new Error('denied'); }, setItem() { throw new Error('denied'); } };
  for (const storage of [null, throwing]) {
    const choice = new vp.ChartChoice(TABLES, storage);
    assert.strictEqual(choice.key, 'full');
    choice.choose('simple');
    assert.strictEqual(choice.level().key, 'simple');
  }
});

test('choosing keeps the level and tells the listeners once; an unknown key changes nothing', () => {
  const vp = load();
  const storage = storageWith(undefined);
  const choice = new vp.ChartChoice(TABLES, storage);
  const told = [];
  choice.listen((level) => told.push(level.key));
  choice.choose('simple');
  choice.choose('simple');
  choice.choose('nonsense');
  assert.deepStrictEqual(told, ['simple']);
  assert.strictEqual(storage.saved.get(KEY), 'simple');
  assert.strictEqual(new vp.ChartChoice(TABLES, storage).key, 'simple');
});

test('the chart reaches the module as its words: parts by tabs, lines by newlines', () => {
  const vp = load();
  assert.strictEqual(vp.chartChoice.chartWords(TABLES[0].levels[1].chart),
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
