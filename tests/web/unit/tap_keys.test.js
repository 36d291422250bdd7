// The page's tap rule on the cases the desktop's is tested on
// (tests/frontend/tap_cases.json), and the moment, the controls' keys and
// the words a screen reader is given, on small stand-ins.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const ROOT = path.join(__dirname, '..', '..', '..');
const CASES = JSON.parse(fs.readFileSync(path.join(ROOT, 'tests', 'frontend', 'tap_cases.json'),
  'utf8'));

function load(files) {
  const context = vm.createContext({});
  for (const file of files) {
    vm.runInContext(fs.readFileSync(path.join(ROOT, 'web', file), 'utf8'), context,
      { filename: file });
  }
  return context.VideoPoker;
}

const vp = load(['shell/view_geometry.js', 'shell/key_codes.js', 'shell/keyboard.js',
  'page/tap_keys.js', 'page/play_moment.js', 'page/announcer.js', 'page/pointer.js']);

const onCard = (card) => ({ x: 80 + 120 * card, y: 170 });

function dealtMoment(frame = 0) {
  const moment = new vp.PlayMoment();
  moment.dealt({ cards: [12, 22, 1, 26, 50], bet: 5, stake: 35 });
  if (frame !== 0) moment.frameMoved({ position: frame });
  return moment;
}

test('the card under each spot of the table', () => {
  for (const { x, y, card } of CASES.spots) {
    assert.strictEqual(vp.cardAt(x, y), card, JSON.stringify({ x, y }));
  }
});

test('the keys that hold a card go the shorter way round, then space', () => {
  assert.strictEqual(CASES.holds.length, 25);
  for (const { frame, card, keys } of CASES.holds) {
    assert.deepStrictEqual(Array.from(vp.keysToHold(frame, card)), keys,
      JSON.stringify({ frame, card }));
  }
});

test('quick taps start where the keys sent before leave the frame', () => {
  for (const { frame, cards, keys } of CASES.quickTaps) {
    const moment = dealtMoment(frame);
    const planner = new vp.TapPlanner();
    const sent = [];
    cards.forEach((card, i) => sent.push(...planner.tap(moment, onCard(card), i > 0)));
    assert.deepStrictEqual(sent, keys, JSON.stringify({ frame, cards }));
  }
});

test('with no key pending a tap starts from the frame the table last showed', () => {
  const moment = dealtMoment(0);
  const planner = new vp.TapPlanner();
  assert.deepStrictEqual(Array.from(planner.tap(moment, onCard(1), false)), [0, 77, 32]);
  moment.frameMoved({ position: 1 });
  moment.frameMoved({ position: 2 });  // an arrow typed on the keyboard
  assert.deepStrictEqual(Array.from(planner.tap(moment, onCard(1), false)), [0, 75, 32]);
});

test('each moment takes only the taps it accepts', () => {
  const planner = new vp.TapPlanner();
  const moment = new vp.PlayMoment();
  assert.deepStrictEqual(Array.from(planner.tap(moment, onCard(0), false)), [], 'starting');
  moment.betPrompt({ stake: 40 });
  assert.deepStrictEqual(Array.from(planner.tap(moment, onCard(0), false)), [], 'bet prompt');
  moment.dealt({ cards: [0, 1, 2, 3, 4], bet: 1, stake: 39 });
  assert.deepStrictEqual(Array.from(planner.tap(moment, { x: 5, y: 5 }, false)), [], 'off cards');
  moment.result({ hand: 'Nothing', cards: [0, 1, 2, 3, 4], held: [false, false, false, false,
    false], bet: 1, won: 0, stake: 39 });
  assert.deepStrictEqual(Array.from(planner.tap(moment, { x: 5, y: 5 }, false)), [vp.GO_ON_KEY]);
  moment.busted();
  assert.deepStrictEqual(Array.from(planner.tap(moment, onCard(3), false)), [vp.GO_ON_KEY]);
  moment.ended();
  assert.deepStrictEqual(Array.from(planner.tap(moment, onCard(3), false)), [], 'over');
});

test('once Enter is read, card taps wait for the next hand', () => {
  const moment = new vp.PlayMoment();
  const planner = new vp.TapPlanner();
  moment.betPrompt({ stake: 40 });
  planner.keyRead(53, moment);
  moment.dealt({ cards: [0, 1, 2, 3, 4], bet: 5, stake: 35 });
  planner.keyRead(0, moment);
  planner.keyRead(13, moment);  // a scan code after the 0 draws nothing
  assert.strictEqual(planner.drawing, false);
  assert.notDeepStrictEqual(Array.from(planner.tap(moment, onCard(1), false)), []);
  planner.keyRead(13, moment);
  assert.strictEqual(planner.drawing, true);
  assert.deepStrictEqual(Array.from(planner.tap(moment, onCard(1), false)), [], 'drawing');
  moment.result({ hand: 'Nothing', cards: [0, 1, 2, 3, 4], held: [false, false, false, false,
    false], bet: 5, won: 0, stake: 35 });
  assert.deepStrictEqual(Array.from(planner.tap(moment, { x: 5, y: 5 }, false)), [vp.GO_ON_KEY]);
  planner.keyRead(vp.GO_ON_KEY, moment);
  moment.betPrompt({ stake: 35 });
  planner.keyRead(49, moment);
  moment.dealt({ cards: [5, 6, 7, 8, 9], bet: 1, stake: 34 });
  assert.strictEqual(planner.drawing, false);
  assert.deepStrictEqual(Array.from(planner.tap(moment, onCard(0), false)), [32]);
});

test('the go-on key is one the betting prompt ignores and no hold key', () => {
  assert.ok(![32, 13, 27].includes(vp.GO_ON_KEY) && !(vp.GO_ON_KEY >= 49 && vp.GO_ON_KEY <= 53));
});

test('a point of the canvas as a point of the table, none outside it', () => {
  const rect = { left: 10, top: 20, width: 1280, height: 960 };
  assert.deepStrictEqual({ ...vp.tablePoint(rect, 10, 20) }, { x: 0, y: 0 });
  assert.deepStrictEqual({ ...vp.tablePoint(rect, 1289.9, 979.9) }, { x: 639, y: 349 });
  assert.deepStrictEqual({ ...vp.tablePoint(rect, 10 + 160, 20 + 480) }, { x: 80, y: 175 });
  for (const [x, y] of [[9, 100], [1290, 100], [100, 19], [100, 980]]) {
    assert.strictEqual(vp.tablePoint(rect, x, y), null, JSON.stringify([x, y]));
  }
  assert.strictEqual(vp.tablePoint({ left: 0, top: 0, width: 0, height: 0 }, 0, 0), null);
});

test('cards are named rank then suit', () => {
  const names = [0, 9, 25, 38, 51, 14].map(vp.cardName);
  assert.deepStrictEqual(names, ['Ace of hearts', 'ten of hearts', 'King of diamonds',
    'King of clubs', 'King of spades', 'two of diamonds']);
});

test('money in dollars and cents, below nothing too', () => {
  assert.deepStrictEqual([40, 1, 0, -2, 1000].map(vp.money),
    ['$10.00', '$0.25', '$0.00', 'minus $0.50', '$250.00']);
});

test('the words for a hand, from the deal to the result', () => {
  const moment = new vp.PlayMoment();
  const said = [];
  const events = [
    { event: 'betPrompt', stake: 40 },
    { event: 'dealt', cards: [12, 22, 1, 26, 50], bet: 5, stake: 35 },
    { event: 'frameMoved', position: 1 },
    { event: 'holdChanged', position: 1, held: true },
    { event: 'holdChanged', position: 1, held: false },
    { event: 'result', hand: 'Two pair', category: 2, cards: [12, 25, 1, 14, 50],
      held: [true, false, true, false, true], bet: 5, won: 10, stake: 45 },
    { event: 'busted', words: 'Sorry, friend, you\'re busted!' },
    { event: 'ended' },
  ];
  for (const event of events) {
    moment[event.event](event);
    said.push(vp.announcement(event, moment));
  }
  assert.deepStrictEqual(said, [
    'Stake $10.00. Bet 1 to 5 quarters, or quit.',
    'Dealing. Bet 5 quarters, stake $8.75.',
    'Card 2: ten of diamonds',
    'HOLD on: ten of diamonds',
    'HOLD off: ten of diamonds',
    'Two pair: King of hearts, King of diamonds, two of hearts, two of diamonds, ' +
      'Queen of spades. Paid 10 quarters; stake $11.25. Next hand: tap the table or press a key.',
    'Sorry, friend, you\'re busted! Tap the table or press a key.',
    'Game over. New game starts again with $10.00.',
  ]);
});

// A live region and a table element, as far as the announcer uses them.
function standIns() {
  const region = { lines: [], ownerDocument: { createElement: () => ({ textContent: '' }) },
    appendChild(line) { this.lines.push(line); },
    get childElementCount() { return this.lines.length; },
    get firstElementChild() { return this.lines[0]; },
    removeChild(line) { this.lines.splice(this.lines.indexOf(line), 1); } };
  const table = { label: '', setAttribute(name, value) { this.label = value; } };
  return { region, table };
}

test('each card is told as it turns up, and the holds once all show', () => {
  const { region, table } = standIns();
  const moment = new vp.PlayMoment();
  const announcer = new vp.Announcer(region, table, moment);
  const said = () => region.lines.map((l) => l.textContent);
  const dealt = { event: 'dealt', cards: [12, 22, 1, 26, 50], bet: 5, stake: 35 };
  moment.dealt(dealt);
  announcer.tell(dealt);
  assert.deepStrictEqual(said(), ['Dealing. Bet 5 quarters, stake $8.75.']);
  assert.doesNotMatch(table.label, /King/);
  announcer.frameShown();
  announcer.frameShown();
  assert.deepStrictEqual(said().slice(1), ['Card 1: King of hearts.', 'Card 2: ten of diamonds.']);
  assert.match(table.label, /shown King of hearts, ten of diamonds$/);
  // The game asks for a key sooner than pictures came: the rest told at once.
  announcer.gameAsks();
  assert.deepStrictEqual(said().slice(-4), ['Card 3: two of hearts.', 'Card 4: Ace of clubs.',
    'Card 5: Queen of spades.', 'Choose the cards to hold, then draw.']);
  assert.match(table.label, /your cards King of hearts, ten of diamonds, two of hearts/);
  // Once shown, pictures and asks tell nothing more.
  const count = said().length;
  announcer.frameShown();
  announcer.gameAsks();
  assert.strictEqual(said().length, count);
});

test('a new game forgets the last bet, which the space bar no longer repeats', () => {
  const moment = dealtMoment(0);
  assert.strictEqual(moment.bet, 5);
  moment.started();
  assert.deepStrictEqual([moment.stage, moment.bet, moment.stake], ['starting', 0, 40]);
});

test('the table is named for what it shows', () => {
  const moment = dealtMoment(0);
  moment.holdChanged({ position: 0, held: true });
  assert.strictEqual(vp.describeTable(moment), 'The video poker table: your cards King of ' +
    'hearts, ten of diamonds, two of hearts, Ace of clubs, Queen of spades; held: King of ' +
    'hearts; bet 5 quarters, stake $8.75');
});
