// What the trainer shows in the coach panel, built from the coach's JSON and
// the statistics: the warning before a mistake, the hint, the settings, the
// statistics that last and the pictures. Every shown value carries a
// data-field name, so that a test reads what the player reads.
(function (vp) {
  'use strict';

  const element = (...args) => vp.coachMarkup.element(...args);
  const six = (x) => Number(x).toFixed(6);
  const dollars = (quarters) => '$' + (quarters / 4).toFixed(2);
  const named = (hold) => (hold.hold.length === 0 ? 'nothing' : hold.hold.join(' '));

  function value(text, field) {
    return element('span', { class: 'coach-value', 'data-field': field, text });
  }

  function row(label, field, text) {
    return element('tr', {}, [element('th', { text: label }),
      element('td', { 'data-field': field, text })]);
  }

  vp.trainerMarkup = {
    // The words a screen reader hears for a warning.
    warningWords(hand, chart = null) {
      const best = hand.best.map((b) => named(b) + ' (' + b.words + ') ' + six(b.value));
      return 'Not the best hold. You hold ' + named(hand.chosen) + ' (' + hand.chosen.words +
        '), ' + six(hand.chosen.value) + ' a coin; best ' + best.join(' or ') + '; cost ' +
        six(hand.bet_cost) + ' for this bet of ' + hand.bet + '.' +
        (chart ? ' Chart: ' + chart.text + '.' : '') + ' Enter draws anyway.';
    },

    // The chosen chart's words on the hand, where it was read.
    chartLine(chart, field) {
      return chart ? [element('p', { class: 'coach-chart', 'data-field': field }, [
        element('span', { class: 'coach-label', text: 'Chart: ' }), chart.text])] : [];
    },

    warning(hand, drawAnyway, chart = null) {
      const button = element('button', { type: 'button',
        'data-action': 'draw-anyway', text: 'Draw anyway' });
      button.addEventListener('click', (event) => {
        if (event.detail > 0) {
          event.currentTarget.blur();  // a tap leaves no focus; a key keeps it
        }
        drawAnyway();
      });
      const line = (label, hold, field) => element('p', { class: 'trainer-hold' }, [
        element('span', { class: 'coach-label', text: label + ' ' }),
        element('span', { 'data-field': field + '-cards', text: named(hold) }),
        ' (' + hold.words + '): ',
        value(six(hold.value), field + '-value'), ' a coin']);
      return element('div', { class: 'trainer-warning', 'data-field': 'warning' }, [
        element('p', { class: 'trainer-warning-title', text: 'That is not the best hold' }),
        line('You hold', hand.chosen, 'warning-chosen'),
        ...hand.best.map((b) => line(hand.best.length > 1 ? 'Best (tied)' : 'Best', b,
          'warning-best')),
        element('p', {}, ['Cost ', value(six(hand.cost), 'warning-cost'), ' a coin, ',
          value(six(hand.bet_cost), 'warning-bet-cost'), ' for this bet of ' + hand.bet]),
        ...vp.trainerMarkup.chartLine(chart, 'warning-chart'),
        element('p', { class: 'trainer-warning-keys' }, [
          'Enter or ', button, ' draws as held; change a hold to go on choosing.']),
      ]);
    },

    // With the chosen chart's reading, the line that decides the hand.
    hint(best, chart = null) {
      return element('div', { class: 'trainer-hint-box' }, [
        element('p', { class: 'trainer-hint', 'data-field': 'hint' }, [
          'Hint: hold ' + best.map(named).join(' or ') + ' (' + best[0].words + '), ',
          value(six(best[0].value), 'hint-value'), ' a coin']),
        ...(chart ? [element('p', { class: 'coach-chart', 'data-field': 'hint-chart',
          text: 'Your level\'s chart: line ' + chart.line + ', ' + chart.words + ', keeps ' +
            (chart.hold.length > 0 ? chart.hold.join(' ') : 'no card') }),
        ] : []),
      ]);
    },

    // fields: [{ name, label, control }] with the controls made by the panel.
    // problem: what was stored broken, in words, or null.
    settings(fields, problem = null) {
      return element('fieldset', { class: 'trainer-settings' }, [
        element('legend', { text: 'Trainer' }),
        problem === null ? '' : element('p', { class: 'trainer-problem',
          'data-field': 'settings-problem', text: problem }),
        ...fields.map((f) => element('label', { class: 'trainer-setting' }, [
          element('span', { text: f.label }), f.control])),
      ]);
    },

    // said: what the latest import or reset came to, or ''.
    statistics(stats, actions, said = '') {
      const d = stats.data;
      const rate = (q) => (d.quartersBet > 0 ? (q / d.quartersBet).toFixed(4) : '\u2013');
      const per100 = d.hands > 0 ? ((d.mistakeCost / d.hands) * 100).toFixed(2) : '\u2013';
      const kinds = stats.kinds().slice(0, 5).map((k) => element('li', {}, [
        k.kind + ': ' + k.count + '\u00d7, ', value(k.cost.toFixed(2), 'kind-cost'), ' quarters']));
      const history = d.history.slice(-5).reverse().map((h) => element('tr', {}, [
        element('td', { text: String(h.hand) }),
        element('td', { class: 'coach-picture', text: h.dealt.join(' ') }),
        element('td', { text: h.held.join(' ') || 'none' }),
        element('td', { text: h.cost > 0 ? '\u2212' + h.cost.toFixed(3) : 'best' }),
        element('td', { text: h.result + (h.won > 0 ? ' +' + h.won : '') })]));
      const link = (text, action) => {
        const a = element('a', { href: '#', 'data-action': action, text });
        a.addEventListener('click', (event) => actions[action](event));
        return a;
      };
      const button = (text, action, press) => {
        const node = element('button', { type: 'button', 'data-action': action, text });
        node.addEventListener('click', (event) => {
          if (event.detail > 0) {
            event.currentTarget.blur();  // a tap leaves no focus; a key keeps it
          }
          press();
        });
        return node;
      };
      const reset = button('Reset statistics', 'reset-statistics', () => actions.reset());
      const file = element('input', { type: 'file', accept: '.json,application/json',
        class: 'trainer-import-file', 'data-action': 'import-file', hidden: '' });
      file.addEventListener('change', () => {
        const chosen = file.files[0];
        if (chosen !== undefined) {
          chosen.text().then((text) => actions.import(text),
            () => actions.import(''));
        }
      });
      const load = button('Import JSON', 'import-statistics', () => file.click());
      return element('section', { class: 'trainer-statistics' }, [
        element('h3', { text: 'All games' }),
        stats.problem === null ? '' : element('p', { class: 'trainer-problem',
          'data-field': 'stats-problem', text: stats.problem }),
        element('table', {}, [element('tbody', {}, [
          row('Hands', 'life-hands', String(d.hands)),
          row('Quarters bet', 'life-bet', String(d.quartersBet)),
          row('Quarters won', 'life-won', String(d.quartersWon)),
          row('Return per quarter', 'life-actual', rate(d.quartersWon)),
          row('Expected of your holds', 'life-expected', rate(d.expected)),
          row('Perfect play', 'life-perfect', rate(d.perfect)),
          row('Mistakes', 'life-mistakes', String(d.mistakes)),
          row('Their cost, quarters', 'life-cost', d.mistakeCost.toFixed(2)),
          row('Cost per 100 hands', 'life-cost-100', per100),
          row('Best hand', 'life-best', d.best === null ? '\u2013' :
            d.best.result + ' (' + d.best.cards.join(' ') + ')'),
        ])]),
        kinds.length === 0 ? '' : element('h4', { text: 'Costliest mistakes' }),
        kinds.length === 0 ? '' : element('ul', { class: 'trainer-kinds' }, kinds),
        history.length === 0 ? '' : element('table', { class: 'trainer-history' }, [
          element('thead', {}, [element('tr', {}, ['#', 'dealt', 'held', 'cost', 'result']
            .map((t) => element('th', { text: t })))]),
          element('tbody', {}, history)]),
        element('p', { class: 'trainer-actions' }, [
          'Last ' + d.history.length + ' hands: ', link('CSV', 'csv'), ' \u00b7 ',
          link('JSON', 'json'), ' ', load, file, ' ', reset]),
        element('p', { class: 'trainer-import-said', role: 'status', 'data-field': 'stats-said',
          text: said }),
      ]);
    },

    // session: [{ actual, expected, perfect }] stakes in quarters, one a hand.
    pictures(session, stats) {
      const points = (key) => session.map((s, i) => [i, s[key]]);
      const stakeChart = {
        label: 'The stake after each hand of this game', format: dollars,
        series: [
          { name: 'actual', className: 'actual', points: points('actual') },
          { name: 'expected', className: 'expected', points: points('expected') },
          { name: 'perfect', className: 'perfect', points: points('perfect') },
        ],
      };
      const costChart = {
        label: 'Cost of mistakes per 100 hands, all games', format: (q) => q.toFixed(1),
        series: [{ name: 'cost', className: 'cost', points: stats.data.costPer100 }],
      };
      const stake = vp.lineChart(stakeChart);
      const cost = vp.lineChart(costChart);
      const key = (className, text) => element('span', { class: 'trainer-key ' + className, text });
      return element('section', { class: 'trainer-pictures', 'data-field': 'pictures' }, [
        element('h3', { text: 'This game\u2019s stake' }),
        stake,
        element('p', { class: 'trainer-legend' }, [key('actual', 'actual'),
          key('expected', 'expected of your holds'), key('perfect', 'perfect play')]),
        vp.chartValues(stakeChart, 'hand'),
        element('h3', { text: 'Mistakes\u2019 cost per 100 hands (quarters)' }),
        cost,
        vp.chartValues(costChart, 'hands'),
      ]);
    },
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
