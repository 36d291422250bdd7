// The trainer in the coach panel: it follows the table's events, and through
// the keyboard's gate it can hold back the Enter that would draw with a hold
// worse than the best (the warning, when asked for), and takes H or ? while
// holds are chosen for a hint marked over the table's cards. Every hand
// played is priced after the game has gone on, and goes into the lasting
// statistics and this game's picture. It also sets the deal's speed and the
// sound, and asks before a game in play is closed or reloaded.
(function (vp) {
  'use strict';

  const ENTER = 13;
  const HINT_CODES = new Set([72, 104, 63]);  // H, h, ?
  const STARTING_STAKE = 40;
  // Card i of the 640 x 350 table lies at x 30 + 120 i .. 130 + 120 i, y 120 .. 220.
  const CARD = { left: 30, step: 120, top: 120, width: 100, height: 100 };
  const view = () => vp.trainerMarkup;

  vp.Trainer = class Trainer {
    // parts: { runner, speaker, coach (the CoachPanel), overlay (over the
    //          canvas), canvas, storage }
    constructor(parts) {
      Object.assign(this, parts);
      this.settings = new vp.TrainerSettings(this.storage);
      this.stats = new vp.TrainerStats(this.storage);
      this.phase = 'idle';
      this.stake = STARTING_STAKE;
      this.session = [];
      this.warned = null;     // the hand warned of while its Enter is held back
      this.deciding = false;  // an Enter waits for the game to settle
      this.typedAfter = [];   // and the keys typed meanwhile wait behind it
      this.releasing = false;
      this.decisionMs = [];   // from the Enter to the warning, or to the draw
      this.build();
      this.apply();
      this.runner.keyboard.gate = (codes) => this.gate(codes);
    }

    build() {
      const element = vp.coachMarkup.element;
      this.said = element('div', { class: 'trainer-said', 'aria-live': 'polite',
        'data-field': 'said' });
      this.advice = element('div', { class: 'trainer-advice' });
      this.statsBox = element('div');
      this.picturesBox = element('div');
      this.coach.root.insertBefore(this.advice, this.coach.latest);
      this.coach.root.append(this.settingsForm(), this.picturesBox, this.statsBox, this.said);
      this.showStatistics();
    }

    settingsForm() {
      const element = vp.coachMarkup.element;
      const control = (tag, attributes, name, read) => {
        const node = element(tag, Object.assign({ 'data-setting': name }, attributes));
        node.addEventListener('change', () => {
          this.settings.set(name, read(node));
          this.apply();
          node.blur();  // the game's keys go back to the game
        });
        return node;
      };
      const warn = control('input', { type: 'checkbox' }, 'warn', (n) => n.checked);
      const speed = control('select', {}, 'speed', (n) => n.value);
      for (const name of vp.TrainerSettings.SPEEDS) {
        speed.append(element('option', { value: name,
          text: { machine: 'as the machine', fast: 'fast', instant: 'instant' }[name] }));
      }
      const muted = control('input', { type: 'checkbox' }, 'muted', (n) => n.checked);
      const volume = control('input', { type: 'range', min: '0', max: '100', step: '5' },
        'volume', (n) => Number(n.value) / 100);
      warn.checked = this.settings.get('warn');
      speed.value = this.settings.get('speed');
      muted.checked = this.settings.get('muted');
      volume.value = String(Math.round(this.settings.get('volume') * 100));
      return view().settings([
        { label: 'Warn before a mistake', control: warn },
        { label: 'Deal', control: speed },
        { label: 'Mute', control: muted },
        { label: 'Volume', control: volume },
      ]);
    }

    apply() {
      this.runner.pace = this.settings.pace();
      this.speaker.muted = this.settings.get('muted');
      this.speaker.setVolume(this.settings.get('volume'));
      if (!this.settings.get('warn') && this.warned !== null) {
        this.clearAdvice();
      }
    }

    // The table's events.

    started() {
      this.phase = 'idle';
      this.stake = STARTING_STAKE;
      this.session = [{ actual: STARTING_STAKE, expected: STARTING_STAKE,
        perfect: STARTING_STAKE }];
      this.clearAdvice();
      this.showPictures();
    }

    betPrompt(event) {
      this.phase = 'bet';
      this.stake = Number(event.stake);
    }

    dealt(event) {
      this.phase = 'holding';
      this.cards = event.cards.map(Number);
      this.bet = Number(event.bet);
      this.stake = Number(event.stake);
      this.hold = 0;
      this.clearAdvice();
    }

    holdChanged(event) {
      const bit = 1 << Number(event.position);
      this.hold = event.held ? this.hold | bit : this.hold & ~bit;
      if (this.warned !== null) {
        this.warned = null;
        this.advice.replaceChildren();
      }
    }

    result(event) {
      this.phase = 'paid';
      this.stake = Number(event.stake);
      this.clearAdvice();
      const module = this.runner.module;
      // The event's cards are the row after the draw; the hand priced is the one dealt.
      const hand = {
        cards: this.cards.slice(), made: event.cards.map(Number), bet: Number(event.bet),
        won: Number(event.won),
        result: event.hand, category: Number(event.category),
        hold: event.held.reduce((mask, held, i) => (held ? mask | (1 << i) : mask), 0),
      };
      setTimeout(() => this.handPlayed(module, hand), 0);
    }

    busted() {
      this.phase = 'idle';
    }

    ended() {
      this.phase = 'idle';
      this.clearAdvice();
    }

    // The keyboard's gate: true lets the codes through to the game.
    gate(codes) {
      if (this.releasing) {
        return true;
      }
      if (this.deciding) {
        // Keys typed while an Enter is decided come after it.
        if (codes.length !== 1 || codes[0] !== ENTER) this.typedAfter.push(codes);
        return false;
      }
      if (this.phase !== 'holding' || codes.length !== 1) {
        return true;
      }
      if (HINT_CODES.has(codes[0])) {
        this.showHint();
        return false;
      }
      if (codes[0] !== ENTER) {
        return true;
      }
      if (this.warned !== null || !this.settings.get('warn')) {
        this.draw();
        return true;
      }
      this.deciding = true;
      this.decide(performance.now());
      return false;
    }

    // The hold is known once the game has read every key typed before the
    // Enter and waits again.
    decide(asked) {
      const keyboard = this.runner.keyboard;
      if (this.phase !== 'holding' || !this.runner.running) {
        this.deciding = false;
        this.typedAfter = [];
        return;
      }
      if (!keyboard.waiting() || keyboard.codes.length > 0) {
        setTimeout(() => this.decide(asked), 4);
        return;
      }
      this.deciding = false;
      const hand = this.price(this.hold);
      if (hand === null || !hand.mistake) {
        this.decisionMs.push(performance.now() - asked);
        this.release();
      } else {
        this.warned = hand;
        this.advice.replaceChildren(view().warning(hand, () => this.drawAnyway()));
        this.say(view().warningWords(hand));
        this.coach.show(true);
        this.decisionMs.push(performance.now() - asked);
      }
      const typed = this.typedAfter.splice(0);
      typed.forEach((codes) => this.runner.keyboard.push(codes));
    }

    drawAnyway() {
      if (this.warned !== null) {
        this.release();
      }
    }

    draw() {
      this.phase = 'drawing';
      this.clearAdvice();
    }

    release() {
      this.draw();
      this.releasing = true;
      try {
        this.runner.keyboard.push([ENTER]);
      } finally {
        this.releasing = false;
      }
    }

    price(hold) {
      const module = this.runner.module;
      return module === null ? null : new vp.CoachModule(module).analyze(this.cards, hold, this.bet);
    }

    showHint() {
      const hand = this.price(this.hold);
      if (hand === null) {
        return;
      }
      // A warning shown stays above the hint: Enter still draws as held.
      const hint = view().hint(hand.best);
      if (this.warned !== null) {
        this.advice.replaceChildren(this.advice.firstChild, hint);
      } else {
        this.advice.replaceChildren(hint);
      }
      this.say(hint.textContent);
      this.coach.show(true);
      this.markCards(hand.best[0].mask);
    }

    // Outlines over the canvas, placed as the cards are in the table's box.
    markCards(mask) {
      this.fitOverlay();
      const marks = [];
      for (let i = 0; i < 5; i += 1) {
        if (!((mask >> i) & 1)) continue;
        const mark = vp.coachMarkup.element('div', { class: 'trainer-mark', 'data-position': i });
        Object.assign(mark.style, {
          left: ((CARD.left + CARD.step * i) / vp.TABLE_WIDTH) * 100 + '%',
          top: (CARD.top / vp.TABLE_HEIGHT) * 100 + '%',
          width: (CARD.width / vp.TABLE_WIDTH) * 100 + '%',
          height: (CARD.height / vp.TABLE_HEIGHT) * 100 + '%',
        });
        marks.push(mark);
      }
      this.overlay.replaceChildren(...marks);
      this.overlay.hidden = false;
    }

    // The overlay takes the canvas's box, which the page sets as it fits the view.
    fitOverlay() {
      const c = this.canvas;
      Object.assign(this.overlay.style, { left: c.style.left, top: c.style.top,
        width: c.style.width, height: c.style.height });
    }

    clearAdvice() {
      this.warned = null;
      this.advice.replaceChildren();
      this.overlay.replaceChildren();
      this.overlay.hidden = true;
    }

    say(text) {
      this.said.textContent = text;
    }

    // A hand paid: priced, counted, drawn.
    handPlayed(module, hand) {
      const priced = new vp.CoachModule(module).analyze(hand.cards, hand.hold, hand.bet);
      if (priced === null) {
        return;
      }
      const coin = { dealt: priced.dealt, made: hand.made.map(vp.cardCode), hold: hand.hold, best: Number(priced.best[0].mask),
        bet: hand.bet, won: hand.won, result: hand.result, category: hand.category,
        chosenValue: Number(priced.chosen.value), bestValue: Number(priced.best[0].value),
        mistake: priced.mistake === true, betCost: Number(priced.bet_cost) };
      this.stats.record(coin);
      if (module === this.runner.module && this.session.length > 0) {
        const last = this.session[this.session.length - 1];
        this.session.push({
          actual: last.actual + hand.won - hand.bet,
          expected: last.expected + coin.chosenValue * hand.bet - hand.bet,
          perfect: last.perfect + coin.bestValue * hand.bet - hand.bet,
        });
      }
      this.showStatistics();
      this.showPictures();
    }

    showStatistics(said = '') {
      this.statsBox.replaceChildren(view().statistics(this.stats, {
        csv: (event) => this.export(event, 'text/csv', 'videopoker-hands.csv', this.stats.csv()),
        json: (event) => this.export(event, 'application/json', 'videopoker-hands.json',
          this.stats.json()),
        reset: () => {
          this.stats.reset();
          this.showStatistics();
          this.showPictures();
        },
        import: (text) => {
          const outcome = this.stats.import(text);
          this.showStatistics(outcome.words);
          this.showPictures();
        },
      }, said));
    }

    showPictures() {
      this.picturesBox.replaceChildren(view().pictures(this.session, this.stats));
    }

    export(event, type, name, text) {
      const link = event.currentTarget;
      link.href = 'data:' + type + ';charset=utf-8,' + encodeURIComponent(text);
      link.download = name;
      link.blur();
    }

    // Leaving now would lose a stake won or lost, or a hand under way.
    inPlay() {
      return this.runner.running && (this.stake !== STARTING_STAKE ||
        this.phase === 'holding' || this.phase === 'drawing');
    }
  };

  vp.installTrainer = function installTrainer(runner, speaker, coach) {
    const box = document.getElementById('table-box');
    const canvas = document.getElementById('table');
    if (coach === null || box === null || canvas === null) {
      return null;
    }
    const overlay = vp.coachMarkup.element('div', { class: 'trainer-overlay', hidden: '',
      'aria-hidden': 'true' });
    box.append(overlay);
    const trainer = new vp.Trainer({ runner, speaker, coach, overlay, canvas,
      storage: coach.storage });
    // Whenever the page sets the canvas's box, as it fits the view.
    new MutationObserver(() => trainer.fitOverlay())
      .observe(canvas, { attributes: true, attributeFilter: ['style'] });
    trainer.fitOverlay();
    runner.listen(trainer);
    trainer.stats.follow(window, () => {
      trainer.showStatistics();
      trainer.showPictures();
    });
    window.addEventListener('beforeunload', (event) => {
      if (trainer.inPlay()) {
        event.preventDefault();
        event.returnValue = '';
      }
    });
    return trainer;
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
