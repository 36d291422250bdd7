// The Strategy view beside the table: the chart of a pay table (hold the
// cards of the first line the dealt hand contains), its return beside
// perfect play's and what it costs. The game's own table and the common
// Jacks or better tables come made (chart_tables.js); a pay table typed in is
// made in a worker (chart_maker.js) while the game goes on. The Strategy
// button and F4 show and hide it; the choice is kept for the next visit.
(function (vp) {
  'use strict';

  const STORAGE_KEY = 'videopoker.strategy.shown';
  const TYPED = 'typed';
  const SUIT_SYMBOLS = { H: '\u2665', D: '\u2666', C: '\u2663', S: '\u2660' };
  const LARGEST_MULTIPLIER = 1000000000;  // kLargestMultiplier, strategy/pay_schedule.h
  const PAY_HANDS = 'Jacks or better, two pair, three of a kind, straight, flush, full house, ' +
    'four of a kind, straight flush, royal flush';

  function element(tag, attributes = {}, children = []) {
    return vp.coachMarkup.element(tag, attributes, children);
  }

  function storage() {
    try {
      return globalThis.localStorage || null;
    } catch (error) {
      return null;
    }
  }

  // A browser with storage turned off throws on any use of it: the choice is
  // then kept for this visit only.
  function storedChoice() {
    try {
      const kept = storage();
      return kept !== null && kept.getItem(STORAGE_KEY) === 'shown';
    } catch (error) {
      return false;
    }
  }

  function storeChoice(shown) {
    try {
      const kept = storage();
      if (kept !== null) {
        kept.setItem(STORAGE_KEY, shown ? 'shown' : 'hidden');
      }
    } catch (error) {
      // Not kept.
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
        ' \u00b7 cost ', value('cost', chart.cost.toFixed(7)), ' a coin, $',
        value('cost-dollars', String(chart.cost_dollars_per_100_hands)),
        ' per 100 hands at 5 quarters',
      ]);
    },

    chart(chart) {
      return [
        markup.returns(chart),
        element('p', { class: 'strategy-rule', text: 'Hold the cards of the first line that ' +
          'the dealt hand contains; on a line with several parts, the first part that fits. ' +
          chart.tie_rule }),
        markup.lines(chart),
      ];
    },

  };

  vp.strategyMarkup = markup;

  vp.StrategyView = class StrategyView {
    // parts: { root (the #strategy aside), button, tables, maker }
    constructor(parts) {
      Object.assign(this, parts);
      this.shown = false;
      this.typed = new Map();  // charts made here, by pay text and level
      this.lineMarks = [];     // mark(body, pay, level) after a made chart is shown
      this.request = 0;
      this.build();
      this.show(storedChoice());
    }

    build() {
      const options = this.tables.map((table) => element('option', {
        value: table.key, text: table.name + ' \u2014 ' + table.pay.join(','),
      }));
      options.push(element('option', { value: TYPED, text: 'A pay table typed in' }));
      this.tableSelect = element('select', { 'data-field': 'table', 'aria-label': 'Pay table' },
        options);
      this.levelSelect = element('select', { 'data-field': 'level', 'aria-label': 'Chart' }, [
        element('option', { value: 'full', text: 'Full chart' }),
        element('option', { value: 'simple', text: 'Simple chart' }),
      ]);
      this.payInput = element('input', {
        type: 'text', 'data-field': 'pay', value: '1,2,3,4,6,9,25,50,800', size: '24',
        'aria-label': 'Pay table: ' + PAY_HANDS, title: PAY_HANDS, spellcheck: 'false',
      });
      this.makeButton = element('button', {
        type: 'button', 'data-action': 'make', text: 'Make the chart',
      });
      this.typedBox = element('p', { class: 'strategy-typed', hidden: '' }, [
        'Pays per coin, ' + PAY_HANDS + ': ', this.payInput, ' ', this.makeButton,
      ]);
      this.status = element('p', { class: 'strategy-status', 'data-field': 'status',
        role: 'status' });
      this.body = element('div', { class: 'strategy-body' });
      this.root.replaceChildren(element('h2', { text: 'Strategy' }),
        element('p', { class: 'strategy-choice' }, [this.tableSelect, ' ', this.levelSelect]),
        this.typedBox, this.status, this.body);
      const chosen = (event) => {
        if (event.detail > 0) {
          event.currentTarget.blur();  // a tap leaves no focus; a key keeps it
        }
        this.showChosen();
      };
      this.tableSelect.addEventListener('change', chosen);
      this.levelSelect.addEventListener('change', chosen);
      this.makeButton.addEventListener('click', (event) => {
        if (event.detail > 0) {
          event.currentTarget.blur();  // a tap leaves no focus; a key keeps it
        }
        this.makeTyped();
      });
      this.payInput.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') {
          this.payInput.blur();
          this.makeTyped();
        }
      });
      this.button.addEventListener('click', (event) => {
        if (event.detail > 0) {
          event.currentTarget.blur();  // a tap leaves no focus; a key keeps it
        }
        this.toggle();
      });
      this.showChosen();
    }

    // Another part marks the lines of each chart shown (practice, its learnt lines).
    markLines(mark) {
      this.lineMarks.push(mark);
    }

    toggle() {
      this.show(!this.shown);
      storeChoice(this.shown);
    }

    show(shown) {
      this.shown = shown;
      this.root.hidden = !shown;
      this.button.setAttribute('aria-pressed', shown ? 'true' : 'false');
    }

    level() {
      return this.levelSelect.value;
    }

    showChosen() {
      this.request += 1;
      const key = this.tableSelect.value;
      this.typedBox.hidden = key !== TYPED;
      if (key === TYPED) {
        const made = this.typed.get(this.payInput.value.trim() + ' ' + this.level());
        this.status.textContent = made ? '' : 'Type nine pays and make the chart: it takes a ' +
          'few seconds, while the game goes on.';
        this.body.replaceChildren(...(made ? markup.chart(made) : []));
        if (made) {
          this.lineMarks.forEach((mark) => mark(this.body, made.pay.slice(1), this.level()));
        }
        return;
      }
      this.status.textContent = '';
      const table = this.tables.find((t) => t.key === key);
      this.body.replaceChildren(...markup.chart(table[this.level()]));
      this.lineMarks.forEach((mark) => mark(this.body, table.pay, this.level()));
    }

    makeTyped() {
      const text = this.payInput.value.trim();
      const pay = parsePay(text);
      if (pay === null) {
        this.status.textContent = REFUSED;
        this.body.replaceChildren();
        return;
      }
      const level = this.level();
      const key = text + ' ' + level;
      if (this.typed.has(key)) {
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
        this.status.textContent = 'Making the ' + level + ' chart of ' + pay.join(',') +
          '\u2026 ' + seconds + ' s';
      };
      tick();
      this.body.replaceChildren();
      const timer = setInterval(tick, 500);
      this.maker.make(pay, level === 'simple').then((chart) => {
        clearInterval(timer);
        if (chart === null) {
          this.status.textContent = REFUSED;
          return;
        }
        this.lastMakeMs = performance.now() - started;
        this.typed.set(key, chart);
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

  // Puts the Strategy view beside the table and its button in the title bar.
  vp.installStrategyView = function installStrategyView(loadChartModule) {
    const layout = document.getElementById('layout');
    const bar = document.querySelector('header.bar');
    if (layout === null || bar === null || !Array.isArray(vp.chartTables)) {
      return null;
    }
    const root = element('aside', { id: 'strategy', 'aria-label': 'Strategy chart' });
    layout.append(root);
    const button = element('button', {
      type: 'button', id: 'strategy-button', 'aria-controls': 'strategy',
      title: 'Show or hide the strategy chart (F4)', text: 'Strategy (F4)',
    });
    bar.insertBefore(button, document.getElementById('full-screen'));
    const view = new vp.StrategyView({
      root, button, tables: vp.chartTables, maker: new vp.ChartMaker(loadChartModule),
    });
    // F4 belongs to the page: caught before the game's keyboard (which
    // listens on the window too, but not while capturing) would pass it on.
    window.addEventListener('keydown', (event) => {
      if (event.key === 'F4' && !event.ctrlKey && !event.altKey && !event.metaKey) {
        event.preventDefault();
        event.stopPropagation();
        if (!event.repeat) {
          view.toggle();
        }
      }
    }, { capture: true });
    return view;
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
