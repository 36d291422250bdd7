// The pictures of this game's stake (as played, as expected of the holds,
// as perfect play would have it) and of the mistakes' cost over all games,
// drawn again as each hand is priced.
(function (vp) {
  'use strict';

  vp.TrainerPictures = class TrainerPictures {
    constructor(stats) {
      this.stats = stats;
      this.box = vp.coachMarkup.element('div');
      this.session = [];
      this.show();
    }

    // The table's event: a new game's stake.
    started(event) {
      const stake = event.moment.stake;
      this.session = [{ actual: stake, expected: stake, perfect: stake }];
      this.show();
    }

    // The statistics' events.
    handPriced(coin, sameGame) {
      if (sameGame && this.session.length > 0) {
        const last = this.session[this.session.length - 1];
        this.session.push({
          actual: last.actual + coin.won - coin.bet,
          expected: last.expected + coin.chosenValue * coin.bet - coin.bet,
          perfect: last.perfect + coin.bestValue * coin.bet - coin.bet,
        });
      }
      this.show();
    }

    reset() {
      this.show();
    }

    changed() {
      this.show();
    }

    show() {
      this.box.replaceChildren(vp.trainerMarkup.pictures(this.session, this.stats));
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
