// The controls for pointer and touch, beside or under the table: only those
// the moment accepts, each a button that sends the keys the game reads
// through the keyboard (runner.keyboard.push), as a key press would. In full
// screen the bar also holds the coach's toggle and the way out, since the
// page's title bar is not shown there.
//
// A tap means one thing: the next moment's control often stands where the
// last one was, so a group that has just appeared takes no tap or click for
// a double tap's time (marked data-settling meanwhile); keys press at once. Draw appears only once
// the five cards show and the game asks for the holds.
(function (vp) {
  'use strict';

  const ESC = 27;
  const SPACE = 32;
  const ENTER = 13;
  const DIGIT = (n) => 48 + n;
  // A little over the platforms' double-tap time (300 to 400 ms): a second
  // tap within it belongs to the first.
  const SETTLE_MS = 500;

  // Each group is shown in the stages listed; a control is
  // [label, accessible name, action] where action is an array of key codes or
  // a function of the bar.
  function groups(bar) {
    const bets = [1, 2, 3, 4, 5].map((n) =>
      ['Bet ' + n, 'Bet ' + n + (n === 1 ? ' quarter' : ' quarters'), [DIGIT(n)]]);
    return [
      { stages: ['bet'], label: 'Bet', controls: bets.concat([
        ['Same bet', null, [SPACE]],
        ['Quit', 'Quit the game', [ESC]],
      ]) },
      { stages: ['holds'], controls: [['Draw', 'Draw new cards for those not held', [ENTER]]] },
      { stages: ['result', 'busted'], controls: [['Next hand', null,
        () => bar.send(bar.taps.goOn(performance.now()))]] },
      { stages: ['over'], controls: [['New game', 'New game with $10.00', () => bar.runner.start()]] },
    ];
  }

  vp.ControlBar = class ControlBar {
    // parts: { root, runner, moment, taps (the game's tap rule),
    //          table (the element focus goes back to),
    //          fullScreen(), coachButton (may be null) }
    constructor(parts) {
      Object.assign(this, parts);
      this.document = this.root.ownerDocument;
      this.now = parts.now || (() => performance.now());
      this.groups = groups(this).map((group) => this.makeGroup(group));
      this.sameBet = this.root.querySelector('[data-keys="32"]');
      this.screenGroup = this.makeScreenGroup();
      this.stage = null;
      this.asked = false;  // the game has asked for a key in this stage
      this.moment.onChange(() => {
        if (this.moment.stage !== this.stage) {
          this.stage = this.moment.stage;
          this.asked = false;
        }
        this.show();
      });
      this.show();
    }

    // The game asks for a key: in the holds, the cards all show.
    gameAsks() {
      if (!this.asked) {
        this.asked = true;
        this.show();
      }
    }

    // True while a group that has just appeared lets a press pass by.
    settling(group) {
      return group !== null && this.now() - group.shownAt < SETTLE_MS;
    }

    button(label, name, onPress, group = null) {
      const button = this.document.createElement('button');
      button.type = 'button';
      button.textContent = label;
      if (name !== null) {
        button.setAttribute('aria-label', name);
      }
      button.addEventListener('click', (event) => {
        // A pointer's press leaves no focus behind; a key's keeps it.
        if (event.detail > 0) {
          button.blur();
        }
        // A tap may be the second of a double tap; a key press is meant.
        if (event.detail === 0 || !this.settling(group)) {
          onPress();
        }
      });
      return button;
    }

    makeGroup({ stages, label, controls }) {
      const element = this.document.createElement('div');
      element.className = 'control-group';
      element.setAttribute('role', 'group');
      element.setAttribute('aria-label', label || controls[0][0]);
      const group = { stages, element, shownAt: -Infinity, timer: null };
      for (const [text, name, action] of controls) {
        const onPress = typeof action === 'function' ? action : () => this.send(action);
        const button = this.button(text, name, onPress, group);
        if (Array.isArray(action)) {
          button.dataset.keys = action.join(',');
        }
        element.appendChild(button);
      }
      this.root.appendChild(element);
      return group;
    }

    // A group shown again takes presses only after a double tap's time.
    appeared(group) {
      group.shownAt = this.now();
      group.element.dataset.settling = '';
      clearTimeout(group.timer);
      group.timer = setTimeout(() => {
        delete group.element.dataset.settling;
      }, SETTLE_MS);
    }

    makeScreenGroup() {
      const element = this.document.createElement('div');
      element.className = 'control-group screen-controls';
      element.setAttribute('role', 'group');
      element.setAttribute('aria-label', 'Screen');
      if (this.coachButton) {
        const coach = this.button('Coach', 'Show or hide the coach',
          () => this.coachButton.click());
        coach.id = 'controls-coach';
        element.appendChild(coach);
      }
      // The Strategy view comes after the bar: its button is looked up as pressed.
      const strategyButton = () => this.document.getElementById('strategy-button');
      const strategy = this.button('Strategy', 'Show or hide the strategy chart', () => {
        if (strategyButton() !== null) {
          strategyButton().click();
        }
      });
      strategy.id = 'controls-strategy';
      element.appendChild(strategy);
      const leave = this.button('Leave full screen', null, () => this.fullScreen());
      leave.id = 'leave-full-screen';
      element.appendChild(leave);
      this.root.appendChild(element);
      this.document.addEventListener('fullscreenchange', () => this.showScreenGroup());
      this.showScreenGroup();
      return element;
    }

    showScreenGroup() {
      const element = this.root.querySelector('.screen-controls');
      const hadFocus = element.contains(this.document.activeElement);
      element.hidden = this.document.fullscreenElement == null;
      element.querySelector('#controls-strategy').hidden =
        this.document.getElementById('strategy-button') === null;
      if (hadFocus && element.hidden) {
        this.table.focus();
      }
    }

    // The keys go to the game as typed keys do; once taken, the moment's
    // controls go away until the game says what comes next.
    send(codes) {
      if (codes.length === 0) {
        return;
      }
      const keyboard = this.runner.keyboard;
      const queued = keyboard.pending();
      const waiting = keyboard.waiting();
      keyboard.push(codes);
      if (keyboard.pending() > queued || (waiting && !keyboard.waiting())) {
        this.moment.sent();
      }
    }

    show() {
      const active = this.document.activeElement;
      let stage = this.moment.awaiting ? 'awaiting' : this.moment.stage;
      if (stage === 'holds' && !this.asked) {
        stage = 'dealing';
      }
      for (const group of this.groups) {
        const shown = group.stages.includes(stage);
        if (shown && group.element.hidden) {
          this.appeared(group);
        }
        group.element.hidden = !shown;
      }
      if (this.sameBet) {
        const bet = Math.max(1, this.moment.bet);
        this.sameBet.textContent = 'Same bet (' + bet + ')';
        this.sameBet.setAttribute('aria-label',
          'Bet ' + bet + (bet === 1 ? ' quarter' : ' quarters') + ' again, as last time');
      }
      // Focus on a control that went away goes back to the table.
      if (active && this.root.contains(active) && active.closest('[hidden]')) {
        this.table.focus();
      }
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
