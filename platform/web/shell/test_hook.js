// Test-only: window.vpTest lets a test in the browser script the random
// source and look at the game's state. The game never depends on it; while
// nothing is scripted the random source is seeded from the browser's
// cryptographic one.
//   scriptRandom([n, ...])  the next Random calls take these numbers, each
//                           modulo the range asked for, then the real source
//   screenIndices()         the kernel's 640 x 350 colour indices, row by row
//   palette()               what the 16 palette entries show, as 0xRRGGBB
//   view()                  where the table lies in its box, in device pixels,
//                           and the whole-number factors of the canvas
//   keysRead()              codes the game has read in this game
//   waitingForKey(), running(), presented(), games(), consoleText()
(function (vp) {
  'use strict';

  vp.installTestHook = function installTestHook(runner) {
    const module = () => {
      if (runner.module === null) {
        throw new Error('no game module yet');
      }
      return runner.module;
    };
    globalThis.vpTest = {
      scriptRandom(numbers) {
        runner.scriptedRandom.push(...numbers.map((n) => Math.max(0, Math.floor(n))));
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
      view: () => Object.assign({ scaleX: runner.screen.layout.scaleX,
        scaleY: runner.screen.layout.scaleY }, runner.screen.layout.view),
      waitingForKey: () => runner.running && runner.keyboard.waiting(),
      keysRead: () => runner.keyboard.read,
      running: () => runner.running,
      presented: () => runner.screen.presented,
      games: () => runner.games,
      consoleText: () => runner.consoleText.text(),
    };
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
