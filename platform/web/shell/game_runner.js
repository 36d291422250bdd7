// Runs the game: each game is a new instance of the module, handed the
// page's methods as Module.vpPage, so a new game starts from nothing with a
// fresh $10.00 and the old one is freed whole. When the program ends the
// page says so and offers a new game (Enter, N or the button).
(function (vp) {
  'use strict';

  vp.GameRunner = class GameRunner {
    // parts: { keyboard, speaker, screen, consoleText, status, newGameButton,
    //          createModule (absent without WebAssembly) }
    constructor(parts) {
      Object.assign(this, parts);
      this.module = null;
      this.running = false;
      this.games = 0;
      this.scriptedRandom = [];  // test-only, see test_hook.js
    }

    pageMethods() {
      return {
        openCanvas: () => this.screen.open(),
        takeKey: () => this.keyboard.take(),
        waitForKey: () => this.keyboard.wait(),
        showFrame: (rgba) => this.screen.show(rgba),
        toneOn: (hertz) => this.speaker.toneOn(hertz),
        toneOff: () => this.speaker.toneOff(),
        scriptedRandom: () => (this.scriptedRandom.length > 0 ? this.scriptedRandom.shift() : -1),
        ended: () => this.end(),
      };
    }

    start() {
      this.consoleText.clear();
      this.showOver(false);
      this.module = null;
      if (typeof WebAssembly !== 'object' || typeof this.createModule !== 'function') {
        this.consoleText.print('Graphics error : this browser cannot run WebAssembly');
        return;
      }
      this.running = true;
      this.games += 1;
      this.keyboard.listen();
      const game = this.games;
      this.createModule({
        vpPage: this.pageMethods(),
        print: (line) => this.consoleText.print(line),
        printErr: (line) => console.warn(line),
        onExit: () => this.end(),
      }).then((module) => {
        if (game === this.games) {
          this.module = module;
        }
      }, (error) => {
        this.consoleText.print('Graphics error : ' + error);
        this.end();
      });
    }

    end() {
      if (!this.running) {
        return;
      }
      this.running = false;
      this.keyboard.stop();
      this.speaker.toneOff();
      this.showOver(true);
    }

    showOver(over) {
      this.status.textContent = over ? 'Game over. Enter or N: a new game with $10.00.' : '';
      this.newGameButton.hidden = !over;
    }

    // A key pressed while no game runs; true when it was taken.
    idleKey(event) {
      if (event.ctrlKey || event.altKey || event.metaKey) {
        return false;
      }
      if (event.key === 'Enter' || event.key === 'n' || event.key === 'N') {
        this.start();
        return true;
      }
      return false;
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
