// Makes the chart of a typed pay table off the page's thread: a worker runs
// the chart module (createChartModule, the chart search and nothing of the
// game), so that the table and its keys go on while the search takes its
// seconds. The module is loaded the first time a chart is asked for. Where a
// worker cannot be had, the chart is made on the page's thread by the same
// module, after the page has said so.
(function (vp) {
  'use strict';

  const OPTIONS = '{ noInitialRun: true, wasmBinary, print() {}, printErr() {} }';

  // The worker's program: the module's script, then the requests; its first
  // message brings the module's compiled bytes.
  function workerSource(script) {
    return script + `
let ready = null;
onmessage = (message) => {
  if (ready === null) {
    const wasmBinary = message.data.wasm;
    ready = createChartModule(${OPTIONS});
    return;
  }
  const { id, pay, mostIdeas } = message.data;
  ready.then((module) => {
    const text = module.UTF8ToString(module._vp_chart_ladder_json(...pay, mostIdeas));
    postMessage({ id, text });
  }, (error) => postMessage({ id, error: String(error) }));
};`;
  }

  vp.ChartMaker = class ChartMaker {
    // load: () => a promise of the chart module's { script, wasm }, its
    // factory's text and its compiled bytes
    constructor(load) {
      this.load = load;
      this.parts = null;
      this.worker = null;
      this.pending = new Map();
      this.nextId = 1;
      this.local = null;  // the page-thread module, where no worker could start
    }

    // The module's parts, loaded once; a failed load is tried again next time.
    loaded() {
      if (this.parts === null) {
        this.parts = this.load().catch((error) => {
          this.parts = null;
          throw error;
        });
      }
      return this.parts;
    }

    startWorker({ script, wasm }) {
      if (this.worker !== null || typeof Worker !== 'function') {
        return this.worker !== null;
      }
      try {
        const blob = new Blob([workerSource(script)], { type: 'text/javascript' });
        this.worker = new Worker(URL.createObjectURL(blob));
      } catch (error) {
        return false;
      }
      this.worker.postMessage({ wasm });
      this.worker.onmessage = (message) => this.answered(message.data);
      this.worker.onerror = (event) => {
        event.preventDefault();
        this.failAll('the chart could not be made here: ' + (event.message || 'worker failed'));
      };
      return true;
    }

    answered({ id, text, error }) {
      const request = this.pending.get(id);
      if (request === undefined) {
        return;
      }
      this.pending.delete(id);
      if (error !== undefined) {
        request.reject(new Error(error));
      } else {
        request.resolve(JSON.parse(text));
      }
    }

    failAll(why) {
      for (const request of this.pending.values()) {
        request.reject(new Error(why));
      }
      this.pending.clear();
    }

    // The ladder of nine multipliers (Jacks or better first) up to
    // mostIdeas ideas: { ladder (as videopoker-strategy chart --ladder --json
    // writes it), levels (each level's chart as chart --ideas N --json) };
    // resolves to null for a table the search cannot take.
    makeLadder(pay, mostIdeas) {
      return this.loaded().then((parts) => {
        if (this.startWorker(parts)) {
          return new Promise((resolve, reject) => {
            const id = this.nextId++;
            this.pending.set(id, { resolve, reject });
            this.worker.postMessage({ id, pay, mostIdeas });
          });
        }
        return this.makeHere(parts, pay, mostIdeas);
      });
    }

    // The page paints its word first, then the thread is given to the search.
    makeHere({ script, wasm }, pay, mostIdeas) {
      if (this.local === null) {
        const factory = new Function('wasmBinary', script +
          `\nreturn createChartModule(${OPTIONS});`);
        this.local = factory(wasm);
      }
      return this.local.then((module) => new Promise((resolve) => {
        setTimeout(() => {
          const at = module._vp_chart_ladder_json(...pay, mostIdeas);
          resolve(JSON.parse(module.UTF8ToString(at)));
        }, 50);
      }));
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
