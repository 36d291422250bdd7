// What practice keeps in the browser's storage: every practice deal
// answered (its chart, the line that decides it, right or wrong and what the
// hold made cost a coin) and the deals that are to come back. The record is
// read again before each change, so that two tabs add to one record rather
// than overwrite each other. Everything read is checked field by field: a
// broken entry is dropped and counted in `problem`, never thrown.
(function (vp) {
  'use strict';

  const STORAGE_KEY = vp.practiceStorageKey;
  const MOST_ANSWERS = 5000;
  const MOST_REVIEWS = 200;  // the deals waiting to come back, the latest kept
  const CARD = /^[A2-9TJQK][HDCS]$/;

  const isCount = (x) => Number.isInteger(x) && x >= 0;
  const isCost = (x) => typeof x === 'number' && Number.isFinite(x) && x >= 0;
  const isText = (x) => typeof x === 'string' && x.length > 0 && x.length <= 200;

  // Five different card names.
  function isDeal(cards) {
    return Array.isArray(cards) && cards.length === 5 &&
      cards.every((c) => typeof c === 'string' && CARD.test(c)) && new Set(cards).size === 5;
  }

  function isAnswer(a) {
    return a !== null && typeof a === 'object' && isCount(a.n) && a.n > 0 && isText(a.chart) &&
      isCount(a.line) && a.line > 0 && typeof a.right === 'boolean' && isCost(a.cost);
  }

  function isReview(r) {
    return r !== null && typeof r === 'object' && isDeal(r.cards) && isText(r.chart) &&
      isCount(r.line) && isCount(r.due) && isCount(r.shown) && isCount(r.rights) && r.rights < 2;
  }

  function fresh() {
    return { version: 1, count: 0, answers: [], reviews: [] };
  }

  // The stored text as a record, and how many entries of it were dropped;
  // null when the whole of it is unreadable.
  function parse(text) {
    let stored;
    try {
      stored = JSON.parse(text);
    } catch (error) {
      return null;
    }
    if (stored === null || typeof stored !== 'object' || stored.version !== 1 ||
        !isCount(stored.count)) {
      return null;
    }
    const answers = Array.isArray(stored.answers) ? stored.answers : [];
    const reviews = Array.isArray(stored.reviews) ? stored.reviews : [];
    const data = fresh();
    data.count = stored.count;
    data.answers = answers.filter(isAnswer).map((a) => ({
      n: a.n, chart: a.chart, line: a.line, right: a.right, cost: a.cost }));
    data.reviews = reviews.filter(isReview).map((r) => ({
      cards: r.cards.slice(), chart: r.chart, line: r.line, due: r.due, shown: r.shown,
      rights: r.rights }));
    const dropped = (answers.length - data.answers.length) + (reviews.length - data.reviews.length) +
      (Array.isArray(stored.answers) ? 0 : 1) + (Array.isArray(stored.reviews) ? 0 : 1);
    return { data, dropped };
  }

  vp.PracticeStore = class PracticeStore {
    constructor(storage) {
      this.storage = storage;
      this.problem = null;
      this.data = fresh();
      this.load();
    }

    load() {
      if (this.storage === null) {
        this.problem = 'This browser keeps no storage: practice lasts for this visit only.';
        return this.data;
      }
      let text;
      try {
        text = this.storage.getItem(STORAGE_KEY);
      } catch (error) {
        this.problem = 'The browser refused its storage: practice lasts for this visit only.';
        return this.data;
      }
      if (text === null) {
        return this.data;
      }
      const read = parse(text);
      if (read === null) {
        this.problem = 'The stored practice could not be read: it starts again from here.';
        this.data = fresh();
      } else {
        this.data = read.data;
        this.problem = read.dropped > 0 ? read.dropped + (read.dropped === 1 ?
          ' stored practice entry was broken and is left out.' :
          ' stored practice entries were broken and are left out.') : null;
      }
      return this.data;
    }

    // Reads the record again, lets `change` alter it, and keeps it.
    update(change) {
      if (this.storage !== null) {
        this.load();
      }
      change(this.data);
      for (const [list, most] of [[this.data.answers, MOST_ANSWERS],
        [this.data.reviews, MOST_REVIEWS]]) {
        if (list.length > most) {
          list.splice(0, list.length - most);
        }
      }
      if (this.storage === null) {
        return;
      }
      try {
        this.storage.setItem(STORAGE_KEY, JSON.stringify(this.data));
      } catch (error) {
        this.problem = 'Practice could not be saved (the storage is full or refused): ' +
          'it lasts for this visit only.';
      }
    }
  };

  vp.practiceStore = { STORAGE_KEY, MOST_ANSWERS, MOST_REVIEWS, isDeal };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
