// Practice's door, all of it the page carries before its first table: the
// Practice button in the title bar, F8, the game held back while practice is
// shown, and the Strategy view's marks of learnt lines. Practice itself (its
// scripts and its style, the page part practice_part) is loaded the first
// time it is opened, or when the Strategy view has a record of practice to
// mark its lines by.
(function (vp) {
  'use strict';

  // The trainer's latest hands, oldest first; none without a trainer.
  function trainerHands(trainer) {
    if (!trainer || !trainer.stats) {
      return [];
    }
    const stats = trainer.stats;
    const hands = typeof stats.hands === 'function' ? stats.hands() : stats.data.history;
    return Array.isArray(hands) ? hands : [];
  }

  // Where practice keeps its record (practice_store.js).
  vp.practiceStorageKey = 'videopoker.practice';

  // Runs a script's text as the page's own scripts run.
  function run(text) {
    const script = document.createElement('script');
    script.textContent = text;
    document.head.append(script);
    script.remove();
    if (typeof vp.Practice !== 'function') {
      throw new Error('practice did not load');
    }
  }

  vp.PracticeDoor = class PracticeDoor {
    // parts: { root, button, loadPart () => a promise of practice's scripts,
    //          make () => the Practice, once they have run }
    constructor(parts) {
      Object.assign(this, parts);
      this.panel = null;     // the Practice, once loaded
      this.opening = null;   // the promise of it
      this.wanted = false;   // shown as soon as it is loaded
    }

    // Shown, or asked for and loading: either way the game waits.
    get shown() {
      return this.panel !== null ? this.panel.shown : this.wanted;
    }

    open() {
      if (this.opening === null) {
        this.opening = this.loadPart().then((text) => {
          run(text);
          this.panel = this.make();
          return this.panel;
        });
        this.opening.catch(() => {
          this.opening = null;
        });
      }
      return this.opening;
    }

    toggleShown() {
      if (this.panel !== null) {
        this.panel.toggleShown();
        return;
      }
      this.wanted = !this.wanted;
      this.root.hidden = !this.wanted;
      this.button.setAttribute('aria-pressed', this.wanted ? 'true' : 'false');
      if (!this.wanted) {
        return;
      }
      this.root.textContent = 'Loading practice\u2026';
      this.open().then((panel) => {
        if (this.wanted) {
          panel.show(true);
        }
      }, (error) => {
        this.root.textContent = 'Practice cannot start in this browser: ' +
          String(error && error.message ? error.message : error);
      });
    }

    onKey(event) {
      if (this.panel !== null) {
        this.panel.onKey(event);
      } else if (!(vp.togglesFullScreen && vp.togglesFullScreen(event))) {
        event.stopPropagation();  // loading: the game still waits
      }
    }

    // The Strategy view's rows marked learnt; practice is loaded for it only
    // where it has been used here before.
    markLearnt(body, pay, level, strategy) {
      if (this.panel !== null) {
        this.panel.markLearnt(body, pay, level);
      } else if (this.opening === null && this.hasRecord()) {
        this.open().then(() => {
          if (strategy.shown) {
            strategy.showChosen();
          }
        }, () => {});
      }
    }

    hasRecord() {
      const storage = vp.pageStorage();
      try {
        return storage !== null && storage.getItem(vp.practiceStorageKey) !== null;
      } catch (error) {
        return false;
      }
    }
  };

  // Practice beside the table, its button in the title bar, F8 its key; at
  // the level chosen (choice, a ChartChoice), a typed table's levels made by
  // the Strategy view. loadModule: () => a promise of the chart module's
  // { script, wasm }.
  vp.installPractice = function installPractice(runner, loadModule, trainer, strategy, choice,
    loadPart = () => vp.moduleScript('practice_part')) {
    const layout = document.getElementById('layout');
    const bar = document.querySelector('header.bar');
    if (layout === null || bar === null || typeof loadModule !== 'function' || !choice) {
      return null;
    }
    const root = vp.coachMarkup.element('aside', { id: 'practice', 'aria-label': 'Practice',
      hidden: '' });
    layout.append(root);
    const button = vp.coachMarkup.element('button', { type: 'button', id: 'practice-button',
      'aria-controls': 'practice', 'aria-pressed': 'false',
      title: 'Practise holds without playing (F8)' }, ['Practice',
      vp.coachMarkup.element('span', { class: 'practice-key', text: ' (F8)' })]);
    bar.insertBefore(button, document.getElementById('full-screen'));
    // Practice stands on the charts the page carries and their choice, which
    // come with the page's later scripts.
    let chosen = null;
    const withCharts = () => Promise.all([choice.ready(), loadPart()]).then(([ready, text]) => {
      if (ready === null) {
        throw new Error('this page carries no charts');
      }
      chosen = ready;
      return text;
    });
    const view = () => (strategy ? strategy.bring() : Promise.reject(new Error('no Strategy view')));
    const door = new vp.PracticeDoor({
      root, button, loadPart: withCharts,
      make: () => new vp.Practice({
        root, button, module: new vp.PracticeModule(loadModule),
        store: new vp.PracticeStore(vp.pageStorage()),
        picker: new vp.PracticePicker(Math.random), tables: vp.chartTables, choice: chosen,
        ladder: (pay) => view().then((shown) => shown.typedLadder(pay)),
        history: () => trainerHands(trainer),
        changed: () => {
          if (strategy && strategy.view !== null && strategy.view.shown) {
            strategy.view.showChosen();
          }
        },
      }),
    });
    button.addEventListener('click', (event) => {
      event.currentTarget.blur();
      door.toggleShown();
    });
    // Taps and buttons give the game keys through the keyboard's gates: held
    // back (and dropped) while practice is shown.
    runner.keyboard.addGate(() => !door.shown);
    window.addEventListener('keydown', (event) => {
      const toggleKey = event.key === 'F8' && !event.ctrlKey && !event.altKey && !event.metaKey;
      const onButton = event.target === button && (event.key === 'Enter' || event.key === ' ');
      if (toggleKey || onButton) {
        event.preventDefault();
        event.stopPropagation();
        if (!event.repeat) {
          door.toggleShown();
        }
      } else if (door.shown) {
        door.onKey(event);
      }
    }, { capture: true });
    if (strategy) {
      strategy.withView((shown) => {
        shown.markLines((body, pay, level) => door.markLearnt(body, pay, level, shown));
        if (shown.shown) {
          shown.showChosen();
        }
      });
    }
    return door;
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
