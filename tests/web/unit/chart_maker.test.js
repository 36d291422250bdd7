'use strict';

// How the Strategy view has a typed table's chart made: in a worker made
// from the chart module's script when there can be one, each request
// answered by its own id; on the page's thread by one module otherwise. The
// module is loaded once, when the first chart is asked for.

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const FILE = path.join(__dirname, '..', '..', '..', 'web', 'page', 'chart_maker.js');
const PAY = [1, 2, 3, 4, 5, 8, 25, 50, 800];

function load(globals) {
  const context = vm.createContext(Object.assign({ JSON, Map, Promise, Error, String, Object },
    globals));
  vm.runInContext(fs.readFileSync(FILE, 'utf8'), context, { filename: 'chart_maker.js' });
  return context.VideoPoker;
}

const WASM = new Uint8Array([0, 97, 115, 109]).buffer;

// The chart module's parts: a script whose factory's module makes a ladder
// naming what it was asked, and counts in `made` the modules made with what.
function standInModule(made) {
  const script = `var createChartModule = (options) => {
  standInMade.push(options);
  return Promise.resolve({
    _vp_chart_ladder_json: (...args) => args,
    UTF8ToString: (args) => JSON.stringify({ pay: args.slice(0, 9), mostIdeas: args[9] }),
  });
};`;
  const loads = [];
  const load = () => {
    loads.push(1);
    return Promise.resolve({ script, wasm: WASM });
  };
  return { script, load, loads, globals: { standInMade: made } };
}

test('without workers the chart is made on the page by one module that runs no game', async () => {
  const made = [];
  const module = standInModule(made);
  const vp = load(Object.assign({ setTimeout: (callback) => callback() }, module.globals));
  const maker = new vp.ChartMaker(module.load);
  assert.deepStrictEqual(await maker.makeLadder(PAY, 24), { pay: PAY, mostIdeas: 24 });
  assert.deepStrictEqual(await maker.makeLadder(PAY, 12), { pay: PAY, mostIdeas: 12 });
  assert.strictEqual(module.loads.length, 1);
  assert.strictEqual(made.length, 1);
  assert.strictEqual(made[0].noInitialRun, true);
  assert.strictEqual(made[0].wasmBinary, WASM);
});

test('a module that could not be loaded is loaded again for the next chart', async () => {
  const made = [];
  const module = standInModule(made);
  const vp = load(Object.assign({ setTimeout: (callback) => callback() }, module.globals));
  let failures = 1;
  const maker = new vp.ChartMaker(() => {
    if (failures > 0) {
      failures -= 1;
      return Promise.reject(new Error('chart_module.wasm: 404 Not Found'));
    }
    return module.load();
  });
  await assert.rejects(maker.makeLadder(PAY, 24), /404/);
  assert.deepStrictEqual(await maker.makeLadder(PAY, 24), { pay: PAY, mostIdeas: 24 });
  assert.strictEqual(made.length, 1);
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
  const module = standInModule([]);
  return { maker: new vp.ChartMaker(module.load), module, blobs };
}

// Lets the promises waiting on the module's load go on.
const settled = () => new Promise((resolve) => setImmediate(resolve));

test('a worker runs the module\'s script and answers each request by its id', async () => {
  const { maker, module, blobs } = withWorkers();
  const first = maker.makeLadder(PAY, 24);
  const second = maker.makeLadder([1, 2, 3, 4, 5, 6, 25, 50, 800], 12);
  await settled();
  assert.strictEqual(StandInWorker.started.length, 1);
  assert.strictEqual(module.loads.length, 1);
  assert.ok(blobs[0].startsWith(module.script));
  assert.ok(blobs[0].includes('noInitialRun: true'));
  const worker = StandInWorker.started[0];
  assert.strictEqual(worker.posted[0].wasm, WASM);
  assert.deepStrictEqual(worker.posted.slice(1).map((m) => [m.id, m.mostIdeas]),
    [[1, 24], [2, 12]]);
  worker.onmessage({ data: { id: 2, text: '{"level":"simple"}' } });
  worker.onmessage({ data: { id: 1, text: '{"level":"full"}' } });
  assert.deepStrictEqual(await first, { level: 'full' });
  assert.deepStrictEqual(await second, { level: 'simple' });
});

test('a failed request and a failed worker reject what waits on them', async () => {
  const { maker } = withWorkers();
  const refused = maker.makeLadder(PAY, 24);
  const pending = maker.makeLadder(PAY, 12);
  await settled();
  const worker = StandInWorker.started[0];
  worker.onmessage({ data: { id: 1, error: 'out of memory' } });
  await assert.rejects(refused, /out of memory/);
  worker.onerror({ message: 'script error', preventDefault() {} });
  await assert.rejects(pending, /could not be made here: script error/);
});
