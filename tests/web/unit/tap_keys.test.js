// The page's end of play by pointer: taps go to the game's own tap rule (the
// module answers; the rule itself is tested on tests/frontend/tap_cases.json
// in C++, and in the browser), the moment is the one the game hands with
// each event, and the words a screen reader is given.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const ROOT = path.join(__dirname, '..', '..', '..');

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

const NONE_HELD = [false, false, false, false, false];

// An event as the game sends it, with the moment after it.
function told(moment, event, after) {
  moment.told(Object.assign({}, event, { moment: Object.assign({ stage: 'starting', frame: 0,
    cards: [0, 0, 0, 0, 0], held: NONE_HELD, stake: 40, bet: 0 }, after) }));
}

// A module that answers taps as the game's exports do, and writes down what
// it was asked.
function fakeModule(answers) {
  const asked = [];
  const texts = [];
  const hand = (codes) => {
    texts.push(JSON.stringify(codes));
    return texts.length - 1;
  };
  return {
    asked,
    _vp_page_tap: (x, y, pending, ms) => {
      asked.push(['tap', x, y, pending, ms]);
      return hand(answers.tap);
    },
    _vp_page_go_on: (ms) => { asked.push(['goOn', ms]); return hand(answers.goOn); },
    UTF8ToString: (at) => texts[at],
  };
}

test('a tap asks the game for its keys, with the keys still pending and its time', () => {
  const module = fakeModule({ tap: [0, 77, 32], goOn: [110] });
  const taps = new vp.ModuleTaps(() => module);
  assert.deepStrictEqual(Array.from(taps.tap({ x: 200, y: 170 }, true, 1234.5)), [0, 77, 32]);
  assert.deepStrictEqual(Array.from(taps.goOn(2000)), [110]);
  assert.deepStrictEqual(module.asked, [['tap', 200, 170, 1, 1234.5], ['goOn', 2000]]);
  assert.deepStrictEqual(Array.from(new vp.ModuleTaps(() => null).tap({ x: 1, y: 1 }, false)), [],
    'no game yet');
});

// Just enough of a canvas for the pointer.
function standInCanvas() {
  return {
    listeners: {},
    addEventListener(type, listener) { this.listeners[type] = listener; },
    focus() {},
    getBoundingClientRect: () => ({ left: 0, top: 0, width: 1280, height: 700 }),
  };
}

function pointerDown(canvas, x, y, extra = {}) {
  canvas.listeners.pointerdown(Object.assign({ isPrimary: true, button: 0, clientX: x,
    clientY: y, timeStamp: 500, preventDefault() {} }, extra));
}

test('a tap on the table sends the keys the game gave, as typed keys are', () => {
  const module = fakeModule({ tap: [0, 77, 32], goOn: [] });
  const keyboard = new vp.Keyboard({ fullScreen() {}, firstInput() {}, idleKey: () => false });
  keyboard.listen();
  const moment = new vp.PlayMoment();
  told(moment, { event: 'dealt' }, { stage: 'holds' });
  const canvas = standInCanvas();
  new vp.TablePointer({ canvas, keyboard, moment, taps: new vp.ModuleTaps(() => module) });
  pointerDown(canvas, 400, 340);  // table point (200, 170)
  pointerDown(canvas, 400, 340, { isPrimary: false });
  pointerDown(canvas, 400, 340, { button: 2 });
  assert.deepStrictEqual(module.asked, [['tap', 200, 170, 0, 500]]);
  pointerDown(canvas, 400, 340, { timeStamp: 520 });
  assert.deepStrictEqual(module.asked[1], ['tap', 200, 170, 1, 520], 'the first keys pending');
  assert.strictEqual(keyboard.pending(), 6);
  assert.strictEqual(moment.awaiting, false, 'holds are chosen on');
});

test('a tap that goes on leaves the moment awaiting the game, then the next event', () => {
  const module = fakeModule({ tap: [110], goOn: [] });
  const keyboard = new vp.Keyboard({ fullScreen() {}, firstInput() {}, idleKey: () => false });
  keyboard.listen();
  const moment = new vp.PlayMoment();
  told(moment, { event: 'result', hand: 'Nothing' }, { stage: 'result' });
  const canvas = standInCanvas();
  new vp.TablePointer({ canvas, keyboard, moment, taps: new vp.ModuleTaps(() => module) });
  pointerDown(canvas, 10, 10);
  assert.strictEqual(keyboard.take(), 110);
  assert.strictEqual(moment.awaiting, true);
  told(moment, { event: 'busted', words: 'busted' }, { stage: 'busted' });
  assert.strictEqual(moment.awaiting, false);
});

test('the moment is the game\'s, with the places of its cards and the last result', () => {
  const moment = new vp.PlayMoment();
  const changes = [];
  moment.onChange((m) => changes.push(m.stage));
  const places = [[30, 120, 101], [150, 120, 101], [270, 120, 101], [390, 120, 101],
    [510, 120, 101]];
  told(moment, { event: 'started', places }, {});
  assert.strictEqual(moment.startingStake, 40);
  told(moment, { event: 'dealt' }, { stage: 'holds', cards: [1, 2, 3, 4, 5], bet: 5,
    stake: 35 });
  told(moment, { event: 'holdChanged' }, { stage: 'holds', frame: 3, cards: [1, 2, 3, 4, 5],
    held: [false, false, false, true, false], bet: 5, stake: 35 });
  assert.deepStrictEqual([moment.frame, moment.held[3], moment.bet, moment.stake],
    [3, true, 5, 35]);
  const result = { event: 'result', hand: 'Two pairs' };
  told(moment, result, { stage: 'result', stake: 45, bet: 5 });
  assert.strictEqual(moment.lastResult.hand, 'Two pairs');
  assert.deepStrictEqual(moment.places, places);
  assert.deepStrictEqual(changes, ['starting', 'holds', 'holds', 'result']);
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

test('the words for a hand, from the deal to the result, in the game\'s own words', () => {
  const moment = new vp.PlayMoment();
  const said = [];
  const dealt = [12, 22, 1, 26, 50];
  const drawn = [12, 25, 1, 14, 50];
  const steps = [
    [{ event: 'betPrompt', stake: 40 }, { stage: 'bet' }],
    [{ event: 'dealt', cards: dealt, bet: 5, stake: 35 },
      { stage: 'holds', cards: dealt, bet: 5, stake: 35 }],
    [{ event: 'frameMoved', position: 1 }, { stage: 'holds', cards: dealt, frame: 1 }],
    [{ event: 'holdChanged', position: 1, held: true },
      { stage: 'holds', cards: dealt, frame: 1, held: [false, true, false, false, false] }],
    [{ event: 'holdChanged', position: 1, held: false },
      { stage: 'holds', cards: dealt, frame: 1 }],
    [{ event: 'holdsEnded' }, { stage: 'drawing', cards: dealt }],
    [{ event: 'result', hand: 'Two pairs', category: 2, dealt, cards: drawn,
      held: [true, false, true, false, true], bet: 5, won: 10, stake: 45 },
    { stage: 'result', cards: drawn, stake: 45 }],
    [{ event: 'busted', words: 'Sorry, friend, you\'re busted!' }, { stage: 'busted' }],
    [{ event: 'ended' }, { stage: 'over' }],
  ];
  for (const [event, after] of steps) {
    told(moment, event, after);
    said.push(vp.announcement(event, moment));
  }
  assert.deepStrictEqual(said, [
    'Stake $10.00. Bet 1 to 5 quarters, or quit.',
    'Dealing. Bet 5 quarters, stake $8.75.',
    'Card 2: ten of diamonds',
    'HOLD on: ten of diamonds',
    'HOLD off: ten of diamonds',
    null,
    'Two pairs: King of hearts, King of diamonds, two of hearts, two of diamonds, ' +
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
  told(moment, dealt, { stage: 'holds', cards: dealt.cards, bet: 5, stake: 35 });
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

test('each card drawn is told with the picture that shows it, and never before', () => {
  const { region, table } = standIns();
  const moment = new vp.PlayMoment();
  const announcer = new vp.Announcer(region, table, moment);
  const said = () => region.lines.map((l) => l.textContent);
  const held = [true, false, false, true, false];
  const shown = [12, 22, 1, 26, 50];
  const step = (event, cards) => {
    told(moment, event, { stage: 'drawing', cards: cards.slice(), held, bet: 5, stake: 35 });
    announcer.tell(event);
  };
  step({ event: 'holdsEnded' }, shown);
  const before = said().length;
  const label = table.label;
  shown[1] = 27;
  step({ event: 'cardDrawn', position: 1, card: 27 }, shown);
  assert.strictEqual(said().length, before, 'not told before its picture');
  assert.strictEqual(table.label, label);
  announcer.frameShown();
  assert.deepStrictEqual(said().slice(before), ['Card 2: two of clubs.']);
  assert.match(table.label, /your cards King of hearts, two of clubs, two of hearts/);
  // Two drawn between pictures are told with the next; a third the result
  // comes before a picture shows is told ahead of the result.
  shown[2] = 28;
  step({ event: 'cardDrawn', position: 2, card: 28 }, shown);
  shown[4] = 29;
  step({ event: 'cardDrawn', position: 4, card: 29 }, shown);
  announcer.frameShown();
  announcer.frameShown();
  assert.deepStrictEqual(said().slice(before + 1),
    ['Card 3: three of clubs.', 'Card 5: four of clubs.']);
  step({ event: 'cardDrawn', position: 4, card: 30 }, shown);
  const result = { event: 'result', hand: 'Nothing', cards: shown, won: 0, stake: 35 };
  told(moment, result, { stage: 'result', cards: shown, held, bet: 5, stake: 35 });
  announcer.tell(result);
  assert.deepStrictEqual(said().slice(before + 3, before + 4), ['Card 5: five of clubs.']);
  assert.match(said()[before + 4], /^Nothing: /);
});

test('the table is named for what it shows', () => {
  const moment = new vp.PlayMoment();
  told(moment, { event: 'holdChanged' }, { stage: 'holds', cards: [12, 22, 1, 26, 50],
    held: [true, false, false, false, false], bet: 5, stake: 35 });
  assert.strictEqual(vp.describeTable(moment), 'The video poker table: your cards King of ' +
    'hearts, ten of diamonds, two of hearts, Ace of clubs, Queen of spades; held: King of ' +
    'hearts; bet 5 quarters, stake $8.75');
  told(moment, { event: 'holdsEnded' }, { stage: 'drawing', cards: [12, 22, 1, 26, 50],
    held: [true, false, false, false, false], bet: 5, stake: 35 });
  assert.strictEqual(vp.describeTable(moment), 'The video poker table: your cards King of ' +
    'hearts, ten of diamonds, two of hearts, Ace of clubs, Queen of spades; held: King of ' +
    'hearts; drawing new cards for the others');
});
