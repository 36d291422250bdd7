// The player's statistics over every game, kept in the browser's storage so
// that they outlast a reload, a new game and a second tab.
//
// Stored under one key as { version: 2, reset, base, hands }:
//   reset  { id, at }: the latest reset; two stores with different resets
//          never mix: the later reset wins whole, in every tab.
//   hands  the latest hands (at most HISTORY_LENGTH), oldest first, one
//          record a hand:
//            id         unique string, made once as the hand is played
//            at         when it was played, ms since 1970 (an integer)
//            dealt      the five cards dealt, names as "JH", "TS"
//            held       the cards held, names, a part of dealt ([] draws five)
//            best       the best hold's cards, names, a part of dealt
//            made       the five cards after the draw, the hand made
//            heldValue  the expected return of the hold made, a coin
//            bestValue  the expected return of the best hold, a coin
//            bet        quarters bet, 1..5
//            won        quarters won, an integer >= 0
//            cost       quarters the hold cost against the best, >= 0
//            mistake    true when the hold made was not a best one
//            kind       the mistake's kind in words; null when no mistake
//            result     the hand's name as the table shows it
//            category   the hand's rank, 0 for nothing
//   base   the totals of older hands, folded in as the history overflows:
//          { hands, quartersBet, quartersWon, expected, perfect, mistakes,
//            mistakeCost, kinds: { kind: { count, cost } }, best,
//            costPer100: [[hands, cost]], through: { at, id } or null }
//          where best is null or { category, result, cards } and through
//          the last hand folded in: a hand not after it is already counted.
//
// Tabs add up: each write first reads what is stored and merges it by the
// hands' ids, and a `storage` event merges what another tab wrote. An
// import merges the same way, so no hand counts twice. Everything read is
// checked field by field: what is broken is left out and `problem` says so;
// a storage that is missing, full or refused keeps the statistics for this
// visit only.
(function (vp) {
  'use strict';

  const STORAGE_KEY = 'videopoker.trainer.stats';
  const HISTORY_LENGTH = 2000;
  const MOST_COST_POINTS = 400;
  const EXPORT_FORMAT = 'videopoker hands';
  const CSV_COLUMNS = ['hand', 'dealt', 'held', 'best', 'held_value', 'best_value', 'bet',
    'cost', 'result', 'won'];
  const RANK_LETTERS = 'A23456789TJQK';
  const SUIT_LETTERS = 'HDCS';
  const DRAW_FIVE = 'draw five';

  const isObject = (x) => x !== null && typeof x === 'object' && !Array.isArray(x);
  const isCount = (x) => Number.isInteger(x) && x >= 0;
  const isAmount = (x) => typeof x === 'number' && Number.isFinite(x);
  const isCost = (x) => isAmount(x) && x >= 0;
  const isText = (x) => typeof x === 'string' && x.length > 0 && x.length <= 200;
  const isCard = (x) => typeof x === 'string' && /^[A2-9TJQK][HDCS]$/.test(x);
  const isId = (x) => typeof x === 'string' && /^[0-9A-Za-z-]{1,64}$/.test(x);
  const isTime = (x) => Number.isSafeInteger(x) && x >= 0;
  const hasFields = (x, names) => isObject(x) && names.every((n) => Object.hasOwn(x, n));

  const isFive = (cards) => Array.isArray(cards) && cards.length === 5 && cards.every(isCard) &&
    new Set(cards).size === 5;
  const isPartOf = (cards, dealt) => Array.isArray(cards) && cards.length <= 5 &&
    cards.every((c) => dealt.includes(c)) && new Set(cards).size === cards.length;

  const RECORD_FIELDS = ['id', 'at', 'dealt', 'held', 'best', 'made', 'heldValue', 'bestValue',
    'bet', 'won', 'cost', 'mistake', 'kind', 'result', 'category'];

  function validHand(h) {
    return hasFields(h, RECORD_FIELDS) && isId(h.id) && isTime(h.at) && isFive(h.dealt) &&
      isPartOf(h.held, h.dealt) && isPartOf(h.best, h.dealt) && isFive(h.made) &&
      isAmount(h.heldValue) && isAmount(h.bestValue) && Number.isInteger(h.bet) &&
      h.bet >= 1 && h.bet <= 5 && isCount(h.won) && isCost(h.cost) &&
      typeof h.mistake === 'boolean' && (h.mistake ? isText(h.kind) : h.kind === null) &&
      isText(h.result) && isCount(h.category);
  }

  const validReset = (r) => hasFields(r, ['id', 'at']) && isId(r.id) && isTime(r.at);
  const validBest = (b) => b === null ||
    (hasFields(b, ['category', 'result', 'cards']) && isCount(b.category) && isText(b.result) &&
     isFive(b.cards));
  const validKind = (g) => hasFields(g, ['count', 'cost']) && isCount(g.count) && isCost(g.cost);
  const validPoint = (p) => Array.isArray(p) && p.length === 2 && isCount(p[0]) && isCost(p[1]);
  const validThrough = (t) => t === null || validReset(t);

  const BASE_COUNTS = ['hands', 'quartersBet', 'quartersWon', 'mistakes'];
  const BASE_AMOUNTS = ['expected', 'perfect', 'mistakeCost'];

  function freshBase() {
    return { hands: 0, quartersBet: 0, quartersWon: 0, expected: 0, perfect: 0, mistakes: 0,
      mistakeCost: 0, kinds: {}, best: null, costPer100: [], through: null };
  }

  const freshStore = (reset) => ({ version: 2, reset, base: freshBase(), hands: [] });
  const copy = (x) => JSON.parse(JSON.stringify(x));

  // Order of hands, and of resets: by time, then by id.
  const before = (a, b) => a.at < b.at || (a.at === b.at && a.id < b.id);
  const byTime = (a, b) => (before(a, b) ? -1 : before(b, a) ? 1 : 0);

  const plural = (n, one, many) => n + ' ' + (n === 1 ? one : many);

  // The base as stored, or a fresh one; words say what was left out.
  function readBase(b, words) {
    if (!isObject(b) || !BASE_COUNTS.every((n) => isCount(b[n])) ||
        !BASE_AMOUNTS.every((n) => isAmount(b[n])) || !validThrough(b.through) ||
        !isObject(b.kinds) || !Array.isArray(b.costPer100)) {
      words.push('the totals of older hands were broken and were left out');
      return freshBase();
    }
    const base = freshBase();
    BASE_COUNTS.concat(BASE_AMOUNTS).forEach((n) => { base[n] = b[n]; });
    base.through = b.through === null ? null : { at: b.through.at, id: b.through.id };
    const kinds = Object.entries(b.kinds).filter(([kind, g]) => isText(kind) && validKind(g));
    kinds.forEach(([kind, g]) => { base.kinds[kind] = { count: g.count, cost: g.cost }; });
    const points = b.costPer100.filter(validPoint);
    base.costPer100 = points.map((p) => [p[0], p[1]]);
    const dropped = Object.keys(b.kinds).length - kinds.length + b.costPer100.length - points.length;
    if (dropped > 0) {
      words.push(plural(dropped, 'broken entry of the totals was', 'broken entries of the totals were') +
        ' left out');
    }
    if (validBest(b.best)) {
      base.best = b.best === null ? null : { category: b.best.category, result: b.best.result,
        cards: b.best.cards.slice() };
    } else {
      words.push('the best hand was broken and was left out');
    }
    return base;
  }

  // Valid hands, each id once, in order; words say how many were left out.
  function readHands(list, words) {
    const seen = new Set();
    const kept = [];
    let broken = 0;
    for (const h of list) {
      if (!validHand(h)) {
        broken += 1;
      } else if (!seen.has(h.id)) {
        seen.add(h.id);
        kept.push(copy(h));
      }
    }
    if (broken > 0) {
      words.push(plural(broken, 'stored hand was broken and was', 'stored hands were broken and were') +
        ' left out');
    }
    return kept.sort(byTime);
  }

  // A stored text read into a sound store, or null when nothing of it can be.
  function readStore(text, words) {
    let stored;
    try {
      stored = JSON.parse(text);
    } catch (error) {
      return null;
    }
    if (!isObject(stored)) {
      return null;
    }
    if (stored.version === 1) {
      return fromFirstVersion(stored, words);
    }
    if (stored.version !== 2) {
      return null;
    }
    let reset = stored.reset;
    if (!validReset(reset)) {
      words.push('the last reset\u2019s mark was broken');
      reset = { id: 'start', at: 0 };
    }
    const base = readBase(stored.base, words);
    const hands = Array.isArray(stored.hands) ? readHands(stored.hands, words) : [];
    if (!Array.isArray(stored.hands)) {
      words.push('the stored hands were broken and were left out');
    }
    return fold({ version: 2, reset: { id: reset.id, at: reset.at }, base,
      hands: hands.filter((h) => base.through === null || before(base.through, h)) });
  }

  // The totals of the first stored form carried over; its rows had no ids.
  function fromFirstVersion(s, words) {
    const base = readBase(Object.assign({}, s, { through: null }), words);
    return { version: 2, reset: { id: 'start', at: 0 }, base, hands: [] };
  }

  // What a hand adds to totals.
  function addHand(t, h) {
    t.hands += 1;
    t.quartersBet += h.bet;
    t.quartersWon += h.won;
    t.expected += h.heldValue * h.bet;
    t.perfect += h.bestValue * h.bet;
    if (h.mistake) {
      t.mistakes += 1;
      t.mistakeCost += h.cost;
      if (h.kind !== null) {
        const group = t.kinds[h.kind] || { count: 0, cost: 0 };
        group.count += 1;
        group.cost += h.cost;
        t.kinds[h.kind] = group;
      }
    }
    if (t.best === null || h.category > t.best.category) {
      t.best = { category: h.category, result: h.result, cards: h.made.slice() };
    }
    t.costPer100.push([t.hands, (t.mistakeCost / t.hands) * 100]);
  }

  // At most `most` points, evenly taken, the last always.
  function fewer(points, most) {
    if (points.length <= most) {
      return points;
    }
    const step = points.length / most;
    const kept = [];
    for (let i = 1; i <= most; i += 1) {
      kept.push(points[Math.ceil(i * step) - 1]);
    }
    return kept;
  }

  // The oldest hands past the history's length folded into the base.
  function fold(store) {
    const over = store.hands.length - HISTORY_LENGTH;
    if (over > 0) {
      const old = store.hands.splice(0, over);
      old.forEach((h) => addHand(store.base, h));
      const last = old[old.length - 1];
      store.base.through = { at: last.at, id: last.id };
      store.base.costPer100 = fewer(store.base.costPer100, MOST_COST_POINTS);
    }
    return store;
  }

  // Two sound stores as one: the later reset wins whole; under one reset
  // the hands of both, each once, past the base that counted more.
  function merge(a, b) {
    if (a.reset.id !== b.reset.id) {
      return copy(before(a.reset, b.reset) ? b : a);
    }
    const base = (b.base.through !== null &&
      (a.base.through === null || before(a.base.through, b.base.through))) ? b.base : a.base;
    const hands = new Map();
    a.hands.concat(b.hands).forEach((h) => {
      if (!hands.has(h.id) && (base.through === null || before(base.through, h))) {
        hands.set(h.id, h);
      }
    });
    return fold(copy({ version: 2, reset: a.reset, base,
      hands: Array.from(hands.values()).sort(byTime) }));
  }

  function totals(store) {
    const t = copy(store.base);
    delete t.through;
    store.hands.forEach((h) => addHand(t, h));
    t.costPer100 = fewer(t.costPer100, MOST_COST_POINTS);
    t.history = store.hands.map((h, i) => Object.assign({ hand: store.base.hands + i + 1 }, h));
    return t;
  }

  const holdNames = (dealt, mask) => dealt.filter((_, i) => (mask >> i) & 1);
  const spoken = (words) => words.join('; ').replace(/^./, (c) => c.toUpperCase()) + '.';

  function newId() {
    const crypto = globalThis.crypto;
    if (crypto && typeof crypto.randomUUID === 'function') {
      return crypto.randomUUID();
    }
    return Date.now().toString(36) + '-' + Math.random().toString(36).slice(2, 12);
  }

  vp.cardCode = (value) => RANK_LETTERS[value % 13] + SUIT_LETTERS[Math.floor(value / 13)];

  vp.TrainerStats = class TrainerStats {
    // options: { now: () => ms, newId: () => string } for tests.
    constructor(storage, options = {}) {
      this.storage = storage;
      this.now = options.now || (() => Date.now());
      this.newId = options.newId || newId;
      this.problem = null;
      this.lasting = null;
      this.lastText = null;  // what this tab last read or wrote
      this.store = this.load();
      this.cached = null;
    }

    // The totals in the shape the panel shows, the history included.
    get data() {
      if (this.cached === null) {
        this.cached = totals(this.store);
      }
      return this.cached;
    }

    // The latest hands' records, oldest first (see the top of this file).
    hands() {
      return copy(this.store.hands);
    }

    setStore(store) {
      this.store = store;
      this.cached = null;
    }

    load() {
      if (this.storage === null) {
        this.lasting = 'This browser keeps no storage: the statistics last for this visit only.';
        this.problem = this.lasting;
        return freshStore({ id: 'start', at: 0 });
      }
      let text;
      try {
        text = this.storage.getItem(STORAGE_KEY);
      } catch (error) {
        this.lasting = 'The browser refused its storage: the statistics last for this visit only.';
        this.problem = this.lasting;
        return freshStore({ id: 'start', at: 0 });
      }
      if (text === null) {
        return freshStore({ id: 'start', at: 0 });
      }
      this.lastText = text;
      const words = [];
      const store = readStore(text, words);
      if (store === null) {
        this.problem = 'The stored statistics could not be read: they start again from here.';
        return freshStore({ id: 'start', at: 0 });
      }
      if (words.length > 0) {
        this.problem = spoken(words) + ' The rest is kept.';
      }
      return store;
    }

    // What another tab stored, merged into this one's; silent on garbage,
    // which this tab's next write replaces.
    readStored() {
      if (this.storage === null || this.lasting !== null) {
        return;
      }
      let text = null;
      try {
        text = this.storage.getItem(STORAGE_KEY);
      } catch (error) {
        return;
      }
      if (text === this.lastText) {
        return;
      }
      this.lastText = text;
      const stored = text === null ? null : readStore(text, []);
      if (stored !== null) {
        this.setStore(merge(this.store, stored));
      }
    }

    save() {
      if (this.storage === null || this.lasting !== null) {
        return;
      }
      try {
        const text = JSON.stringify(this.store);
        this.storage.setItem(STORAGE_KEY, text);
        this.lastText = text;
        if (this.problem !== null && this.problem.startsWith('The statistics could not')) {
          this.problem = null;
        }
      } catch (error) {
        this.problem = 'The statistics could not be saved (the storage is full or refused): ' +
          'they last for this visit only.';
      }
    }

    // Follows what other tabs store: `changed` is called after each merge.
    follow(target, changed) {
      target.addEventListener('storage', (event) => {
        if (event.key !== STORAGE_KEY && event.key !== null) {
          return;
        }
        this.readStored();
        changed();
      });
    }

    // hand: { dealt (names), made (names), hold, best (masks), bet, won,
    //         result, category, chosenValue, bestValue (a coin), mistake, kind
    //         (the mistake's, in the chart's words), betCost (quarters) }
    record(hand) {
      this.readStored();
      // Later than every hand before it, so that the order is the order played.
      const newest = this.store.hands[this.store.hands.length - 1];
      const at = Math.max(Math.floor(this.now()), this.store.reset.at,
        newest === undefined ? 0 : newest.at + 1);
      const record = {
        id: this.newId(), at, dealt: hand.dealt.slice(),
        held: holdNames(hand.dealt, hand.hold), best: holdNames(hand.dealt, hand.best),
        made: hand.made.slice(), heldValue: hand.chosenValue, bestValue: hand.bestValue,
        bet: hand.bet, won: hand.won, cost: Math.max(0, hand.betCost),
        mistake: hand.mistake,
        kind: hand.mistake ? hand.kind : null,
        result: hand.result, category: hand.category,
      };
      this.store.hands.push(record);
      this.store.hands.sort(byTime);
      this.setStore(fold(this.store));
      this.save();
    }

    // A reset every tab takes: a new mark, later than any before.
    reset() {
      this.readStored();
      const at = Math.max(Math.floor(this.now()), this.store.reset.at + 1);
      this.setStore(freshStore({ id: this.newId(), at }));
      this.problem = this.lasting;
      this.save();
    }

    // An export read back: merged by the hands' ids, so a hand already here
    // is not counted again. A file with anything broken in it is refused
    // whole. Returns the words to show.
    import(text) {
      const refused = 'That file was not taken: ';
      let file;
      try {
        file = JSON.parse(text);
      } catch (error) {
        return { ok: false, words: refused + 'it is not JSON. Nothing was changed.' };
      }
      if (!isObject(file) || file.format !== EXPORT_FORMAT || file.version !== 2 ||
          !Array.isArray(file.hands)) {
        return { ok: false, words: refused + 'it is not an export of these statistics. ' +
          'Nothing was changed.' };
      }
      const broken = file.hands.filter((h) => !validHand(h)).length;
      if (broken > 0) {
        return { ok: false, words: refused + plural(broken, 'hand in it is', 'hands in it are') +
          ' broken. Nothing was changed.' };
      }
      this.readStored();
      const had = this.store.hands.length + this.store.base.hands;
      this.setStore(merge(this.store, { version: 2, reset: this.store.reset,
        base: this.store.base, hands: readHands(file.hands, []) }));
      this.save();
      const added = this.store.hands.length + this.store.base.hands - had;
      const again = file.hands.length - added;
      return { ok: true, words: 'Imported ' + plural(added, 'hand', 'hands') + '; ' + again +
        (again === 1 ? ' was' : ' were') + ' already counted.' };
    }

    // The mistakes' kinds, the costliest first.
    kinds() {
      return Object.entries(this.data.kinds)
        .map(([kind, g]) => ({ kind, count: g.count, cost: g.cost }))
        .sort((a, b) => b.cost - a.cost || b.count - a.count);
    }

    csv() {
      const quote = (text) => (/[",\n]/.test(text) ? '"' + text.replace(/"/g, '""') + '"' : text);
      const names = (cards) => (cards.length === 0 ? DRAW_FIVE : cards.join(' '));
      const rows = this.data.history.map((h) => [h.hand, h.dealt.join(' '), names(h.held),
        names(h.best), h.heldValue.toFixed(6), h.bestValue.toFixed(6), h.bet,
        h.cost.toFixed(6), h.result, h.won].map((v) => quote(String(v))).join(','));
      return [CSV_COLUMNS.join(','), ...rows].join('\n') + '\n';
    }

    json() {
      return JSON.stringify({ format: EXPORT_FORMAT, version: 2, hands: this.store.hands },
        null, 1) + '\n';
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
