// Runs the game: each game is a new instance of the module, handed the
// page's methods as Module.vpPage, so a new game starts from nothing with a
// fresh $10.00 and the old one is freed whole. What the table shows comes as
// named events (web/page_events.h), which the runner hands to every part of
// the page that listens. When the program ends the page says so and offers a
// new game (Enter, N or the button); one that could not start shows why
// instead.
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
      this.listeners = [];
      this.morePageMethods = {};
      // How long the game's pauses last: 1 as the game asks, 0 none at all.
      this.pace = 1;
    }

    // pace: a share of the game's own pauses, 0 for none.
    setPace(pace) {
      this.pace = Math.max(0, Number(pace) || 0);
    }

    // A pause the game asks for, as long as the page's pace makes it; with
    // none, the game goes on at once (its order of events is kept). A pause
    // while a tone sounds is a click, which keeps its own length at any pace
    // but none: it is what the player hears.
    pause(milliseconds) {
      const share = this.pace > 0 && this.speaker.toneIsOn() ? 1 : this.pace;
      const wait = milliseconds * share;
      if (!(wait > 0)) {
        return Promise.resolve();
      }
      return new Promise((resolve) => setTimeout(resolve, wait));
    }

    // listener: an object with a method for each event it wants, named as
    // the event: started, betPrompt, dealt, frameMoved, holdChanged,
    // holdsEnded, result, busted, ended; each is called with the event's
    // object. A function instead hears every event.
    listen(listener) {
      this.listeners.push(listener);
    }

    tell(event) {
      if (event.event === 'ended') {
        this.end();
      }
      for (const listener of this.listeners) {
        if (typeof listener === 'function') {
          listener(event);
        } else if (typeof listener[event.event] === 'function') {
          listener[event.event](event);
        }
      }
    }

    // Methods beside the page's own for every module started from now on.
    addPageMethods(methods) {
      Object.assign(this.morePageMethods, methods);
    }

    pageMethods() {
      return {
        ...this.morePageMethods,
        openCanvas: () => this.screen.open(),
        takeKey: () => this.keyboard.take(),
        waitForKey: () => this.keyboard.wait(),
        showFrame: (rgba) => this.screen.show(rgba),
        toneOn: (hertz) => this.speaker.toneOn(hertz),
        toneOff: () => this.speaker.toneOff(),
        pause: (milliseconds) => this.pause(milliseconds),
        tableEvent: (json) => this.tell(JSON.parse(json)),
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
        print: (line) => this.failed(line),
        printErr: (line) => console.warn(line),
      }).then((module) => {
        if (game === this.games) {
          this.module = module;
        }
      }, (error) => this.failed('Graphics error : ' + error));
    }

    // The program writes on its console only when it cannot start, and then
    // it ends: the line is shown in the table's place, with no new game.
    failed(line) {
      this.consoleText.print(line);
      this.end(false);
    }

    end(offerNewGame = true) {
      if (!this.running) {
        return;
      }
      this.running = false;
      this.keyboard.stop();
      this.speaker.toneOff();
      this.showOver(offerNewGame);
    }

    showOver(over) {
      this.status.textContent = over ? 'Game over \u00b7 Enter or N: a new game with $10.00' : '';
      this.newGameButton.hidden = !over;
    }

    // A key pressed while no game runs; true when it was taken.
    idleKey(event) {
      if (this.newGameButton.hidden || event.ctrlKey || event.altKey || event.metaKey) {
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
