// The controls for pointer and touch, beside or under the table: only those
// the moment accepts, each a button that sends the keys the game reads
// through the keyboard (runner.keyboard.push), as a key press would. In full
// screen the bar also holds the coach's toggle and the way out, since the
// page's title bar is not shown there.
(function (vp) {
  'use strict';

  const ESC = 27;
  const SPACE = 32;
  const ENTER = 13;
  const DIGIT = (n) => 48 + n;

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
      { stages: ['result', 'busted'], controls: [['Next hand', null, [vp.GO_ON_KEY]]] },
      { stages: ['over'], controls: [['New game', 'New game with $10.00', () => bar.runner.start()]] },
    ];
  }

  vp.ControlBar = class ControlBar {
    // parts: { root, runner, moment, table (the element focus goes back to),
    //          fullScreen(), coachButton (may be null) }
    constructor(parts) {
      Object.assign(this, parts);
      this.document = this.root.ownerDocument;
      this.groups = groups(this).map((group) => this.makeGroup(group));
      this.sameBet = this.root.querySelector('[data-keys="32"]');
      this.screenGroup = this.makeScreenGroup();
      this.moment.onChange(() => this.show());
      this.show();
    }

    button(label, name, onPress) {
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
        onPress();
      });
      return button;
    }

    makeGroup({ stages, label, controls }) {
      const element = this.document.createElement('div');
      element.className = 'control-group';
      element.setAttribute('role', 'group');
      element.setAttribute('aria-label', label || controls[0][0]);
      for (const [text, name, action] of controls) {
        const onPress = typeof action === 'function' ? action : () => this.send(action);
        const button = this.button(text, name, onPress);
        if (Array.isArray(action)) {
          button.dataset.keys = action.join(',');
        }
        element.appendChild(button);
      }
      this.root.appendChild(element);
      return { stages, element };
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
      if (hadFocus && element.hidden) {
        this.table.focus();
      }
    }

    // The keys go to the game as typed keys do; once taken, the moment's
    // controls go away until the game says what comes next.
    send(codes) {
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
      const stage = this.moment.awaiting ? 'awaiting' : this.moment.stage;
      for (const { stages, element } of this.groups) {
        element.hidden = !stages.includes(stage);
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
