// The Strategy view beside the table: the ladder of a pay table's levels,
// and the chart of the level chosen (hold the cards of the first line the
// dealt hand contains) with its legend, its return beside perfect play's and
// what it costs. The level chosen is the one the coach and the trainer speak
// by (chart_choice.js); while holds are chosen the view marks the line that
// decides the hand dealt. Print gives the chart as a pocket card. The game's
// own table and the common Jacks or better tables come made
// (chart_tables.js); a pay table typed in is made in a worker
// (chart_maker.js) while the game goes on. The Strategy button and F4 show
// and hide it; the choice is kept for the next visit.
(function (vp) {
  'use strict';

  const TYPED = 'typed';
  const TYPED_IDEAS = 24;  // a typed table's ladder is made up to this many ideas
  const SUIT_SYMBOLS = { H: '\u2665', D: '\u2666', C: '\u2663', S: '\u2660' };
  const LARGEST_MULTIPLIER = 1000000000;  // kLargestMultiplier, strategy/pay_schedule.h
  const PAY_HANDS = 'Jacks or better, two pair, three of a kind, straight, flush, full house, ' +
    'four of a kind, straight flush, royal flush';

  function element(tag, attributes = {}, children = []) {
    return vp.coachMarkup.element(tag, attributes, children);
  }

  // A tap leaves no focus; a key keeps it.
  function tapped(event) {
    if (event.detail > 0) {
      event.currentTarget.blur();
    }
  }


  const REFUSED = 'A pay table is nine whole numbers from 0 to ' + LARGEST_MULTIPLIER +
    ', separated by commas: ' + PAY_HANDS + '.';

  // "1,2,3,4,5,8,25,50,800" as nine multipliers, or null.
  function parsePay(text) {
    const parts = text.split(',').map((part) => part.trim());
    if (parts.length !== 9 || !parts.every((part) => /^[0-9]+$/.test(part))) {
      return null;
    }
    const pay = parts.map(Number);
    return pay.every((m) => m <= LARGEST_MULTIPLIER) ? pay : null;
  }

  // The example as the companion prints it: a minus marks a card thrown away.
  function example(line) {
    return element('span', { class: 'strategy-example' }, line.example.map((name) => {
      const kept = line.example_hold.includes(name);
      const red = name[1] === 'H' || name[1] === 'D';
      return element('span', {
        class: 'strategy-card' + (red ? ' red' : '') + (kept ? '' : ' thrown'),
        'data-card': name,
        text: (kept ? '' : '\u2212') + (name[0] === 'T' ? '10' : name[0]) + SUIT_SYMBOLS[name[1]],
      });
    }));
  }

  const markup = {
    // The chart's lines, first first: each line's pattern, then an example
    // it decides, the share of deals it decides and what it costs there.
    lines(chart) {
      const head = element('tr', {}, ['line', 'pattern \u00b7 example, deals %, cost']
        .map((text) => element('th', { text })));
      const rows = chart.lines.map((line) => element('tr', { 'data-line': String(line.line) }, [
        element('td', { class: 'strategy-number', text: String(line.line) }),
        element('td', {}, [
          element('div', { class: 'strategy-pattern', 'data-field': 'pattern', text: line.pattern }),
          element('div', { class: 'strategy-detail' }, [
            example(line),
            element('span', { 'data-field': 'share', text: (line.share * 100).toFixed(4) + ' %' }),
            element('span', { 'data-field': 'line-cost', text: line.cost > 0 ?
              'cost ' + line.cost.toFixed(7) : '' }),
          ]),
        ]),
      ]));
      return element('table', { class: 'strategy-lines', 'data-field': 'lines' },
        [element('thead', {}, [head]), element('tbody', {}, rows)]);
    },

    returns(chart) {
      const value = (field, text) => element('span', { 'data-field': field, text });
      return element('p', { class: 'strategy-returns' }, [
        'Return with the chart ', value('return', chart.return.toFixed(6)),
        ' \u00b7 perfect play ', value('optimal-return', chart.optimal_return.toFixed(6)),
        ' \u00b7 cost ', value('cost', chart.cost_below === undefined ?
          chart.cost.toFixed(7) : 'below ' + chart.cost_below.toFixed(7)), ' a coin, $',
        value('cost-dollars', chart.cost_dollars_per_100_hands.toFixed(4)),
        ' per 100 hands at 5 quarters',
      ]);
    },

    chart(table, chart) {
      return [
        markup.returns(chart),
        element('p', { class: 'strategy-rule', text: 'Hold the cards of the first line that ' +
          'the dealt hand contains; on a line with several parts, the first part that fits. ' +
          chart.tie_rule }),
        markup.lines(chart),
        ...vp.strategyPocket.legend(table, chart),
      ];
    },

    // The line that decides the hand dealt, as the view marks it.
    deciding(decision) {
      return element('p', { class: 'strategy-deciding', 'data-field': 'deciding',
        text: 'This hand: line ' + decision.line + ', ' + decision.words + ' (keeps ' +
          (decision.hold.length > 0 ? decision.hold.join(' ') : 'no card') + ')' });
    },
  };

  vp.strategyMarkup = markup;

  vp.StrategyView = class StrategyView {
    // parts: { root (the #strategy aside), button, pocket (the card printed),
    //          tables, maker, choice (a ChartChoice: the level learnt by) }
    constructor(parts) {
      Object.assign(this, parts);
      this.shown = false;
      this.typed = new Map();  // tables made here, by pay text: { ladder, levels, legend }
      this.lineMarks = [];     // mark(body, pay, level key) after a chart is shown
      this.ladders = new Map();  // typed ladders made or being made, by pay
      this.request = 0;
      this.hand = null;        // the hand dealt while its holds are chosen: { module, cards }
      this.deals = 0;          // hands dealt or ended: a count that tells a read out of date
      this.decision = null;    // where the chosen chart decides it
      this.build();
      this.show(vp.strategyShown.stored());
    }

    build() {
      const options = this.tables.map((table) => element('option', {
        value: table.key, text: table.name + ' \u2014 ' + table.pay.join(','),
      }));
      options.push(element('option', { value: TYPED, text: 'A pay table typed in' }));
      this.tableSelect = element('select', { 'data-field': 'table', 'aria-label': 'Pay table' },
        options);
      this.levelSelect = element('select', { 'data-field': 'level', 'aria-label': 'Level' });
      this.shownKey = this.choice.key;  // the level shown: the choice, or one of a typed table
      this.printButton = element('button', {
        type: 'button', 'data-action': 'print', class: 'strategy-print-button',
        title: 'Print the chart shown as a pocket card', text: 'Print',
      });
      this.payInput = element('input', {
        type: 'text', 'data-field': 'pay', value: '1,2,3,4,6,9,25,50,800', size: '24',
        'aria-label': 'Pay table: ' + PAY_HANDS, title: PAY_HANDS, spellcheck: 'false',
      });
      this.makeButton = element('button', {
        type: 'button', 'data-action': 'make', text: 'Make the ladder',
      });
      this.typedBox = element('p', { class: 'strategy-typed', hidden: '' }, [
        'Pays per coin, ' + PAY_HANDS + ': ', this.payInput, ' ', this.makeButton,
      ]);
      this.status = element('p', { class: 'strategy-status', 'data-field': 'status',
        role: 'status' });
      this.body = element('div', { class: 'strategy-body' });
      this.root.replaceChildren(element('h2', { text: 'Strategy' }),
        element('p', { class: 'strategy-choice' },
          [this.tableSelect, ' ', this.levelSelect, ' ', this.printButton]),
        this.typedBox, this.status, this.body);
      this.listenToControls();
      this.choice.listen(() => {
        this.shownKey = this.choice.key;
        this.decide();
        this.showChosen();
      });
      this.showChosen();
    }

    listenToControls() {
      this.tableSelect.addEventListener('change', (event) => {
        tapped(event);
        this.showChosen();
      });
      this.levelSelect.addEventListener('change', (event) => {
        tapped(event);
        this.shownKey = this.levelSelect.value;
        this.choice.choose(this.shownKey);
        this.showChosen();
      });
      this.printButton.addEventListener('click', (event) => {
        tapped(event);
        window.print();
      });
      this.makeButton.addEventListener('click', (event) => {
        tapped(event);
        this.makeTyped();
      });
      this.payInput.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') {
          this.payInput.blur();
          this.makeTyped();
        }
      });
      this.button.addEventListener('click', (event) => {
        tapped(event);
        this.toggle();
      });
    }

    // Another part marks the lines of each chart shown (practice, its learnt lines).
    markLines(mark) {
      this.lineMarks.push(mark);
    }

    toggle() {
      this.show(!this.shown);
      vp.strategyShown.store(this.shown);
    }

    show(shown) {
      this.shown = shown;
      this.root.hidden = !shown;
      this.button.setAttribute('aria-pressed', shown ? 'true' : 'false');
      this.decide();
    }

    // The table shown; for a typed table, its levels made so far (none
    // before it is made).
    shownTable() {
      const key = this.tableSelect.value;
      if (key !== TYPED) {
        return this.tables.find((t) => t.key === key);
      }
      const text = this.payInput.value.trim();
      const made = this.typed.get(text);
      return { key: TYPED, name: text, pay: parsePay(text), ladder: made ? made.ladder : [],
        levels: made ? made.levels : [], legend: {} };
    }

    // The level select lists the table's levels, the one shown chosen.
    listLevels(table, level) {
      const options = table.levels.map((l) => element('option', {
        value: vp.chartChoice.keyOf(l), text: vp.chartChoice.levelName(l) }));
      this.levelSelect.replaceChildren(...options);
      this.levelSelect.disabled = options.length === 0;
      if (level !== null) {
        this.levelSelect.value = vp.chartChoice.keyOf(level);
      }
    }

    showChosen() {
      this.request += 1;
      const table = this.shownTable();
      this.typedBox.hidden = table.key !== TYPED;
      const level = table.levels.length > 0 ? vp.chartChoice.levelOf(table, this.shownKey) : null;
      this.listLevels(table, level);
      if (level === null) {
        this.status.textContent = 'Type nine pays and make the ladder: it takes a few seconds, ' +
          'while the game goes on.';
        this.body.replaceChildren();
        this.pocket.replaceChildren();
        return;
      }
      this.status.textContent = '';
      this.body.replaceChildren(vp.strategyLadder(table, vp.chartChoice.keyOf(level)),
        ...markup.chart(table, level.chart));
      this.pocket.replaceChildren(...vp.strategyPocket(table, level));
      vp.strategyPocket.fit(this.pocket);
      this.markDeciding();
      this.lineMarks.forEach((mark) => mark(this.body, table.pay, vp.chartChoice.keyOf(level)));
    }

    // Whether the chart shown is the one the coach speaks by.
    showsTheChosenChart() {
      return this.tableSelect.value === this.tables[0].key &&
        this.levelSelect.value === this.choice.key;
    }

    // A hand dealt: the line of the chosen chart that decides it is marked
    // while its holds are chosen, read while the view is shown.
    dealt(module, cards) {
      this.hand = module === null ? null : { module, cards };
      this.decide();
    }

    decide() {
      this.decision = this.shown && this.hand !== null ?
        this.choice.decide(this.hand.module, this.hand.cards) : null;
      this.markDeciding();
    }

    handEnded() {
      this.deals += 1;
      this.hand = null;
      this.decide();
    }

    markDeciding() {
      const marked = this.showsTheChosenChart() ? this.decision : null;
      this.body.querySelectorAll('tr.deciding').forEach((row) => {
        row.classList.remove('deciding');
        row.removeAttribute('aria-current');
      });
      const old = this.body.querySelector('[data-field=deciding]');
      if (old !== null) {
        old.remove();
      }
      if (marked === null) {
        return;
      }
      const row = this.body.querySelector('[data-field=lines] tr[data-line="' + marked.line + '"]');
      if (row !== null) {
        row.classList.add('deciding');
        row.setAttribute('aria-current', 'true');
      }
      const lines = this.body.querySelector('[data-field=lines]');
      if (lines !== null) {
        lines.before(markup.deciding(marked));
      }
    }

    // The ladder of a typed pay table, made in the worker the first time the
    // view or practice asks for it: a promise of { ladder, levels } (each
    // level { ideas, chart }), or of null for a table the search cannot take.
    typedLadder(pay) {
      const key = pay.join(',');
      if (!this.ladders.has(key)) {
        const made = this.maker.makeLadder(pay, TYPED_IDEAS).then((m) => (m === null ? null : {
          ladder: m.ladder.ladder, levels: m.levels.map((chart, i) => ({ ideas: i + 1, chart })),
        }));
        made.catch(() => this.ladders.delete(key));
        this.ladders.set(key, made);
      }
      return this.ladders.get(key);
    }

    makeTyped() {
      const text = this.payInput.value.trim();
      const pay = parsePay(text);
      if (pay === null) {
        this.status.textContent = REFUSED;
        this.body.replaceChildren();
        this.pocket.replaceChildren();
        return;
      }
      if (this.typed.has(text)) {
        this.showChosen();
        return;
      }
      const request = ++this.request;
      const started = performance.now();
      const tick = () => {
        if (request !== this.request) {
          return;  // another chart is shown meanwhile
        }
        const seconds = Math.floor((performance.now() - started) / 1000);
        this.status.textContent = 'Making the ladder of ' + pay.join(',') + ' up to ' +
          TYPED_IDEAS + ' ideas\u2026 ' + seconds + ' s';
      };
      tick();
      this.body.replaceChildren();
      this.pocket.replaceChildren();
      const timer = setInterval(tick, 500);
      this.typedLadder(pay).then((made) => {
        clearInterval(timer);
        if (made === null) {
          this.status.textContent = REFUSED;
          return;
        }
        this.lastMakeMs = performance.now() - started;
        this.typed.set(text, made);
        if (request === this.request) {
          this.showChosen();
          this.status.textContent = 'Made in ' + (this.lastMakeMs / 1000).toFixed(1) + ' s.';
        }
      }, (error) => {
        clearInterval(timer);
        if (request === this.request) {
          this.status.textContent = String(error.message || error);
        }
      });
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
