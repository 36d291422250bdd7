// Practice beside the table: a deal to hold, answered at once with the hold
// made and its exact value a coin, the best hold(s) and theirs, the cost and
// the line of the level's chart that decides it. The deals come from the
// player's mistakes, the level's hardest decisions and chance (see
// practice_picker.js), on the game's pay table, one the Strategy view shows or
// one typed in. No money moves: while practice is shown the game gets no key
// and no tap, and waits as it was. The Practice button and F8 show and hide
// it (practice_door.js). Past hands of the trainer's history open to their 32
// holds.
(function (vp) {
  'use strict';

  const SUIT_SYMBOLS = { H: '\u2665', D: '\u2666', C: '\u2663', S: '\u2660' };
  const TYPED = 'typed';
  const PAST_SHOWN = 20;
  const SOURCE_WORDS = {
    review: 'A deal you got wrong, back again.',
    mistake: 'A deal of your own mistakes in play.',
    hard: 'One of the hardest decisions of this chart.',
    random: 'A deal by chance.',
  };
  const element = (...args) => vp.coachMarkup.element(...args);
  const chartKey = (pay, level) => pay.join(',') + ' ' + level;

  function parsePay(text) {
    const parts = text.split(',').map((part) => part.trim());
    if (parts.length !== 9 || !parts.every((part) => /^[0-9]{1,10}$/.test(part))) {
      return null;
    }
    const pay = parts.map(Number);
    return pay.every((m) => m <= 1000000000) ? pay : null;
  }

  function cardText(name) {
    return (name[0] === 'T' ? '10' : name[0]) + SUIT_SYMBOLS[name[1]];
  }

  // "King of spades", as the page tells the table's cards.
  function spoken(name) {
    return vp.cardName ? vp.cardName(vp.cardValue(name)) : cardText(name);
  }

  function cardsOf(names) {
    if (names.length === 0) {
      return element('span', { text: 'no card' });
    }
    return element('span', { class: 'practice-held' }, names.map((name) => element('span', {
      class: 'practice-name' + ('HD'.includes(name[1]) ? ' red' : ''), 'data-card': name,
      text: cardText(name),
    })));
  }

  const chartText = (answered) => (answered.chart === null ?
    'the chart decides nothing for this hand' : answered.chart.text);

  const maskOf = (dealt, kept) => dealt.reduce((m, c, i) => (kept.includes(c) ? m | (1 << i) : m), 0);

  vp.Practice = class Practice {
    // parts: { root, button, module (a PracticeModule), store, picker,
    //          tables (chart_tables.js, the game's first), choice (the
    //          ChartChoice: the level learnt by), ladder (pay) -> a promise of
    //          a typed table's { levels }, history () -> the trainer's hands,
    //          changed () -> the learnt lines changed }
    constructor(parts) {
      Object.assign(this, parts);
      this.shown = false;
      this.levelKey = this.choice.key;  // the level practised: the one learnt by
      this.typedTables = new Map();  // typed tables' levels, by pay
      this.charts = new Map();  // by chart key: { lines, words, hard }
      this.current = null;      // the key of the chart practised, once it is ready
      this.request = 0;         // charts asked for: a count that tells one out of date
      this.deal = null;
      this.held = 0;
      this.framed = 0;
      this.answered = null;
      this.busy = false;
      this.build();
    }

    build() {
      const options = [element('option', { value: 'game', text: "The game's own table" })];
      this.tables.filter((t) => t.key !== 'game').forEach((t) => options.push(element('option', {
        value: t.key, text: t.name + ' \u2014 ' + t.pay.join(','),
      })));
      options.push(element('option', { value: TYPED, text: 'A pay table typed in' }));
      this.tableSelect = element('select', { 'data-field': 'table', 'aria-label': 'Pay table' },
        options);
      this.levelSelect = element('select', { 'data-field': 'level', 'aria-label': 'Level' });
      this.payInput = element('input', { type: 'text', 'data-field': 'pay', size: '24',
        value: '1,2,3,4,6,9,25,50,800', spellcheck: 'false',
        'aria-label': 'Pay table: nine pays, Jacks or better to Royal flush' });
      this.useButton = element('button', { type: 'button', 'data-action': 'use-pay',
        text: 'Use this table' });
      this.typedBox = element('p', { class: 'practice-typed', hidden: '' },
        [this.payInput, ' ', this.useButton]);
      this.status = element('p', { class: 'practice-status', 'data-field': 'status',
        role: 'status' });
      this.source = element('p', { class: 'practice-source', 'data-field': 'source' });
      this.cardButtons = [0, 1, 2, 3, 4].map((i) => {
        const b = element('button', { type: 'button', class: 'practice-card',
          'data-card-index': String(i), 'aria-pressed': 'false' });
        b.addEventListener('click', () => this.toggle(i));
        return b;
      });
      this.cardsBox = element('div', { class: 'practice-cards', role: 'group',
        'aria-label': 'Practice deal: tap a card to hold it' }, this.cardButtons);
      this.answerButton = element('button', { type: 'button', class: 'practice-go',
        'data-action': 'answer', text: 'Answer (Enter)' });
      this.nextButton = element('button', { type: 'button', class: 'practice-go',
        'data-action': 'next', text: 'Next deal (Enter)', hidden: '' });
      this.answerButton.addEventListener('click', () => this.answer());
      this.nextButton.addEventListener('click', () => this.next());
      this.said = element('div', { class: 'practice-said', 'data-field': 'said',
        'aria-live': 'polite' });
      this.progressBox = element('div', { class: 'practice-progress', 'data-field': 'progress' });
      this.pastBox = element('div', { class: 'practice-past', 'data-field': 'past' });
      this.holdsBox = element('div', { class: 'practice-holds', 'data-field': 'past-holds' });
      this.root.replaceChildren(element('h2', { text: 'Practice' }),
        element('p', { class: 'practice-choice' }, [this.tableSelect, ' ', this.levelSelect]),
        this.typedBox, this.status, this.source, this.cardsBox,
        element('p', { class: 'practice-buttons' }, [this.answerButton, this.nextButton]),
        this.said, this.progressBox,
        element('h3', { text: 'Past hands' }), this.pastBox, this.holdsBox);
      const chosen = () => {
        this.typedBox.hidden = this.tableSelect.value !== TYPED;
        if (this.tableSelect.value !== TYPED) {
          this.start();
        }
      };
      this.tableSelect.addEventListener('change', chosen);
      this.levelSelect.addEventListener('change', () => {
        this.levelKey = this.levelSelect.value;
        if (this.tableSelect.value === this.tables[0].key) {
          this.choice.choose(this.levelKey);  // the game's level is the one learnt by
        }
        chosen();
      });
      // A level chosen in the Strategy view is practised from the next deal
      // on the game's table, at once where practice is shown.
      this.choice.listen(() => {
        this.levelKey = this.choice.key;
        if (this.tableSelect.value !== this.tables[0].key) {
          return;
        }
        if (this.shown) {
          this.start();
        } else {
          this.deal = null;
        }
      });
      this.useButton.addEventListener('click', () => this.start());
      this.payInput.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') {
          event.preventDefault();
          this.start();
        }
      });
    }

    pay() {
      const key = this.tableSelect.value;
      if (key === TYPED) {
        return parsePay(this.payInput.value);
      }
      return (this.tables.find((t) => t.key === key) || this.tables[0]).pay;
    }

    // The table chosen with its levels: a promise, as a typed table's ladder
    // may have to be made first (seconds); of null for a table the search
    // cannot take.
    table() {
      const key = this.tableSelect.value;
      if (key !== TYPED) {
        return Promise.resolve(this.tables.find((t) => t.key === key) || this.tables[0]);
      }
      const pay = this.pay();
      const made = this.typedTables.get(pay.join(','));
      if (made !== undefined) {
        return Promise.resolve(made);
      }
      return this.ladder(pay).then((ladder) => {
        const table = ladder === null ? null : { key: TYPED, pay, levels: ladder.levels };
        if (table !== null) {
          this.typedTables.set(pay.join(','), table);
        }
        return table;
      });
    }

    // The level select lists the table's levels, the one practised chosen.
    listLevels(table, level) {
      this.levelSelect.replaceChildren(...table.levels.map((l) => element('option', {
        value: vp.chartChoice.keyOf(l), text: vp.chartChoice.levelName(l) })));
      this.levelSelect.value = vp.chartChoice.keyOf(level);
    }

    // The chart practised, or null before it is ready.
    key() {
      return this.current;
    }

    say(text) {
      this.said.textContent = text;
    }

    toggleShown() {
      this.show(!this.shown);
    }

    show(shown) {
      this.shown = shown;
      this.root.hidden = !shown;
      this.button.setAttribute('aria-pressed', shown ? 'true' : 'false');
      if (shown) {
        this.say('Practice: the game waits, its stake unchanged. Hold the cards you would, ' +
          'then answer.');
        this.showPast();
        if (this.deal === null) {
          this.start();
        }
      } else {
        this.say('Practice closed: back to the game.');
      }
    }

    // The chart of the chosen table and level, made where it is not yet; a
    // deal of it follows.
    start() {
      const pay = this.pay();
      if (pay === null) {
        this.status.textContent = 'A pay table is nine whole numbers from 0 to 1000000000, ' +
          'separated by commas: Jacks or better to Royal flush.';
        return Promise.resolve(false);
      }
      this.busy = true;
      const request = ++this.request;
      this.status.textContent = 'Getting the chart of ' + pay.join(',') + ' ready\u2026 ' +
        '(a typed table\'s ladder takes seconds)';
      return Promise.all([this.table(), this.module.ready]).then(([table]) => {
        if (request !== this.request) {
          return false;  // another chart was asked for meanwhile
        }
        if (table === null) {
          this.busy = false;
          this.status.textContent = 'The chart search cannot take this pay table.';
          return false;
        }
        const level = vp.chartChoice.levelOf(table, this.levelKey);
        this.listLevels(table, level);
        const key = chartKey(pay, vp.chartChoice.keyOf(level));
        const made = this.charts.has(key);
        return new Promise((resolve) => setTimeout(() => {
          if (!this.charts.has(key)) {
            const words = vp.chartChoice.chartWords(level.chart);
            this.charts.set(key, { lines: level.chart.lines, words,
              hard: this.module.hard(words, pay) || [] });
          }
          if (request === this.request) {
            this.current = key;
            this.busy = false;
            this.status.textContent = this.store.problem || '';
            this.next();
          }
          resolve(true);
        }, made ? 0 : 50));
      }).catch((error) => {
        this.busy = false;
        this.status.textContent = 'Practice cannot start in this browser: ' +
          String(error && error.message ? error.message : error);
        return false;
      });
    }

    next() {
      const key = this.key();
      const chart = this.charts.get(key);
      if (this.busy || chart === undefined) {
        return;
      }
      const data = this.store.load();
      const reviews = data.reviews.filter((r) => r.chart === key);
      const review = vp.practiceReview.due(reviews, data.count + 1);
      this.deal = Object.assign(this.picker.next({ review, history: this.history(),
        hard: chart.hard }), { key, pay: this.pay(), words: chart.words });
      this.held = 0;
      this.framed = 0;
      this.answered = null;
      this.source.textContent = SOURCE_WORDS[this.deal.source];
      this.answerButton.hidden = false;
      this.nextButton.hidden = true;
      this.showCards();
      this.showProgress();
      this.say('Practice deal: ' + this.deal.cards.map(spoken).join(', ') +
        '. ' + SOURCE_WORDS[this.deal.source]);
    }

    showCards() {
      this.cardButtons.forEach((b, i) => {
        const name = this.deal.cards[i];
        const held = ((this.held >> i) & 1) === 1;
        const best = this.answered !== null && this.answered.analysis.best
          .some((h) => h.hold.includes(name));
        b.replaceChildren(element('span', { class: 'practice-face', text: cardText(name) }),
          element('span', { class: 'practice-mark', text: held ? 'HELD' : '' }));
        b.className = 'practice-card' + ('HD'.includes(name[1]) ? ' red' : '') +
          (i === this.framed ? ' framed' : '') + (best ? ' best' : '');
        b.dataset.card = name;
        b.setAttribute('aria-pressed', held ? 'true' : 'false');
        b.setAttribute('aria-label', spoken(name) +
          (held ? ', held' : ''));
      });
    }

    toggle(i) {
      if (this.deal === null || this.answered !== null) {
        return;
      }
      this.framed = i;
      this.held ^= 1 << i;
      this.showCards();
      const name = this.deal.cards[i];
      this.say(spoken(name) +
        (((this.held >> i) & 1) ? ' held' : ' not held'));
    }

    moveFrame(step) {
      if (this.deal === null) {
        return;
      }
      this.framed = (this.framed + step + 5) % 5;
      this.showCards();
      if (this.cardsBox.contains(document.activeElement)) {
        this.cardButtons[this.framed].focus();
      }
    }

    answer() {
      if (this.deal === null || this.answered !== null || this.busy) {
        return null;
      }
      const { key, pay, words } = this.deal;  // the chart it was dealt for
      const answered = this.module.answer(words, this.deal.cards, this.held, pay);
      if (answered === null) {
        return null;
      }
      this.answered = answered;
      const a = answered.analysis;
      const right = !a.mistake;
      const line = answered.chart === null ? 0 : answered.chart.line;
      const cards = this.deal.cards;
      this.store.update((data) => {
        data.count += 1;
        data.answers.push({ n: data.count, chart: key, line, right, cost: Number(a.cost) });
        vp.practiceReview.answered(data.reviews, { cards, chart: key, line }, right, data.count);
      });
      this.showAnswer(answered, right);
      this.showCards();
      this.showProgress();
      this.answerButton.hidden = true;
      this.nextButton.hidden = false;
      if (this.root.contains(document.activeElement)) {
        this.nextButton.focus();
      }
      this.changed();
      return answered;
    }

    showAnswer(answered, right) {
      const a = answered.analysis;
      const value = (field, text) => element('span', { 'data-field': field, text });
      const words = (h) => (h.hold.length > 0 ? ' (' + h.words + ')' : '');
      const best = a.best.map((h) => element('li', { 'data-field': 'best-hold' }, [
        cardsOf(h.hold), words(h) + ': ', value('best-value', h.value)]));
      const verdict = right ?
        'Right: the best hold.' :
        'Not the best: it costs ' + a.cost + ' a coin.';
      this.said.replaceChildren(
        element('p', { class: right ? 'practice-right' : 'practice-wrong', 'data-field': 'verdict',
          text: verdict }),
        element('p', {}, ['You held ', cardsOf(a.chosen.hold), words(a.chosen) + ': ',
          value('held-value', a.chosen.value), ' a coin.']),
        element('p', {}, [a.best.length > 1 ? 'Best holds, tied:' : 'Best hold:']),
        element('ul', {}, best),
        element('p', {}, ['Cost ', value('cost', a.cost), ' a coin.']),
        element('p', { class: 'practice-line' }, ['Chart: ', value('chart-line',
          chartText(answered))]));
    }

    showProgress() {
      const key = this.deal === null ? this.key() : this.deal.key;
      const chart = this.charts.get(key);
      if (chart === undefined) {
        return;
      }
      const progress = vp.practiceProgress(key, chart.lines, this.store.data.answers);
      this.progressBox.replaceChildren(...vp.practiceProgressMarkup(progress,
        this.store.data.count));
    }

    // The trainer's history, latest first; each opens to its 32 holds.
    showPast() {
      const all = this.history();
      const hands = all.map((h, i) => (h !== null && typeof h === 'object' ?
        Object.assign({}, h, { hand: Number.isInteger(h.hand) ? h.hand : i + 1 }) : null))
        .filter((h) => h !== null && vp.practiceStore.isDeal(h.dealt) && Array.isArray(h.held))
        .slice(-PAST_SHOWN).reverse();
      if (hands.length === 0) {
        this.pastBox.replaceChildren(element('p', { text: 'No hand played yet.' }));
        return;
      }
      this.pastBox.replaceChildren(element('ul', {}, hands.map((h) => {
        const b = element('button', { type: 'button', class: 'practice-past-hand',
          'data-hand': String(h.hand), 'aria-label': 'Hand ' + h.hand + ': ' +
            h.dealt.map((c) => spoken(c)).join(', ') },
        ['Hand ' + h.hand + ' ', cardsOf(h.dealt), h.bestValue > h.heldValue ? ' \u00b7 a mistake' :
          '']);
        b.addEventListener('click', () => this.openPast(h));
        return element('li', {}, [b]);
      })));
    }

    // A past hand, read by the chart of the game's table the player learns by.
    openPast(hand) {
      return this.module.ready.then(() => {
        const game = this.tables[0];
        const words = vp.chartChoice.chartWords(vp.chartChoice.levelOf(game, this.choice.key).chart);
        const answered = this.module.answer(words, hand.dealt, maskOf(hand.dealt, hand.held),
          game.pay);
        if (answered === null) {
          return;
        }
        const rows = answered.analysis.holds.map((h) => element('tr', {
          class: (h.chosen ? 'chosen' : '') + (h.best ? ' best' : ''), 'data-mask': String(h.mask),
        }, [
          element('td', { text: String(h.place) }), element('td', {}, [cardsOf(h.hold)]),
          element('td', { text: h.words }), element('td', { 'data-field': 'value', text: h.value }),
          element('td', { text: (h.chosen ? 'your hold' : '') + (h.best ? ' best' : '') }),
        ]));
        this.holdsBox.replaceChildren(
          element('h4', { text: 'Hand ' + hand.hand + ': its 32 holds' }),
          element('p', { 'data-field': 'past-chart' }, ['Chart: ' + chartText(answered)]),
          element('table', { class: 'practice-holds-table' }, [
            element('thead', {}, [element('tr', {}, ['place', 'hold', 'kept', 'a coin', '']
              .map((text) => element('th', { text })))]),
            element('tbody', {}, rows)]));
        this.say('Hand ' + hand.hand + ' opened: ' + answered.analysis.verdict);
      }, () => this.say('The hand cannot be priced in this browser.'));
    }

    // Marks the rows of a chart the Strategy view shows that are learnt here.
    markLearnt(body, pay, level) {
      const learnt = vp.practiceLearntLines(chartKey(pay, level), this.store.load().answers);
      body.querySelectorAll('tr[data-line]').forEach((row) => {
        const is = learnt.has(Number(row.dataset.line));
        row.classList.toggle('learnt', is);
        row.dataset.learnt = is ? 'true' : 'false';
        row.title = is ? 'Learnt in practice' : '';
      });
    }

    // Keys while practice is shown: none reaches the game.
    onKey(event) {
      const target = event.target;
      const inPanel = target instanceof Node && this.root.contains(target);
      const onCard = this.cardButtons.includes(target);
      const control = inPanel && !onCard && ['BUTTON', 'SELECT', 'INPUT'].includes(target.tagName);
      if (vp.togglesFullScreen && vp.togglesFullScreen(event)) {
        return;  // full screen stays the page's, practice or not
      }
      event.stopPropagation();
      if (event.key === 'Tab' || control || event.ctrlKey || event.altKey || event.metaKey) {
        return;
      }
      const digit = '12345'.indexOf(event.key);
      let handled = true;
      if (event.key === 'ArrowLeft') {
        this.moveFrame(-1);
      } else if (event.key === 'ArrowRight') {
        this.moveFrame(1);
      } else if (event.key === ' ' && !event.repeat) {
        this.toggle(onCard ? this.cardButtons.indexOf(target) : this.framed);
      } else if (digit >= 0 && !event.repeat) {
        this.toggle(digit);
      } else if (event.key === 'Enter' && !event.repeat) {
        if (this.answered === null) {
          this.answer();
        } else {
          this.next();
        }
      } else if (event.key === 'Escape') {
        this.show(false);
      } else {
        handled = false;
      }
      if (handled) {
        event.preventDefault();
      }
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
