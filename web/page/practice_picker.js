// Which deal practice shows next: a deal that is due to come back first;
// otherwise, by the random source, one of the player's own mistakes from the
// trainer's history (the costlier the likelier), one of the level's hardest
// decisions (each kind as likely as its weight, its suits exchanged at random), or
// a random deal, so that nothing is learnt by elimination. The random
// source (numbers in [0, 1)) is given, so that a test can fix it.
(function (vp) {
  'use strict';

  const RANKS = 'A23456789TJQK';
  const SUITS = 'HDCS';
  // Shares of the sources, where each has deals to give.
  const MISTAKES = 0.4;
  const HARD = 0.4;
  const LEAST_COST = 1e-9;  // per coin: below it, a hold was as good as the best

  const isCard = (name) => typeof name === 'string' && name.length === 2 &&
    RANKS.includes(name[0]) && SUITS.includes(name[1]);
  const isValue = (x) => typeof x === 'number' && Number.isFinite(x);

  // The history's hands that were mistakes and can be dealt again, each with
  // its cost a coin.
  function mistakesOf(history) {
    if (!Array.isArray(history)) {
      return [];
    }
    return history.filter((h) => h !== null && typeof h === 'object' &&
        Array.isArray(h.dealt) && h.dealt.length === 5 && h.dealt.every(isCard) &&
        new Set(h.dealt).size === 5 && isValue(h.bestValue) && isValue(h.heldValue) &&
        h.bestValue - h.heldValue > LEAST_COST)
      .map((h) => ({ cards: h.dealt.slice(), cost: h.bestValue - h.heldValue }));
  }

  vp.PracticePicker = class PracticePicker {
    constructor(random) {
      this.random = random;
    }

    // An index into items, each as likely as its weight.
    weighted(items, weight) {
      const total = items.reduce((sum, item) => sum + weight(item), 0);
      let left = this.random() * total;
      for (let i = 0; i < items.length; i += 1) {
        left -= weight(items[i]);
        if (left < 0) {
          return i;
        }
      }
      return items.length - 1;
    }

    shuffled(cards) {
      const out = cards.slice();
      for (let i = out.length - 1; i > 0; i -= 1) {
        const j = Math.floor(this.random() * (i + 1));
        [out[i], out[j]] = [out[j], out[i]];
      }
      return out;
    }

    // The same deal in other suits: the four suits exchanged at random.
    resuited(cards) {
      const order = this.shuffled(SUITS.split(''));
      return cards.map((name) => name[0] + order[SUITS.indexOf(name[1])]);
    }

    randomDeal() {
      const deck = [];
      for (const suit of SUITS) {
        for (const rank of RANKS) {
          deck.push(rank + suit);
        }
      }
      return this.shuffled(deck).slice(0, 5);
    }

    // sources: { review (a due review or null), history (the trainer's),
    //            hard (the level's hardest decisions: cards, pick, line) }
    // -> { cards, source, review?, line? }
    next(sources) {
      if (sources.review) {
        return { cards: this.shuffled(sources.review.cards), source: 'review',
          review: sources.review, line: sources.review.line };
      }
      const mistakes = mistakesOf(sources.history);
      const hard = Array.isArray(sources.hard) ? sources.hard : [];
      const pick = this.random();
      if (pick < MISTAKES && mistakes.length > 0) {
        const mistake = mistakes[this.weighted(mistakes, (m) => m.cost)];
        return { cards: this.shuffled(mistake.cards), source: 'mistake' };
      }
      if (pick < MISTAKES + HARD && hard.length > 0) {
        const deal = hard[this.weighted(hard, (h) => h.pick)];
        return { cards: this.shuffled(this.resuited(deal.cards)), source: 'hard',
          line: deal.line };
      }
      return { cards: this.randomDeal(), source: 'random' };
    }
  };

  vp.practiceMistakes = mistakesOf;
  vp.cardValue = (name) => SUITS.indexOf(name[1]) * 13 + RANKS.indexOf(name[0]);
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
