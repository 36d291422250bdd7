// Every hand played, priced after the game has gone on (so that pricing
// never holds up the table), counted in the lasting statistics and shown in
// their box, with the export and the reset. Whoever draws from the hands
// priced hears of each (handPriced) and of a reset.
(function (vp) {
  'use strict';

  const view = () => vp.trainerMarkup;

  vp.TrainerStatistics = class TrainerStatistics {
    // parts: { stats (TrainerStats), module() -> the game's module or null }
    constructor(parts) {
      Object.assign(this, parts);
      this.box = vp.coachMarkup.element('div');
      this.listeners = [];
      this.show();
    }

    // listener: { handPriced(coin, sameGame), reset(), changed() (optional):
    //            an import or another tab changed the hands counted }
    listen(listener) {
      this.listeners.push(listener);
    }

    // The table's event: the dealt hand is the one priced.
    result(event) {
      const module = this.module();
      const hand = {
        cards: event.dealt.map(Number), made: event.cards.map(Number), bet: Number(event.bet),
        won: Number(event.won),
        result: event.hand, category: Number(event.category), hold: vp.holdMask(event.held),
      };
      setTimeout(() => this.handPlayed(module, hand), 0);
    }

    handPlayed(module, hand) {
      if (module === null) {
        return;
      }
      const priced = new vp.CoachModule(module).analyze(hand.cards, hand.hold, hand.bet);
      if (priced === null) {
        return;
      }
      const coin = { dealt: priced.dealt, made: hand.made.map(vp.cardCode), hold: hand.hold, best: Number(priced.best[0].mask),
        bet: hand.bet, won: hand.won, result: hand.result, category: hand.category,
        chosenValue: Number(priced.chosen.value), bestValue: Number(priced.best[0].value),
        mistake: priced.mistake === true, kind: priced.kind, betCost: Number(priced.bet_cost) };
      this.stats.record(coin);
      this.show();
      const sameGame = module === this.module();
      this.listeners.forEach((listener) => listener.handPriced(coin, sameGame));
    }

    reset() {
      this.stats.reset();
      this.show();
      this.listeners.forEach((listener) => listener.reset());
    }

    // An export read back, merged; `said` tells what it came to.
    import(text) {
      const outcome = this.stats.import(text);
      this.show(outcome.words);
      if (outcome.ok) {
        this.tellChanged();
      }
    }

    // Another tab stored hands or a reset: shown here too.
    followOtherTabs(target) {
      this.stats.follow(target, () => {
        this.show();
        this.tellChanged();
      });
    }

    // The hands counted changed otherwise than by a hand played here.
    tellChanged() {
      this.listeners.forEach((listener) => listener.changed && listener.changed());
    }

    show(said = '') {
      this.box.replaceChildren(view().statistics(this.stats,
        Object.assign(vp.exportActions(this.stats), { reset: () => this.reset(),
          import: (text) => this.import(text) }), said));
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
