// The page's end of the tap rule, which is the game's own (frontend/tap_keys.h,
// the same for the desktop window): the module answers, at the moment the
// table is in, with the keys a tap on the table gives, or the Next hand
// control. Before a module runs, nothing.
(function (vp) {
  'use strict';

  vp.ModuleTaps = class ModuleTaps {
    // module() -> the game's module or null
    constructor(module) {
      this.module = module;
    }

    // point: {x, y} on the table; keysPending: the keyboard holds keys the
    // game has not read yet; ms: when the tap came (an event's timeStamp).
    tap(point, keysPending, ms) {
      return this.ask((m) => m._vp_page_tap(point.x, point.y, keysPending ? 1 : 0, ms));
    }

    goOn(ms) {
      return this.ask((m) => m._vp_page_go_on(ms));
    }

    ask(call) {
      const module = this.module();
      return module === null ? [] : JSON.parse(module.UTF8ToString(call(module)));
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
