'use strict';

// Practice's door: what the page carries before practice is first opened.
// The game waits from the moment practice is asked for, keys and all, while
// its scripts load; the panel shows once they have run, unless it was
// closed meanwhile; a failed load is told and tried again next time; and the
// Strategy view's marks load practice only where it was used before.

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');
const StandInElement = require('./stand_in_element');

const PAGE = path.join(__dirname, '..', '..', '..', 'web', 'page');
// What the part's scripts do as they run: they define the panel's class.
const PART = 'VideoPoker.Practice = class Practice {}; VideoPoker.partRuns += 1;';

// The door in a page of its own; `storage` holds what the page stored.
function door({ storage = {}, part = () => Promise.resolve(PART) } = {}) {
  const context = vm.createContext({
    localStorage: { getItem: (key) => (key in storage ? storage[key] : null) },
    VideoPoker: { partRuns: 0 },
  });
  // A script element runs its text as it is put in the page.
  context.document = {
    createElement: () => ({ textContent: '', remove() {} }),
    head: { append: (script) => vm.runInContext(script.textContent, context) },
  };
  for (const file of ['page_storage.js', 'practice_door.js']) {
    vm.runInContext(fs.readFileSync(path.join(PAGE, file), 'utf8'), context, { filename: file });
  }
  const vp = context.VideoPoker;
  const panel = {
    shown: false, keys: [], marked: [],
    show(shown) { this.shown = shown; },
    toggleShown() { this.shown = !this.shown; },
    onKey(event) { this.keys.push(event.key); },
    markLearnt(body, pay, level) { this.marked.push(level); },
  };
  const made = [];
  const opened = new vp.PracticeDoor({
    root: new StandInElement('aside'), button: new StandInElement('button'), loadPart: part,
    make: () => {
      made.push(panel);
      return panel;
    },
  });
  return { vp, door: opened, panel, made };
}

const settled = () => new Promise((resolve) => setImmediate(resolve));

function key(name) {
  return { key: name, stopped: false, stopPropagation() { this.stopped = true; } };
}

test('the game waits while practice loads, and the panel shows once it has', async () => {
  const { vp, door: d, panel } = door();
  assert.strictEqual(d.shown, false);
  d.toggleShown();
  assert.strictEqual(d.shown, true, 'asked for: the game is held back at once');
  assert.strictEqual(d.root.hidden, false);
  assert.strictEqual(d.button.getAttribute('aria-pressed'), 'true');
  const early = key('Enter');
  d.onKey(early);
  assert.strictEqual(early.stopped, true, 'a key while loading reaches no game');
  assert.deepStrictEqual(panel.keys, []);
  await settled();
  assert.strictEqual(vp.partRuns, 1);
  assert.strictEqual(d.panel, panel);
  assert.strictEqual(panel.shown, true);
  d.onKey(key('1'));
  assert.deepStrictEqual(panel.keys, ['1']);
  d.toggleShown();
  assert.strictEqual(d.shown, false);
  d.toggleShown();
  await settled();
  assert.strictEqual(vp.partRuns, 1, 'loaded once');
});

test('closed before it has loaded, practice stays closed', async () => {
  const { door: d, panel } = door();
  d.toggleShown();
  d.toggleShown();
  assert.strictEqual(d.shown, false);
  assert.strictEqual(d.root.hidden, true);
  await settled();
  assert.strictEqual(d.panel, panel);
  assert.strictEqual(d.shown, false);
});

test('a failed load is told, and the next opening tries again', async () => {
  const answers = [Promise.reject(new Error('practice_part.js: 404 Not Found')),
    Promise.resolve('/* no panel defined */'), Promise.resolve(PART)];
  const { door: d, panel } = door({ part: () => answers.shift() });
  for (const said of ['practice_part.js: 404 Not Found', 'practice did not load']) {
    d.toggleShown();
    await settled();
    assert.strictEqual(d.panel, null);
    assert.match(d.root.textContent, new RegExp('cannot start.*' + said));
    d.toggleShown();
  }
  d.toggleShown();
  await settled();
  assert.strictEqual(d.panel, panel);
  assert.strictEqual(panel.shown, true);
});

test('the Strategy view loads practice for its marks only where it was used', async () => {
  const strategy = { shown: true, redrawn: 0, showChosen() { this.redrawn += 1; } };
  const unused = door();
  unused.door.markLearnt({}, [1], '8', strategy);
  await settled();
  assert.deepStrictEqual([unused.made.length, unused.vp.partRuns, strategy.redrawn], [0, 0, 0]);

  const used = door({ storage: { 'videopoker.practice': '{}' } });
  used.door.markLearnt({}, [1], '8', strategy);
  used.door.markLearnt({}, [1], '8', strategy);
  await settled();
  assert.strictEqual(used.vp.partRuns, 1);
  assert.strictEqual(strategy.redrawn, 1, 'the view drawn again, its lines now marked');
  used.door.markLearnt({}, [1], '12', strategy);
  assert.deepStrictEqual(used.panel.marked, ['12']);
  assert.strictEqual(used.door.shown, false, 'loaded for the marks, not shown');
});
