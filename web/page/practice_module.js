// Practice's own instance of the chart module (createChartModule, made on the
// page's thread the first time practice asks for it; it plays no game): it
// prices any deal on any pay table, reads it by the level's chart and lists
// the level's hardest decisions (see web/practice_bridge.cpp).
(function (vp) {
  'use strict';

  vp.PracticeModule = class PracticeModule {
    // load: () => a promise of the chart module's { script, wasm }, its
    // factory's text and its compiled bytes
    constructor(load) {
      this.load = load;
      this.started = null;
      this.module = null;
    }

    // Resolves once the module is made: on first use, so that a page never
    // practised never loads it. A failed load is tried again next time.
    get ready() {
      if (this.started === null) {
        this.started = Promise.resolve().then(() => this.load()).then(({ script, wasm }) => {
          const factory = new Function('wasmBinary', script +
            '\nreturn createChartModule({ noInitialRun: true, wasmBinary, print() {}, ' +
            'printErr() {} });');
          return factory(wasm);
        }).then((module) => {
          this.module = module;
          return this;
        }, (error) => {
          this.started = null;
          throw error;
        });
      }
      return this.started;
    }

    read(at) {
      return JSON.parse(this.module.UTF8ToString(at));
    }

    // The printed lines of the chart ({ lines: [{ line, pattern }] }); made
    // first where it is not yet (seconds). Null for a table out of range.
    chart(pay, simple) {
      return this.read(this.module._vp_practice_chart_json(...pay, simple ? 1 : 0));
    }

    // { analysis, chart } of five card names held as the mask says.
    answer(cards, hold, pay, simple) {
      return this.read(this.module._vp_practice_answer_json(...cards.map(vp.cardValue), hold,
        ...pay, simple ? 1 : 0));
    }

    // The chart's hardest decisions: [{ cards, deals, line, rival, gap,
    // departure, weight }].
    hard(pay, simple) {
      return this.read(this.module._vp_practice_hard_json(...pay, simple ? 1 : 0));
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
