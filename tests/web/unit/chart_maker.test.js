'use strict';

// How the Strategy view has a typed table's chart made: in a worker made
// from the game's module factory when there can be one, each request
// answered by its own id; on the page's thread by one module otherwise.

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const FILE = path.join(__dirname, '..', '..', '..', 'web', 'page', 'chart_maker.js');
const PAY = [1, 2, 3, 4, 5, 8, 25, 50, 800];

function load(globals) {
  const context = vm.createContext(Object.assign({ JSON, Map, Promise, Error, String }, globals));
  vm.runInContext(fs.readFileSync(FILE, 'utf8'), context, { filename: 'chart_maker.js' });
  return context.VideoPoker;
}

// A module factory whose module makes a ladder naming what it was asked.
function standInFactory(made) {
  return function createVideoPoker(options) {
    made.push(options);
    return Promise.resolve({
      _vp_chart_ladder_json: (...args) => args,
      UTF8ToString: (args) => JSON.stringify({ pay: args.slice(0, 9), mostIdeas: args[9] }),
    });
  };
}

test('without workers the chart is made on the page by one module that runs no game', async () => {
  const made = [];
  const vp = load({ setTimeout: (callback) => callback() });
  const maker = new vp.ChartMaker(standInFactory(made));
  assert.deepStrictEqual(await maker.makeLadder(PAY, 24), { pay: PAY, mostIdeas: 24 });
  assert.deepStrictEqual(await maker.makeLadder(PAY, 12), { pay: PAY, mostIdeas: 12 });
  assert.strictEqual(made.length, 1);
  assert.strictEqual(made[0].noInitialRun, true);
});

class StandInWorker {
  constructor(url) {
    this.url = url;
    this.posted = [];
    StandInWorker.started.push(this);
  }

  postMessage(message) {
    this.posted.push(message);
  }
}

function withWorkers() {
  StandInWorker.started = [];
  const blobs = [];
  const vp = load({
    Worker: StandInWorker,
    Blob: class { constructor(parts) { blobs.push(parts.join('')); } },
    URL: { createObjectURL: () => 'blob:chart-maker' },
    setTimeout: () => assert.fail('nothing is made on the page while there is a worker'),
  });
  const factory = standInFactory([]);
  return { maker: new vp.ChartMaker(factory), factory, blobs };
}

test('a worker runs the factory itself and answers each request by its id', async () => {
  const { maker, factory, blobs } = withWorkers();
  const first = maker.makeLadder(PAY, 24);
  const second = maker.makeLadder([1, 2, 3, 4, 5, 6, 25, 50, 800], 12);
  assert.strictEqual(StandInWorker.started.length, 1);
  assert.ok(blobs[0].includes(factory.toString()));
  assert.ok(blobs[0].includes('noInitialRun: true'));
  const worker = StandInWorker.started[0];
  assert.deepStrictEqual(worker.posted.map((m) => [m.id, m.mostIdeas]), [[1, 24], [2, 12]]);
  worker.onmessage({ data: { id: 2, text: '{"level":"simple"}' } });
  worker.onmessage({ data: { id: 1, text: '{"level":"full"}' } });
  assert.deepStrictEqual(await first, { level: 'full' });
  assert.deepStrictEqual(await second, { level: 'simple' });
});

test('a failed request and a failed worker reject what waits on them', async () => {
  const { maker } = withWorkers();
  const refused = maker.makeLadder(PAY, 24);
  const pending = maker.makeLadder(PAY, 12);
  const worker = StandInWorker.started[0];
  worker.onmessage({ data: { id: 1, error: 'out of memory' } });
  await assert.rejects(refused, /out of memory/);
  worker.onerror({ message: 'script error', preventDefault() {} });
  await assert.rejects(pending, /could not be made here: script error/);
});
