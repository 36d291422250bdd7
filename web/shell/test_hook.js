// Only in the tests' page (preset web-test), loaded before start.js:
// window.vpTest lets a test in the browser script the random source and look
// at the game's state, and counts what the tests and measurements count; the
// page's parts stand on VideoPoker (runner, trainer, coach, touch, strategy,
// moment). The player's page has none of it; here it changes nothing the
// game does.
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
//   decisionMs()            from each Enter the warning held to its warning or draw
//   events()                every table event of this page, oldest first
//   waitingForKey(), running(), games(), consoleText()
(function (vp) {
  'use strict';

  const scripted = [];
  const counts = { keysRead: 0, presented: 0, leftOut: 0 };
  const pricingMs = [];
  const warmUpMs = [];
  const decisionMs = [];
  const events = [];

  // The coach's timings, around its methods.
  function wrap(prototype, name, around) {
    const original = prototype[name];
    prototype[name] = function wrapped(...args) {
      return around.call(this, () => original.apply(this, args), args);
    };
  }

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

  // The game's keys, events and clicks through the points the page's parts
  // use; the parts on VideoPoker, for the tests to drive and read.
  let parts = null;
  document.addEventListener('videopoker-assembled', (event) => {
    parts = event.detail;
    const { runner, speaker, trainer } = parts;
    runner.addPageMethods({
      scriptedRandom: () => (scripted.length > 0 ? scripted.shift() : -1),
    });
    runner.listen((tableEvent) => {
      if (tableEvent.event === 'started') counts.keysRead = 0;
      events.push(tableEvent);
    });
    runner.keyboard.onRead(() => { counts.keysRead += 1; });
    runner.screen.onPresented(() => { counts.presented += 1; });
    speaker.onLeftOut(() => { counts.leftOut += 1; });
    if (trainer !== null) trainer.warning.onDecided((ms) => decisionMs.push(ms));
    Object.assign(vp, { runner, trainer, coach: parts.coach, touch: parts.touch,
      strategy: parts.strategy, moment: parts.moment, practice: parts.practice });
  });

  const runner = () => parts.runner;
  const module = () => {
    if (parts === null || runner().module === null) {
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
    clicksLeftOut: () => counts.leftOut,
    waitingForKey: () => runner().running && runner().keyboard.waiting(),
    keysRead: () => counts.keysRead,
    running: () => runner().running,
    presented: () => counts.presented,
    games: () => runner().games,
    consoleText: () => runner().consoleText.text(),
    pricingMs: () => pricingMs.slice(),
    warmUpMs: () => warmUpMs.slice(),
    events: () => events.slice(),
    decisionMs: () => decisionMs.slice(),
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
