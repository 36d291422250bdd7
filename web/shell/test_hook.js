// Only in the tests' page (preset web-test), loaded before start.js:
// window.vpTest lets a test in the browser script the random source and look
// at the game's state, and counts what the tests and measurements count. The
// player's page has none of it; here it changes nothing the game does.
//   scriptRandom([n, ...])  the next Random calls take these numbers, each
//                           modulo the range asked for, then the real source
//   screenIndices()         the kernel's 640 x 350 colour indices, row by row
//   palette()               what the 16 palette entries show, as 0xRRGGBB
//   view()                  where the table lies in its box, in device pixels,
//                           and the whole-number factors of the blow-up
//   blownUpCanvas()         the canvas that holds the whole-number blow-up
//   clicksLeftOut()         tones the speaker left out as too late to sound
//   keysRead()              codes the game has read in this game
//   presented()             pictures drawn on the canvas
//   pricingMs(), warmUpMs() the coach's pricing per hand and its warm-up a game
//   events()                every table event of this page, oldest first
//   waitingForKey(), running(), games(), consoleText()
(function (vp) {
  'use strict';

  const scripted = [];
  const counts = { keysRead: 0, presented: 0 };
  const pricingMs = [];
  const warmUpMs = [];
  const events = [];

  function wrap(prototype, name, around) {
    const original = prototype[name];
    prototype[name] = function wrapped(...args) {
      return around.call(this, () => original.apply(this, args), args);
    };
  }

  wrap(vp.GameRunner.prototype, 'pageMethods', function (original) {
    return Object.assign(original(), {
      scriptedRandom: () => (scripted.length > 0 ? scripted.shift() : -1),
    });
  });
  wrap(vp.GameRunner.prototype, 'tell', function (original, [event]) {
    events.push(event);
    return original();
  });
  wrap(vp.Keyboard.prototype, 'listen', function (original) {
    counts.keysRead = 0;
    return original();
  });
  wrap(vp.Keyboard.prototype, 'take', function (original) {
    const code = original();
    if (code >= 0) counts.keysRead += 1;
    return code;
  });
  wrap(vp.Keyboard.prototype, 'wait', function (original) {
    return original().then((code) => {
      counts.keysRead += 1;
      return code;
    });
  });
  wrap(vp.ScreenView.prototype, 'draw', function (original) {
    if (this.hasPicture) counts.presented += 1;
    return original();
  });
  if (vp.CoachModule) {
    wrap(vp.CoachModule.prototype, 'price', function (original) {
      const started = performance.now();
      const priced = original();
      if (priced > 0) pricingMs.push((performance.now() - started) / priced);
      return priced;
    });
  }
  if (vp.CoachPanel) {
    wrap(vp.CoachPanel.prototype, 'warmUp', function (original) {
      const started = performance.now();
      const result = original();
      warmUpMs.push(performance.now() - started);
      return result;
    });
  }

  const runner = () => vp.runner;
  const module = () => {
    if (!runner() || runner().module === null) {
      throw new Error('no game module yet');
    }
    return runner().module;
  };
  globalThis.vpTest = {
    scriptRandom(numbers) {
      scripted.push(...numbers.map((n) => Math.max(0, Math.floor(n))));
    },
    screenIndices() {
      const m = module();
      const at = m._vp_test_screen_indices();
      return Array.from(m.HEAPU8.subarray(at, at + vp.TABLE_WIDTH * vp.TABLE_HEIGHT));
    },
    palette() {
      const m = module();
      return Array.from({ length: 16 }, (_, entry) => m._vp_test_palette_rgb(entry));
    },
    view: () => Object.assign({ scaleX: runner().screen.layout.scaleX,
      scaleY: runner().screen.layout.scaleY }, runner().screen.layout.view),
    blownUpCanvas: () => runner().screen.blownUpCanvas(),
    clicksLeftOut: () => runner().speaker.left,
    waitingForKey: () => runner().running && runner().keyboard.waiting(),
    keysRead: () => counts.keysRead,
    running: () => runner().running,
    presented: () => counts.presented,
    games: () => runner().games,
    consoleText: () => runner().consoleText.text(),
    pricingMs: () => pricingMs.slice(),
    warmUpMs: () => warmUpMs.slice(),
    events: () => events.slice(),
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
