// The moment of play as the game hands it with each table event
// (web/page_events.h: the table's own account, frontend/table_moment.h):
// what the page's controls, the trainer and the spoken words go by. Stages:
// 'starting', 'bet', 'holds', 'drawing', 'result', 'busted', 'over'. The
// page adds only what it did itself: keys sent that end the moment, which the
// game has not answered yet (awaiting).
(function (vp) {
  'use strict';

  vp.PlayMoment = class PlayMoment {
    constructor() {
      this.stage = 'starting';
      this.cards = [];
      this.frame = 0;
      this.held = [false, false, false, false, false];
      this.stake = null;
      this.startingStake = null;  // the stake a game starts with, as the game says
      this.bet = 0;
      this.places = [];      // each card's [left, top, size] on the table
      this.lastResult = null;
      this.awaiting = false;
      this.changed = [];
    }

    // Called with the moment after each event, and after keys are sent.
    onChange(callback) {
      this.changed.push(callback);
    }

    // Keys that end the moment were sent.
    sent() {
      this.awaiting = true;
      this.tellChanged();
    }

    // A table event, with the moment after it.
    told(event) {
      if (event.event === 'started') {
        this.places = event.places;
        this.startingStake = event.moment.stake;
      }
      if (event.event === 'result') {
        this.lastResult = event;
      }
      const moment = event.moment;
      if (moment) {
        Object.assign(this, { stage: moment.stage, cards: moment.cards, frame: moment.frame,
          held: moment.held, stake: moment.stake, bet: moment.bet });
      }
      this.awaiting = false;
      this.tellChanged();
    }

    tellChanged() {
      for (const callback of this.changed) {
        callback(this);
      }
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
