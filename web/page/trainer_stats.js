// The player's statistics over every game, kept in the browser's storage so
// that they outlast a reload and a new game: hands, quarters bet and won,
// the expected return of the holds made and of perfect play, the mistakes
// and their cost grouped by kind, the best hand seen, the cost of mistakes
// per hundred hands over time, and the latest hands for export. A storage
// that is missing, full or holds garbage only loses the statistics: they
// are then kept for this visit, and `problem` says why.
(function (vp) {
  'use strict';

  const STORAGE_KEY = 'videopoker.trainer.stats';
  const HISTORY_LENGTH = 200;
  const MOST_COST_POINTS = 400;
  const CSV_COLUMNS = ['hand', 'dealt', 'held', 'best', 'held_value', 'best_value', 'bet',
    'cost', 'result', 'won'];

  function fresh() {
    return {
      version: 1, hands: 0, quartersBet: 0, quartersWon: 0, expected: 0, perfect: 0,
      mistakes: 0, mistakeCost: 0, kinds: {}, best: null, costPer100: [], history: [],
    };
  }

  const isCount = (x) => Number.isInteger(x) && x >= 0;
  const isAmount = (x) => typeof x === 'number' && Number.isFinite(x);

  // Only statistics of this shape are taken; anything else is garbage.
  function wellFormed(s) {
    return s !== null && typeof s === 'object' && s.version === 1 &&
      [s.hands, s.quartersBet, s.quartersWon, s.mistakes].every(isCount) &&
      [s.expected, s.perfect, s.mistakeCost].every(isAmount) &&
      s.kinds !== null && typeof s.kinds === 'object' && !Array.isArray(s.kinds) &&
      Array.isArray(s.costPer100) && Array.isArray(s.history) &&
      (s.best === null || (typeof s.best === 'object' && isCount(s.best.category)));
  }

  const holdNames = (dealt, mask) => dealt.filter((_, i) => (mask >> i) & 1);

  vp.TrainerStats = class TrainerStats {
    constructor(storage) {
      this.storage = storage;
      this.problem = null;
      this.data = this.load();
    }

    load() {
      if (this.storage === null) {
        this.problem = 'This browser keeps no storage: the statistics last for this visit only.';
        return fresh();
      }
      let text;
      try {
        text = this.storage.getItem(STORAGE_KEY);
      } catch (error) {
        this.problem = 'The browser refused its storage: the statistics last for this visit only.';
        return fresh();
      }
      if (text === null) {
        return fresh();
      }
      try {
        const stored = JSON.parse(text);
        if (wellFormed(stored)) {
          return stored;
        }
      } catch (error) {
        // Garbage, as below.
      }
      this.problem = 'The stored statistics could not be read: they start again from here.';
      return fresh();
    }

    save() {
      if (this.storage === null) {
        return;
      }
      try {
        this.storage.setItem(STORAGE_KEY, JSON.stringify(this.data));
        if (this.problem !== null && this.problem.startsWith('The statistics could not')) {
          this.problem = null;
        }
      } catch (error) {
        this.problem = 'The statistics could not be saved (the storage is full or refused): ' +
          'they last for this visit only.';
      }
    }

    // hand: { dealt (names), hold, best (masks), bet, won, result, category,
    //         chosenValue, bestValue (a coin), mistake, kind (the mistake's, in
    //         the chart's words), betCost (quarters) }
    record(hand) {
      const d = this.data;
      d.hands += 1;
      d.quartersBet += hand.bet;
      d.quartersWon += hand.won;
      d.expected += hand.chosenValue * hand.bet;
      d.perfect += hand.bestValue * hand.bet;
      if (hand.mistake) {
        d.mistakes += 1;
        d.mistakeCost += hand.betCost;
        const kind = hand.kind;
        const group = d.kinds[kind] || { count: 0, cost: 0 };
        group.count += 1;
        group.cost += hand.betCost;
        d.kinds[kind] = group;
      }
      if (d.best === null || hand.category > d.best.category) {
        d.best = { category: hand.category, result: hand.result,
          cards: holdNames(hand.dealt, 31), hand: d.hands };
      }
      d.costPer100.push([d.hands, (d.mistakeCost / d.hands) * 100]);
      if (d.costPer100.length > MOST_COST_POINTS) {
        d.costPer100 = d.costPer100.filter((_, i) => i % 2 === 1);
      }
      d.history.push({
        hand: d.hands, dealt: hand.dealt, held: holdNames(hand.dealt, hand.hold),
        best: holdNames(hand.dealt, hand.best), heldValue: hand.chosenValue,
        bestValue: hand.bestValue, bet: hand.bet, cost: hand.betCost,
        result: hand.result, won: hand.won,
      });
      if (d.history.length > HISTORY_LENGTH) {
        d.history.splice(0, d.history.length - HISTORY_LENGTH);
      }
      this.save();
    }

    reset() {
      this.data = fresh();
      if (this.problem !== null && !this.problem.startsWith('This browser') &&
          !this.problem.startsWith('The browser refused')) {
        this.problem = null;
      }
      this.save();
    }

    // The mistakes' kinds, the costliest first.
    kinds() {
      return Object.entries(this.data.kinds)
        .map(([kind, g]) => ({ kind, count: g.count, cost: g.cost }))
        .sort((a, b) => b.cost - a.cost || b.count - a.count);
    }

    csv() {
      const quote = (text) => (/[",\n]/.test(text) ? '"' + text.replace(/"/g, '""') + '"' : text);
      const rows = this.data.history.map((h) => [h.hand, h.dealt.join(' '), h.held.join(' '),
        h.best.join(' '), h.heldValue.toFixed(6), h.bestValue.toFixed(6), h.bet,
        h.cost.toFixed(6), h.result, h.won].map((v) => quote(String(v))).join(','));
      return [CSV_COLUMNS.join(','), ...rows].join('\n') + '\n';
    }

    json() {
      return JSON.stringify(this.data.history, null, 1) + '\n';
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
