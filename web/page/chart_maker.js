// Makes the chart of a typed pay table off the page's thread: a worker runs
// a module of its own, made from the same factory as the game's but without
// starting the game, so that the table and its keys go on while the chart's
// search takes its seconds. Where a worker cannot be had, the chart is made
// on the page's thread by such a module, after the page has said so.
(function (vp) {
  'use strict';

  // The worker's program: the factory's own text, then the requests.
  function workerSource(factory) {
    return 'var _scriptDir;\nvar createModule = ' + factory.toString() + ';\n' + `
const ready = createModule({ noInitialRun: true, print() {}, printErr() {} });
onmessage = (message) => {
  const { id, pay, mostIdeas } = message.data;
  ready.then((module) => {
    const text = module.UTF8ToString(module._vp_chart_ladder_json(...pay, mostIdeas));
    postMessage({ id, text });
  }, (error) => postMessage({ id, error: String(error) }));
};`;
  }

  vp.ChartMaker = class ChartMaker {
    // factory: createVideoPoker
    constructor(factory) {
      this.factory = factory;
      this.worker = null;
      this.pending = new Map();
      this.nextId = 1;
      this.local = null;  // the page-thread module, where no worker could start
    }

    startWorker() {
      if (this.worker !== null || typeof Worker !== 'function') {
        return this.worker !== null;
      }
      try {
        const blob = new Blob([workerSource(this.factory)], { type: 'text/javascript' });
        this.worker = new Worker(URL.createObjectURL(blob));
      } catch (error) {
        return false;
      }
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
      if (this.startWorker()) {
        return new Promise((resolve, reject) => {
          const id = this.nextId++;
          this.pending.set(id, { resolve, reject });
          this.worker.postMessage({ id, pay, mostIdeas });
        });
      }
      return this.makeHere(pay, mostIdeas);
    }

    // The page paints its word first, then the thread is given to the search.
    makeHere(pay, mostIdeas) {
      if (this.local === null) {
        this.local = this.factory({ noInitialRun: true, print() {}, printErr() {} });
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
