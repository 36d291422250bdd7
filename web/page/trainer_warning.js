// The warning before a mistake, as a gate of the keyboard: while the holds
// are chosen and the warning is asked for, the Enter that draws is held back
// until the game has read every key typed before it and waits again (the
// keyboard's waiting event); then the hold is priced, and Enter goes on to
// the game when it is the best, or the warning is shown when it is not. The
// next Enter (or Draw anyway) draws as held; a hold changed takes the
// warning away. Keys typed while an Enter is decided follow it.
(function (vp) {
  'use strict';

  const ENTER = 13;
  const view = () => vp.trainerMarkup;
  const isEnter = (codes) => codes.length === 1 && codes[0] === ENTER;

  vp.holdMask = (held) => held.reduce((mask, on, i) => (on ? mask | (1 << i) : mask), 0);

  vp.WarningGate = class WarningGate {
    // parts: { keyboard, moment (PlayMoment), settings (TrainerSettings),
    //          advice (TrainerAdvice), price(hold mask) -> coach's hand or null,
    //          chartLine(hold mask) -> the chosen chart's reading or null
    //          (optional), running() -> bool }
    constructor(parts) {
      Object.assign(this, parts);
      this.decidedListeners = [];
      this.warned = null;    // the hand warned of
      this.asked = null;     // when the Enter being decided was pressed
      this.typedAfter = [];
      this.drawn = false;    // this hand's Enter went on to the game
      this.gate = (codes) => this.take(codes);
      this.keyboard.addGate(this.gate);
      this.keyboard.onWaiting(() => this.settled());
      this.settings.onChange((name) => {
        if (name === 'warn' && !this.settings.get('warn')) this.forget();
      });
    }

    // The table's events.
    dealt() {
      this.drawn = false;
      this.forget();
    }

    holdChanged() {
      if (this.warned !== null) {
        this.warned = null;
        this.advice.clear('warning');
      }
    }

    result() { this.forget(); }
    busted() { this.forget(); }
    ended() { this.forget(); }
    started() { this.forget(); }

    forget() {
      this.warned = null;
      this.asked = null;
      this.typedAfter = [];
      this.advice.clear('warning');
    }

    // True lets the codes on.
    take(codes) {
      if (this.asked !== null) {
        if (!isEnter(codes)) this.typedAfter.push(codes);
        return false;
      }
      if (this.moment.stage !== 'holds' || this.drawn || !isEnter(codes)) {
        return true;
      }
      if (this.warned !== null || !this.settings.get('warn')) {
        this.draw();
        return true;
      }
      this.asked = performance.now();
      if (this.keyboard.waiting() && this.keyboard.pending() === 0) {
        this.settled();
      }
      return false;
    }

    // The game waits with every key read: the hold is known.
    settled() {
      if (this.asked === null) {
        return;
      }
      const asked = this.asked;
      this.asked = null;
      const typed = this.typedAfter.splice(0);
      if (this.moment.stage !== 'holds' || !this.running()) {
        return;
      }
      const hand = this.price(vp.holdMask(this.moment.held));
      if (hand === null || !hand.mistake) {
        this.tellDecided(asked);
        this.release();
      } else {
        this.warned = hand;
        const chart = this.chartLine ? this.chartLine(vp.holdMask(this.moment.held)) : null;
        this.advice.show('warning', view().warning(hand, () => this.drawAnyway(), chart),
          view().warningWords(hand, chart));
        this.tellDecided(asked);
      }
      typed.forEach((codes) => this.keyboard.pass(this.gate, codes));
    }

    // listener(ms) hears how long each Enter held waited for its warning or
    // its draw.
    onDecided(listener) {
      this.decidedListeners.push(listener);
    }

    tellDecided(asked) {
      const ms = performance.now() - asked;
      this.decidedListeners.forEach((listener) => listener(ms));
    }

    drawAnyway() {
      if (this.warned !== null && !this.drawn) {
        this.release();
      }
    }

    draw() {
      this.drawn = true;
      this.warned = null;
      this.advice.clear('warning');
    }

    release() {
      this.draw();
      this.keyboard.pass(this.gate, [ENTER]);
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
