// The Strategy view's button, its key (F4) and its place beside the table.
// The view itself, with the charts it shows, comes with the page's later
// scripts (strategy_parts), asked for the first time the view is shown, so
// that the first table waits for none of it.
(function (vp) {
  'use strict';

  const STORAGE_KEY = 'videopoker.strategy.shown';
  const element = (...args) => vp.coachMarkup.element(...args);

  // Whether the view was shown at the end of the last visit.
  vp.strategyShown = {
    stored: () => vp.keptShown.stored(vp.pageStorage(), STORAGE_KEY),
    store: (shown) => vp.keptShown.store(vp.pageStorage(), STORAGE_KEY, shown),
  };

  // The view's place and button, standing before the view has come: the
  // first toggle (or a view left shown) brings the view, and each toggle
  // after it goes to the view.
  vp.StrategyPlace = class StrategyPlace {
    // parts: { root, button, pocket, loadParts (resolves once
    //          vp.StrategyView and vp.chartTables stand), loadChartModule,
    //          choice (a LaterChartChoice), status (where a failed load is said) }
    constructor(parts) {
      Object.assign(this, parts);
      this.view = null;
      this.coming = null;
      this.dealtHand = null;  // { module, cards } of a hand waiting for its holds
      this.viewListeners = [];  // called with the view once it is made
      if (vp.strategyShown.stored()) {
        this.bring();
      }
    }

    // Resolves to the view, once it has come.
    bring() {
      if (this.coming === null) {
        this.coming = Promise.all([this.loadParts(), this.choice.ready()]).then(([, choice]) => {
          if (this.view === null && choice !== null) {
            this.view = new vp.StrategyView({ root: this.root, button: this.button,
              pocket: this.pocket, tables: vp.chartTables,
              maker: new vp.ChartMaker(this.loadChartModule), choice });
            if (this.dealtHand !== null) {
              this.view.dealt(this.dealtHand.module, this.dealtHand.cards);
            }
            this.viewListeners.forEach((listener) => listener(this.view));
          }
          return this.view;
        });
        this.coming.catch((error) => {
          this.coming = null;  // asked again by the next toggle
          this.status.textContent = 'The strategy chart could not be loaded: ' + error.message;
        });
      }
      return this.coming;
    }

    // Another part's work on the view (practice's marks), once it is made.
    withView(listener) {
      if (this.view !== null) {
        listener(this.view);
      } else {
        this.viewListeners.push(listener);
      }
    }

    toggle() {
      if (this.view !== null) {
        this.view.toggle();
      } else {
        this.bring().then((view) => view && view.toggle(), () => {});
      }
    }

    // The game dealt a hand and waits for its holds (module, card values).
    dealt(module, cards) {
      this.dealtHand = { module, cards };
      if (this.view !== null) {
        this.view.dealt(module, cards);
      }
    }

    handEnded() {
      this.dealtHand = null;
      if (this.view !== null) {
        this.view.handEnded();
      }
    }

    get deals() {
      return this.view === null ? 0 : this.view.deals;
    }
  };

  // Puts the Strategy view's place beside the table, its button in the title
  // bar and its pocket card at the end of the page, where only print shows it.
  vp.installStrategyView = function installStrategyView(loadParts, loadChartModule, runner,
    choice) {
    const layout = document.getElementById('layout');
    const bar = document.querySelector('header.bar');
    if (layout === null || bar === null || choice === null) {
      return null;
    }
    const root = element('aside', { id: 'strategy', 'aria-label': 'Strategy chart', hidden: '' });
    layout.append(root);
    const pocket = element('section', { class: 'strategy-pocket', 'data-field': 'pocket',
      'aria-label': 'The chart as a pocket card, for printing' });
    document.body.append(pocket);
    const button = element('button', {
      type: 'button', id: 'strategy-button', 'aria-controls': 'strategy', 'aria-pressed': 'false',
      title: 'Show or hide the strategy chart (F4)', text: 'Strategy (F4)',
    });
    bar.insertBefore(button, document.getElementById('full-screen'));
    const status = element('p', { class: 'strategy-status', role: 'status' });
    root.append(status);
    const place = new vp.StrategyPlace({ root, button, pocket, loadParts, loadChartModule,
      choice, status });
    button.addEventListener('click', (event) => {
      if (event.detail > 0) {
        event.currentTarget.blur();  // a tap leaves no focus; a key keeps it
      }
      if (place.view === null) {
        place.toggle();
      }
    });
    // Read once the game waits for its first hold key, so that the search of
    // the hand's holds never holds up the cards being turned up.
    let dealt = null;  // { module, cards, deal } of the hand dealt, till then
    runner.keyboard.onWaiting(() => {
      if (dealt !== null && dealt.deal === place.deals && runner.module === dealt.module) {
        place.dealt(dealt.module, dealt.cards);
      }
      dealt = null;
    });
    runner.listen({
      dealt: (event) => {
        place.handEnded();
        dealt = { module: runner.module, cards: event.cards.map(Number), deal: place.deals };
      },
      holdsEnded: () => place.handEnded(),
      result: () => place.handEnded(),
      started: () => place.handEnded(),
    });
    // F4 belongs to the page: caught before the game's keyboard (which
    // listens on the window too, but not while capturing) would pass it on.
    window.addEventListener('keydown', (event) => {
      if (event.key === 'F4' && !event.ctrlKey && !event.altKey && !event.metaKey) {
        event.preventDefault();
        event.stopPropagation();
        if (!event.repeat) {
          place.toggle();
        }
      }
    }, { capture: true });
    return place;
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
