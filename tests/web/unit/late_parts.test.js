'use strict';

// What comes after the first table: a late script runs once however often it
// is asked for, and again after a failed load; the chart choice reads nothing
// until the charts have come, asks for them on the first question, and asks
// again after a failed load.

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const WEB = path.join(__dirname, '..', '..', '..', 'web');
const FILES = ['shell/late_script.js', 'page/page_storage.js', 'page/chart_choice_later.js'];

function loadContext() {
  const context = vm.createContext({ Promise });
  for (const file of FILES) {
    vm.runInContext(fs.readFileSync(path.join(WEB, file), 'utf8'), context, { filename: file });
  }
  return context;
}

const load = () => loadContext().VideoPoker;

// A document whose appended scripts run in the context.
function standInDocument(context) {
  return {
    createElement: () => ({ textContent: '' }),
    head: { append: (script) => vm.runInContext(script.textContent, context) },
  };
}

test('a late script runs once, however often it is asked for', async () => {
  const context = loadContext();
  const vp = context.VideoPoker;
  let asked = 0;
  vp.moduleScript = () => {
    asked += 1;
    return Promise.resolve('globalThis.runs = (globalThis.runs || 0) + 1;');
  };
  const document = standInDocument(context);
  await Promise.all([vp.lateScript('parts', document), vp.lateScript('parts', document)]);
  await vp.lateScript('parts', document);
  assert.strictEqual(context.runs, 1);
  assert.strictEqual(asked, 1);
});

test('a late script that could not be loaded is loaded again when next asked for', async () => {
  const context = loadContext();
  const vp = context.VideoPoker;
  const answers = [Promise.reject(new Error('parts.js: 404 Not Found')),
    Promise.resolve('globalThis.runs = 1;')];
  answers[0].catch(() => {});
  vp.moduleScript = () => answers.shift();
  const document = standInDocument(context);
  await assert.rejects(vp.lateScript('parts', document), /404/);
  await vp.lateScript('parts', document);
  assert.strictEqual(context.runs, 1);
});

// A ChartChoice stand-in that says what it was asked.
class StandInChoice {
  constructor(tables, storage) {
    this.tables = tables;
    this.storage = storage;
  }

  latest(module) { return ['latest', module]; }

  read(module, cards, hold, bet) { return ['read', module, cards, hold, bet]; }

  decide(module, cards) { return ['decide', module, cards]; }
}

test('the chart choice reads nothing before the charts come, and asks for them once', async () => {
  const vp = load();
  let loads = 0;
  let arrive = null;
  const choice = new vp.LaterChartChoice(() => {
    loads += 1;
    return new Promise((resolve) => {
      arrive = () => {
        vp.chartTables = [{ key: 'game' }];
        vp.ChartChoice = StandInChoice;
        resolve();
      };
    });
  }, 'storage');
  const questions = [
    [(c) => c.latest('m'), ['latest', 'm']],
    [(c) => c.read('m', [1, 2, 3, 4, 5], 3, 5), ['read', 'm', [1, 2, 3, 4, 5], 3, 5]],
    [(c) => c.decide('m', [1, 2, 3, 4, 5]), ['decide', 'm', [1, 2, 3, 4, 5]]],
  ];
  for (const [ask] of questions) {
    assert.strictEqual(ask(choice), null);
  }
  assert.strictEqual(loads, 1);
  arrive();
  const ready = await choice.ready();
  assert.strictEqual(ready.storage, 'storage');
  for (const [ask, answer] of questions) {
    assert.deepStrictEqual(JSON.parse(JSON.stringify(ask(choice))), answer);
  }
  assert.strictEqual(loads, 1);
});

test('charts that could not be loaded are asked for again, and none carried gives null', async () => {
  const vp = load();
  let loads = 0;
  const choice = new vp.LaterChartChoice(() => {
    loads += 1;
    return loads === 1 ? Promise.reject(new Error('offline')) : Promise.resolve();
  }, null);
  await assert.rejects(choice.ready(), /offline/);
  assert.strictEqual(await choice.ready(), null);  // no vp.chartTables
  assert.strictEqual(choice.latest('m'), null);
  assert.strictEqual(loads, 2);
});
