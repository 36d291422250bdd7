// The moment of play, kept from the table's events (as frontend/table_moment.h
// keeps it for the desktop): what the page's controls, the taps and the
// spoken words go by. Stages: 'starting', 'bet', 'holds', 'result',
// 'busted', 'over'.
(function (vp) {
  'use strict';

  vp.PlayMoment = class PlayMoment {
    constructor() {
      this.stage = 'starting';
      this.cards = [];
      this.frame = 0;
      this.held = [false, false, false, false, false];
      this.stake = 40;
      this.bet = 0;
      this.lastResult = null;
      // Keys that end this moment were sent and the game has not moved on yet.
      this.awaiting = false;
      this.changed = [];
    }

    // Keys that end the moment were sent.
    sent() {
      this.awaiting = true;
      for (const callback of this.changed) {
        callback(this);
      }
    }

    // Called with the moment after each event that changes it.
    onChange(callback) {
      this.changed.push(callback);
    }

    set(stage) {
      this.stage = stage;
      this.awaiting = false;
      for (const callback of this.changed) {
        callback(this);
      }
    }

    // A new game's module: the bet the space bar repeats is 1 again.
    started() {
      this.bet = 0;
      this.stake = 40;
      this.set('starting');
    }

    betPrompt(event) {
      this.stake = event.stake;
      this.held = [false, false, false, false, false];
      this.set('bet');
    }

    dealt(event) {
      this.cards = event.cards.slice();
      this.bet = event.bet;
      this.stake = event.stake;
      this.frame = 0;
      this.held = [false, false, false, false, false];
      this.set('holds');
    }

    frameMoved(event) {
      this.frame = event.position;
    }

    holdChanged(event) {
      this.frame = event.position;
      this.held[event.position] = event.held;
    }

    result(event) {
      this.cards = event.cards.slice();
      this.held = event.held.slice();
      this.stake = event.stake;
      this.lastResult = event;
      this.set('result');
    }

    busted() {
      this.set('busted');
    }

    ended() {
      this.set('over');
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
