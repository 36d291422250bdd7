// The coach's side of a game module: it prices the hands the module recorded
// and hands back what it found as JSON (see web/coach_bridge.cpp).
(function (vp) {
  'use strict';

  const decoder = new TextDecoder();

  // The text at a pointer, up to its closing zero byte.
  function textAt(module, at) {
    const heap = module.HEAPU8;
    let end = at;
    while (heap[end] !== 0) {
      end += 1;
    }
    return decoder.decode(heap.subarray(at, end));
  }

  vp.CoachModule = class CoachModule {
    constructor(module) {
      this.module = module;
    }

    // The JSON text the module handed back at a pointer, read.
    read(at) {
      return JSON.parse(textAt(this.module, at));
    }

    // Prices every hand recorded and not yet priced; returns how many.
    price() {
      return this.module._vp_coach_price();
    }

    // The latest hand priced, or null.
    latest() {
      return this.read(this.module._vp_coach_latest_json());
    }

    // { recorded, tally } of the hands priced.
    tally() {
      return this.read(this.module._vp_coach_tally_json());
    }

    // Any five card values (0..51) held as the mask says, priced; or null.
    analyze(cards, hold, bet) {
      return this.read(this.module._vp_coach_analyze(...cards, hold, bet));
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
