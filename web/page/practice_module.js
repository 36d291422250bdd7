// Practice's own instance of the chart module (createChartModule, made on the
// page's thread the first time practice asks for it; it plays no game): it
// prices any deal on any pay table, reads it by the level's chart, handed in
// by its words, and lists the level's hardest decisions (see
// web/practice_bridge.cpp).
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

    // Calls the module with the text in its memory; the JSON it hands back.
    withText(text, call) {
      const bytes = new TextEncoder().encode(text + '\0');
      const at = this.module._malloc(bytes.length);
      try {
        this.module.HEAPU8.set(bytes, at);
        return this.read(call(at));
      } finally {
        this.module._free(at);
      }
    }

    // { analysis, chart } of five card names held as the mask says, priced
    // on the pay table and read by the chart in its words (chartWords); the
    // chart's part null where it decides nothing for them.
    answer(words, cards, hold, pay) {
      return this.withText(words, (at) => this.module._vp_practice_answer_json(at,
        ...cards.map(vp.cardValue), hold, ...pay));
    }

    // The chart's hardest decisions on the pay table: [{ cards, deals, line,
    // rival, gap, departure, weight, kind_weight, pick }].
    hard(words, pay) {
      return this.withText(words, (at) => this.module._vp_practice_hard_json(at, ...pay));
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
