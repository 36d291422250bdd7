// The coach panel beside the table (below it on a narrow window): after each
// draw, the hand's five cards, the hold made and the best with their exact
// values, a mistake and what it cost, all 32 holds on a click, and the tally
// of this game. The Coach button and F2 (which the game never sees) show and
// hide it; it is hidden at first, and the choice is kept for the next visit.
//
// While hidden it costs nothing: the game only records its hands, and they
// are priced when the panel is shown, then each hand as it is played, after
// the game has gone on to wait for its key.
(function (vp) {
  'use strict';

  const STORAGE_KEY = 'videopoker.coach.shown';
  // Priced once when the panel first shows a game (each game is a module of
  // its own), so that the browser has compiled the coach's code before the
  // first hand is priced: JH JS 3D 7C 9H.
  const WARM_UP_CARDS = [10, 49, 15, 32, 8];
  const view = vp.coachMarkup;  // coach_markup.js, loaded before this file

  vp.CoachPanel = class CoachPanel {
    // parts: { root (the #coach aside), button, runner, storage, chartChoice
    //         (the chart the chart line speaks by, or null) }
    constructor(parts) {
      Object.assign(this, parts);
      this.shown = false;
      this.refreshQueued = false;
      this.module = null;
      this.warmedUp = false;
      this.holdsOpen = false;
      this.build();
      this.show(vp.keptShown.stored(this.storage, STORAGE_KEY));
    }

    build() {
      this.latest = view.element('div', { class: 'coach-latest' });
      this.tallyBox = view.element('div', { class: 'coach-tally-box' });
      this.holdsButton = view.element('button', {
        type: 'button', class: 'coach-holds-button', 'data-action': 'holds',
        hidden: '', text: 'All 32 holds',
      });
      this.holdsBox = view.element('div', { class: 'coach-holds-box', hidden: '' });
      // What a sighted player reads in the latest hand's box, for a screen reader.
      this.said = view.element('p', { class: 'visually-hidden', 'aria-live': 'polite',
        'data-field': 'coach-said' });
      this.holdsButton.addEventListener('click', (event) => {
        if (event.detail > 0) {
          event.currentTarget.blur();  // a tap leaves no focus; a key keeps it
        }
        this.holdsOpen = !this.holdsOpen;
        this.holdsBox.hidden = !this.holdsOpen;
      });
      this.root.replaceChildren(
        view.element('h2', { text: 'Coach' }),
        this.latest, this.said, this.holdsButton, this.holdsBox, this.tallyBox);
      this.clear();
      this.button.addEventListener('click', (event) => {
        if (event.detail > 0) {
          event.currentTarget.blur();  // a tap leaves no focus; a key keeps it
        }
        this.toggle();
      });
    }

    toggle() {
      this.show(!this.shown);
      vp.keptShown.store(this.storage, STORAGE_KEY, this.shown);
    }

    show(shown) {
      this.shown = shown;
      this.root.hidden = !shown;
      this.button.setAttribute('aria-pressed', shown ? 'true' : 'false');
      if (shown) {
        this.queueRefresh();
        this.askForCharts();
      }
    }

    // The chart line comes with the page's later scripts: asked for once the
    // coach is shown, the verdict shown again once they have come.
    askForCharts() {
      if (this.chartChoice && this.chartChoice.choice === null) {
        this.chartChoice.ready().then(() => {
          const shown = this.shownHand;
          if (this.shown && shown && shown.module === this.runner.module) {
            this.showHand(shown.hand, shown.number, this.chartChoice.latest(shown.module));
          }
        }, () => {});
      }
    }

    // A new game module has started.
    gameStarted() {
      if (this.shown) {
        this.queueRefresh();
      }
    }

    // A hand was paid, told from inside the hand.
    handPlayed() {
      if (this.shown) {
        this.queueRefresh();
      }
    }

    // Pricing waits until the game has gone on to wait for its key.
    queueRefresh() {
      if (this.refreshQueued) {
        return;
      }
      this.refreshQueued = true;
      setTimeout(() => {
        this.refreshQueued = false;
        this.refresh();
      }, 0);
    }

    refresh() {
      const module = this.runner.module;
      if (module !== this.module) {
        this.module = module;
        this.warmedUp = false;
        this.clear();
      }
      if (!this.shown || module === null) {
        return;
      }
      const coach = new vp.CoachModule(module);
      if (!this.warmedUp) {
        this.warmUp(coach);
      }
      const priced = coach.price();
      const hand = priced > 0 ? coach.latest() : null;
      const { tally } = coach.tally();
      if (hand !== null) {
        this.shownHand = { module, hand, number: tally.hands };
        this.showHand(hand, tally.hands,
          this.chartChoice ? this.chartChoice.latest(module) : null);
      }
      this.tallyBox.replaceChildren(view.tally(tally));
    }

    warmUp(coach) {
      coach.analyze(WARM_UP_CARDS, 0, 1);
      this.warmedUp = true;
    }

    clear() {
      this.shownHand = null;  // { module, hand, number } of the verdict shown
      this.latest.replaceChildren(view.element('p', {
        class: 'coach-waiting', text: 'Play a hand: the coach shows it here after the draw.',
      }));
      this.holdsButton.hidden = true;
      this.holdsBox.replaceChildren();
      this.tallyBox.replaceChildren();
    }

    // A warning of the next hand stands where the player looks: the last
    // hand's verdict would be read as its.
    clearVerdict() {
      this.latest.replaceChildren();
      this.said.textContent = '';
      this.holdsButton.hidden = true;
      this.holdsBox.hidden = true;
    }

    showHand(hand, number, chartLine) {
      this.latest.replaceChildren(view.hand(hand, number));
      if (chartLine !== null) {
        this.latest.append(view.chartLine(chartLine));
      }
      this.said.textContent = view.handWords(hand, number, chartLine);
      this.holdsBox.replaceChildren(view.holds(hand));
      this.holdsBox.hidden = !this.holdsOpen;
      this.holdsButton.hidden = false;
    }
  };

  // Puts the coach beside the table, told of the runner's games and results.
  vp.installCoachPanel = function installCoachPanel(runner, chartChoice) {
    const root = document.getElementById('coach');
    const bar = document.querySelector('header.bar');
    if (root === null || bar === null) {
      return null;
    }
    const button = view.element('button', {
      type: 'button', id: 'coach-button', 'aria-controls': 'coach',
      title: 'Show or hide the coach (F2)', text: 'Coach (F2)',
    });
    bar.insertBefore(button, document.getElementById('full-screen'));
    const coach = new vp.CoachPanel({ root, button, runner, storage: vp.pageStorage(),
      chartChoice });
    runner.listen({ started: () => coach.gameStarted(), result: () => coach.handPlayed() });
    // F2 has no action of the browser's to stop, and the game never reads it.
    window.addEventListener('keydown', (event) => {
      if (event.key === 'F2' && !event.repeat && !event.ctrlKey && !event.altKey &&
          !event.metaKey) {
        coach.toggle();
      }
    });
    return coach;
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
