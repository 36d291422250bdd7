// The keys typed on the page, in the order they were typed, for the game to
// read one code at a time. A read that finds nothing waits on a promise that
// the next key press keeps: no timer runs while the game waits. Every key
// that gives the game a code does nothing else on the page (no scrolling, no
// browser shortcut); the others are left to the browser and the page.
//
// The points where other parts of the page take part, each added once and
// never replaced:
//   addGate(gate)      gate(codes) is asked, in the order the gates were
//                      added, before a key's codes are queued (a typed key,
//                      a tap or a control pushes them). True lets them on to
//                      the next gate and then to the game; false holds them
//                      back: the gate has taken them, and may later hand them
//                      on with pass(gate, codes), which asks only the gates
//                      after it.
//   onRead(listener)   listener(code) hears every code the game reads, once
//                      it is read, in the order read.
//   onWaiting(listener) listener() hears each time the game waits for a key
//                      with none queued: it has read every key typed before.
// pending() tells how many codes wait to be read, waiting() whether the game
// waits for one now.
(function (vp) {
  'use strict';

  function typingIntoField(event) {
    const target = event.target;
    return !!target && (target.isContentEditable ||
      ['INPUT', 'TEXTAREA', 'SELECT'].includes(target.tagName));
  }

  function tellAll(listeners, ...args) {
    for (const listener of listeners) {
      listener(...args);
    }
  }

  vp.Keyboard = class Keyboard {
    // handlers: { fullScreen(), firstInput(), idleKey(event) -> bool }
    constructor(handlers) {
      this.handlers = handlers;
      this.codes = [];
      this.waiter = null;
      this.listening = false;
      this.gates = [];
      this.readers = [];
      this.waitingListeners = [];
    }

    addGate(gate) {
      this.gates.push(gate);
    }

    onRead(listener) {
      this.readers.push(listener);
    }

    onWaiting(listener) {
      this.waitingListeners.push(listener);
    }

    // Starts a game's keys: nothing typed before counts.
    listen() {
      this.codes = [];
      this.waiter = null;
      this.listening = true;
    }

    stop() {
      this.listening = false;
      this.codes = [];
      this.waiter = null;
    }

    waiting() {
      return this.waiter !== null;
    }

    pending() {
      return this.codes.length;
    }

    take() {
      if (this.codes.length === 0) {
        return -1;
      }
      return this.read(this.codes.shift());
    }

    wait() {
      const read = new Promise((resolve) => {
        this.waiter = resolve;
      }).then((code) => this.read(code));
      tellAll(this.waitingListeners);
      return read;
    }

    read(code) {
      tellAll(this.readers, code);
      return code;
    }

    push(codes) {
      this.passFrom(0, codes);
    }

    // Codes a gate held back, handed on past it.
    pass(gate, codes) {
      const at = this.gates.indexOf(gate);
      this.passFrom(at < 0 ? this.gates.length : at + 1, codes);
    }

    passFrom(first, codes) {
      for (let i = first; i < this.gates.length; i += 1) {
        if (!this.gates[i](codes)) {
          return;
        }
      }
      this.queue(codes);
    }

    queue(codes) {
      this.codes.push(...codes);
      if (this.waiter !== null && this.codes.length > 0) {
        const resolve = this.waiter;
        this.waiter = null;
        resolve(this.codes.shift());
      }
    }

    onKeyDown(event) {
      if (event.isComposing || typingIntoField(event)) {
        return;
      }
      this.handlers.firstInput();
      if (vp.togglesFullScreen(event)) {
        event.preventDefault();
        if (!event.repeat) {
          this.handlers.fullScreen();
        }
        return;
      }
      if (!this.listening) {
        if (this.handlers.idleKey(event)) {
          event.preventDefault();
        }
        return;
      }
      const codes = vp.keyCodes(event);
      if (codes.length > 0) {
        event.preventDefault();
        this.push(codes);
      }
    }

    attach(target) {
      target.addEventListener('keydown', (event) => this.onKeyDown(event));
      target.addEventListener('pointerdown', () => this.handlers.firstInput());
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
