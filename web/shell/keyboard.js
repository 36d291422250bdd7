// The keys typed on the page, in the order they were typed, for the game to
// read one code at a time. A read that finds nothing waits on a promise that
// the next key press keeps: no timer runs while the game waits. Every key
// that gives the game a code does nothing else on the page (no scrolling, no
// browser shortcut); the others are left to the browser and the page.
(function (vp) {
  'use strict';

  function typingIntoField(event) {
    const target = event.target;
    return !!target && (target.isContentEditable ||
      ['INPUT', 'TEXTAREA', 'SELECT'].includes(target.tagName));
  }

  vp.Keyboard = class Keyboard {
    // handlers: { fullScreen(), firstInput(), idleKey(event) -> bool }
    constructor(handlers) {
      this.handlers = handlers;
      this.codes = [];
      this.waiter = null;
      this.listening = false;
      // Asked before codes are queued: false keeps them from the game.
      this.gate = null;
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

    take() {
      if (this.codes.length === 0) {
        return -1;
      }
      return this.codes.shift();
    }

    wait() {
      return new Promise((resolve) => {
        this.waiter = resolve;
      });
    }

    push(codes) {
      if (this.gate !== null && !this.gate(codes)) {
        return;
      }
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
