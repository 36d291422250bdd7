'use strict';

// Practice's logic without a browser: the stored record checked field by
// field, the spacing of deals answered wrong, the choice of deals on a fixed
// random source, and the lines learnt.

const test = require('node:test');
const assert = require('node:assert');

const KEY = 'videopoker.practice';

const load = require('./load_shell').page;

const vp = load(['page_storage.js', 'practice_door.js', 'practice_store.js', 'practice_review.js', 'practice_picker.js',
  'practice_progress.js']);
const plain = (value) => JSON.parse(JSON.stringify(value));

const MemoryStorage = require('./memory_storage');

// A random source that gives these numbers in turn, again from the first.
function fixed(numbers) {
  let i = 0;
  return () => numbers[i++ % numbers.length];
}

// A seeded generator (mulberry32), for draws many times over.
function seeded(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const CHART = '1,2,3,4,6,9,25,50,250 full';
const DEAL = ['JH', 'JS', '3D', '7C', '9H'];

test('a record kept is read back as it was', () => {
  const storage = new MemoryStorage();
  const store = new vp.PracticeStore(storage);
  store.update((d) => {
    d.count = 1;
    d.answers.push({ n: 1, chart: CHART, line: 5, right: false, cost: 0.25 });
    d.reviews.push({ cards: DEAL, chart: CHART, line: 5, due: 2, shown: 0, rights: 0 });
  });
  const again = new vp.PracticeStore(storage);
  assert.strictEqual(again.problem, null);
  assert.deepStrictEqual(plain(again.data), plain(store.data));
});

test('broken entries are dropped one by one with a word, the rest kept', () => {
  const good = { n: 1, chart: CHART, line: 5, right: true, cost: 0 };
  const broken = [
    { n: 0, chart: CHART, line: 5, right: true, cost: 0 },
    { n: 2, chart: '', line: 5, right: true, cost: 0 },
    { n: 2, chart: CHART, line: 0, right: true, cost: 0 },
    { n: 2, chart: CHART, line: 5, right: 'yes', cost: 0 },
    { n: 2, chart: CHART, line: 5, right: true, cost: -1 },
    { n: 2, chart: CHART, line: 5, right: true, cost: 'NaN' },
    null, 7,
  ];
  const review = { cards: DEAL, chart: CHART, line: 5, due: 2, shown: 0, rights: 0 };
  const badReviews = [
    Object.assign({}, review, { cards: ['JH', 'JH', '3D', '7C', '9H'] }),
    Object.assign({}, review, { cards: ['JH', 'XS', '3D', '7C', '9H'] }),
    Object.assign({}, review, { cards: DEAL.slice(0, 4) }),
    Object.assign({}, review, { rights: 2 }),
    Object.assign({}, review, { due: -1 }),
  ];
  const storage = new MemoryStorage({ [KEY]: JSON.stringify({ version: 1, count: 3,
    answers: [good, ...broken], reviews: [review, ...badReviews] }) });
  const store = new vp.PracticeStore(storage);
  assert.deepStrictEqual(plain(store.data.answers), [good]);
  assert.deepStrictEqual(plain(store.data.reviews), [review]);
  assert.strictEqual(store.data.count, 3);
  assert.match(store.problem, /^13 stored practice entries were broken/);
});

test('a record that cannot be read at all starts again, with a word', () => {
  const cases = ['{not json', 'null', '[]', '{"version":2,"count":0}', '{"version":1}',
    '{"version":1,"count":-1}'];
  for (const text of cases) {
    const store = new vp.PracticeStore(new MemoryStorage({ [KEY]: text }));
    assert.strictEqual(store.data.count, 0, text);
    assert.deepStrictEqual(plain(store.data.answers), [], text);
    assert.match(store.problem, /could not be read/, text);
  }
});

test('a storage missing, refusing or full keeps practice for the visit', () => {
  const refusing = { getItem() { throw new Error('denied'); }, setItem() { throw new Error('denied'); } };
  const full = new MemoryStorage();
  full.setItem = () => { throw new Error('quota'); };
  for (const [storage, word] of [[null, /no storage/], [refusing, /refused/], [full, /full/]]) {
    const store = new vp.PracticeStore(storage);
    store.update((d) => { d.count += 1; });
    assert.strictEqual(store.data.count, 1);
    assert.match(store.problem, word);
  }
});

test('the record keeps the latest answers and deals to come back, up to its bounds', () => {
  const storage = new MemoryStorage();
  const store = new vp.PracticeStore(storage);
  const { MOST_ANSWERS, MOST_REVIEWS } = vp.practiceStore;
  store.update((d) => {
    for (let n = 1; n <= MOST_ANSWERS + 3; n += 1) {
      d.answers.push({ n, chart: CHART, line: 1, right: true, cost: 0 });
    }
    for (let due = 1; due <= MOST_REVIEWS + 3; due += 1) {
      d.reviews.push({ cards: DEAL, chart: CHART, line: 1, due, shown: 0, rights: 0 });
    }
  });
  const read = new vp.PracticeStore(storage).data;
  assert.strictEqual(read.answers.length, MOST_ANSWERS);
  assert.strictEqual(read.answers[0].n, 4);
  assert.strictEqual(read.reviews.length, MOST_REVIEWS);
  assert.strictEqual(read.reviews[0].due, 4);
});

test('two tabs add to one record', () => {
  const storage = new MemoryStorage();
  const first = new vp.PracticeStore(storage);
  const second = new vp.PracticeStore(storage);
  first.update((d) => { d.count += 1; d.answers.push({ n: d.count, chart: CHART, line: 1, right: true, cost: 0 }); });
  second.update((d) => { d.count += 1; d.answers.push({ n: d.count, chart: CHART, line: 2, right: true, cost: 0 }); });
  const read = new vp.PracticeStore(storage).data;
  assert.strictEqual(read.count, 2);
  assert.deepStrictEqual(plain(read.answers.map((a) => a.line)), [1, 2]);
});

// Plays deals 1..: the deal answered wrong at deal 1, then whatever `rightAt`
// says for each of its showings. Returns the deal numbers it was shown at.
function showings(answers, deals = 40) {
  const reviews = [];
  const deal = { cards: DEAL, chart: CHART, line: 9 };
  vp.practiceReview.answered(reviews, deal, false, 1);
  const shown = [];
  for (let n = 2; n <= deals; n += 1) {
    const due = vp.practiceReview.due(reviews, n);
    if (due !== null) {
      const right = answers[shown.length];
      shown.push(n);
      vp.practiceReview.answered(reviews, deal, right, n);
    }
  }
  return { shown, left: reviews.length };
}

test('a deal answered wrong comes back after 1, 3 and 10 deals until right twice in a row', () => {
  const cases = [
    { answers: [true, true], shown: [2, 5], left: 0 },
    { answers: [false, true, true], shown: [2, 5, 15], left: 0 },
    { answers: [true, false, true, true], shown: [2, 5, 15, 25], left: 0 },
    { answers: [false, false, false, false], shown: [2, 5, 15, 25, 35], left: 1 },
  ];
  for (const c of cases) {
    const padded = c.answers.concat(Array(10).fill(false));
    const got = showings(padded);
    assert.deepStrictEqual(got.shown, c.shown, JSON.stringify(c.answers));
    assert.strictEqual(got.left, c.left, JSON.stringify(c.answers));
  }
});

test('a deal answered right at once never comes back; the same cards in another order are one deal', () => {
  const reviews = [];
  vp.practiceReview.answered(reviews, { cards: DEAL, chart: CHART, line: 9 }, true, 1);
  assert.strictEqual(reviews.length, 0);
  vp.practiceReview.answered(reviews, { cards: DEAL, chart: CHART, line: 9 }, false, 2);
  vp.practiceReview.answered(reviews, { cards: DEAL.slice().reverse(), chart: CHART, line: 9 },
    false, 3);
  assert.strictEqual(reviews.length, 1);
  vp.practiceReview.answered(reviews, { cards: DEAL, chart: 'other full', line: 9 }, false, 3);
  assert.strictEqual(reviews.length, 2);
});

test('the review due longest is shown first, and none before its time', () => {
  const reviews = [
    { cards: DEAL, chart: CHART, line: 1, due: 9, shown: 1, rights: 0 },
    { cards: ['AH', 'KH', 'QH', 'JH', '2C'], chart: CHART, line: 2, due: 7, shown: 0, rights: 0 },
  ];
  assert.strictEqual(vp.practiceReview.due(reviews, 6), null);
  assert.strictEqual(vp.practiceReview.due(reviews, 8).line, 2);
  assert.strictEqual(vp.practiceReview.due(reviews, 10).line, 2);
});

function historyHand(dealt, cost) {
  return { hand: 1, dealt, held: [], best: [], heldValue: 0.5 - cost, bestValue: 0.5, bet: 1,
    cost, result: 'Nothing', won: 0 };
}

test('deals from a history with planted mistakes favour the costliest', () => {
  const costly = ['AH', 'KH', 'QH', 'JH', '2C'];
  const cheap = ['2H', '2D', '7C', '9S', 'KD'];
  const history = [historyHand(costly, 0.9), historyHand(cheap, 0.1),
    historyHand(['3H', '4D', '8C', 'TS', 'QD'], 0), { dealt: 'garbage' }, null];
  const picker = new vp.PracticePicker(seeded(7));
  const counts = { costly: 0, cheap: 0, other: 0 };
  const draws = 4000;
  for (let i = 0; i < draws; i += 1) {
    const deal = picker.next({ review: null, history, hard: [] });
    const sorted = deal.cards.slice().sort().join(' ');
    if (deal.source !== 'mistake') {
      counts.other += 1;
    } else if (sorted === costly.slice().sort().join(' ')) {
      counts.costly += 1;
    } else {
      assert.strictEqual(sorted, cheap.slice().sort().join(' '));
      counts.cheap += 1;
    }
  }
  // 40 % of draws are the mistakes', shared 9 : 1 by cost (tolerance 4 points).
  const mistakes = counts.costly + counts.cheap;
  assert.ok(Math.abs(mistakes / draws - 0.4) < 0.04, JSON.stringify(counts));
  assert.ok(Math.abs(counts.costly / mistakes - 0.9) < 0.04, JSON.stringify(counts));
});

test('each source is taken by the fixed random numbers, a due review before any', () => {
  const history = [historyHand(['AH', 'KH', 'QH', 'JH', '2C'], 0.5)];
  const hard = [{ cards: ['7H', '8H', 'TH', '2D', 'AC'], pick: 1, line: 13 }];
  const review = { cards: DEAL, chart: CHART, line: 9, due: 1, shown: 0, rights: 0 };
  const cases = [[0.1, 'mistake'], [0.5, 'hard'], [0.9, 'random']];
  for (const [number, source] of cases) {
    const picker = new vp.PracticePicker(fixed([number, 0.3, 0.6, 0.2, 0.8]));
    assert.strictEqual(picker.next({ review: null, history, hard }).source, source);
    assert.strictEqual(picker.next({ review, history, hard }).source, 'review');
  }
  // Without mistakes or hard deals their share goes to chance.
  const picker = new vp.PracticePicker(fixed([0.1]));
  assert.strictEqual(picker.next({ review: null, history: [], hard: [] }).source, 'random');
});

test('hard deals are drawn as likely as their picks', () => {
  const hard = [{ cards: ['7H', '8H', 'TH', '2D', 'AC'], pick: 3, line: 13 },
    { cards: ['JH', 'QH', '2D', '3D', 'AC'], pick: 1, line: 12 }];
  const picker = new vp.PracticePicker(seeded(9));
  const lines = { 12: 0, 13: 0 };
  let drawn = 0;
  for (let i = 0; i < 4000; i += 1) {
    const deal = picker.next({ review: null, history: [], hard });
    if (deal.source === 'hard') {
      lines[deal.line] += 1;
      drawn += 1;
    }
  }
  // 3 : 1 (tolerance 4 points); 80 % of draws with no mistakes to give.
  assert.ok(Math.abs(lines[13] / drawn - 0.75) < 0.04, JSON.stringify(lines));
  assert.ok(Math.abs(drawn / 4000 - 0.8) < 0.04, String(drawn));
});

test('a hard deal keeps its ranks and the shape of its suits; a random deal is five cards', () => {
  const picker = new vp.PracticePicker(seeded(3));
  const hard = [{ cards: ['7H', '8H', 'TH', '2D', 'AC'], pick: 1, line: 13 }];
  for (let i = 0; i < 50; i += 1) {
    const deal = picker.next({ review: null, history: [], hard });
    assert.strictEqual(new Set(deal.cards).size, 5);
    if (deal.source === 'hard') {
      assert.deepStrictEqual(deal.cards.map((c) => c[0]).sort(), ['2', '7', '8', 'A', 'T']);
      const suits = new Map();
      deal.cards.forEach((c) => suits.set(c[1], (suits.get(c[1]) || 0) + 1));
      assert.deepStrictEqual([...suits.values()].sort(), [1, 1, 3]);
      assert.strictEqual(deal.line, 13);
    }
  }
});

test('a line is learnt after ten right in a row, a level when every line is', () => {
  const lines = [{ line: 1, pattern: 'high pair' }, { line: 2, pattern: 'low pair' }];
  const answers = [];
  let n = 0;
  const add = (line, right, cost = 0) => answers.push({ n: ++n, chart: CHART, line, right, cost });
  add(1, false, 0.4);
  for (let i = 0; i < 9; i += 1) add(1, true);
  let progress = vp.practiceProgress(CHART, lines, answers);
  assert.strictEqual(progress.lines[0].streak, 9);
  assert.strictEqual(progress.lines[0].learnt, false);
  add(1, true);
  add(2, true);
  answers.push({ n: ++n, chart: 'other full', line: 1, right: false, cost: 1 });
  progress = vp.practiceProgress(CHART, lines, answers);
  assert.strictEqual(progress.lines[0].learnt, true);
  assert.strictEqual(progress.learnt, false);
  assert.deepStrictEqual([...vp.practiceLearntLines(CHART, answers)], [1]);
  const first = progress.lines[0];
  assert.strictEqual(first.answered, 11);
  assert.ok(Math.abs(first.accuracy - 10 / 11) < 1e-12);
  assert.ok(Math.abs(first.costPer100 - (0.4 / 11) * 100) < 1e-9);
  assert.strictEqual(first.recentAccuracy, 1);
  assert.strictEqual(first.series.length, 11);
  assert.strictEqual(first.series[0].accuracy, 0);
  for (let i = 0; i < 9; i += 1) add(2, true);
  progress = vp.practiceProgress(CHART, lines, answers);
  assert.strictEqual(progress.learnt, true);
  add(1, false);
  assert.deepStrictEqual([...vp.practiceLearntLines(CHART, answers)], [2]);
});
