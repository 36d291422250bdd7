// What the coach panel shows, built from the coach's JSON: the latest hand
// (the five dealt, the hold made and the best, the verdict), its 32 holds
// ranked, and the session's tally. Every shown value carries a data-field
// name, so that a test reads what the player reads.
(function (vp) {
  'use strict';

  const SUIT_SYMBOLS = { H: '\u2665', D: '\u2666', C: '\u2663', S: '\u2660' };

  function element(tag, attributes = {}, children = []) {
    const node = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) {
      if (name === 'text') {
        node.textContent = value;
      } else {
        node.setAttribute(name, value);
      }
    }
    for (const child of children) {
      node.append(child);
    }
    return node;
  }

  // "JH" as J and the heart, red for hearts and diamonds.
  function card(name, extraClass = '') {
    const rank = name[0] === 'T' ? '10' : name[0];
    const red = name[1] === 'H' || name[1] === 'D';
    return element('span', {
      class: 'coach-card' + (red ? ' red' : '') + extraClass,
      'data-card': name,
      text: rank + SUIT_SYMBOLS[name[1]],
    });
  }

  function cards(names, field) {
    const holder = element('span', { class: 'coach-cards', 'data-field': field });
    if (names.length === 0) {
      holder.append(element('span', { class: 'coach-none', text: 'none' }));
    }
    names.forEach((name) => holder.append(card(name)));
    return holder;
  }

  // The five places as videopoker-strategy writes them: "JH JS -- -- --".
  function picture(dealt, mask) {
    return dealt.map((name, i) => ((mask >> i) & 1 ? name : '--')).join(' ');
  }

  function value(text, field) {
    return element('span', { class: 'coach-value', 'data-field': field, text });
  }

  function holdLine(label, hold, field) {
    return element('div', { class: 'coach-hold', 'data-hold': field }, [
      element('span', { class: 'coach-label', text: label }),
      cards(hold.hold, field + '-cards'),
      element('span', { class: 'coach-words', 'data-field': field + '-words', text: hold.words }),
      value(hold.value, field + '-value'),
    ]);
  }

  const bestWords = (hand) => (hand.best.length > 1 ? 'A best hold (tied)' : 'The best hold');
  const summaryOf = (hand, number) => 'Hand ' + number + ' \u00b7 bet ' + hand.bet + ' \u00b7 ' +
    hand.result + (hand.won > 0 ? ', won ' + hand.won : '');

  function judgement(hand) {
    if (!hand.mistake) {
      return element('p', { class: 'coach-mark good', 'data-field': 'mark',
        text: bestWords(hand) });
    }
    return element('p', { class: 'coach-mark mistake', 'data-field': 'mark' }, [
      'Mistake: cost ',
      value(hand.cost, 'cost'),
      ' a coin, ',
      value(hand.bet_cost, 'bet-cost'),
      ' for this bet of ' + hand.bet,
    ]);
  }

  vp.coachMarkup = {
    picture,

    // The latest hand; number counts the hands of this game.
    hand(hand, number) {
      const held = hand.chosen.mask;
      const dealt = element('div', { class: 'coach-dealt', 'data-field': 'dealt' },
        hand.dealt.map((name, i) => card(name, (held >> i) & 1 ? ' held' : '')));
      const summary = summaryOf(hand, number);
      const best = hand.best.map((b) => holdLine(hand.best.length > 1 ? 'Best (tied)' : 'Best', b,
        'best'));
      return element('section', { class: 'coach-hand' + (hand.mistake ? ' mistake' : '') }, [
        element('p', { class: 'coach-summary', 'data-field': 'summary', text: summary }),
        dealt,
        holdLine('You held', hand.chosen, 'chosen'),
        ...best,
        judgement(hand),
        element('p', { class: 'coach-verdict', 'data-field': 'verdict', text: hand.verdict }),
      ]);
    },

    // The latest hand's box in words, as a screen reader is to hear it.
    handWords(hand, number, chartLine) {
      const mark = hand.mistake ? 'Mistake: cost ' + hand.cost + ' a coin, ' + hand.bet_cost +
        ' for this bet of ' + hand.bet : bestWords(hand);
      return [summaryOf(hand, number) + '.', mark + '.', hand.verdict,
        chartLine === null ? '' : 'Chart: ' + chartLine.text].filter((w) => w).join(' ');
    },

    // All 32 holds, best first, as videopoker-strategy lists them.
    holds(hand) {
      const head = element('tr', {}, ['place', 'hold', 'value'].map((t) => element('th', { text: t })));
      const rows = hand.holds.map((h) => element('tr', {
        class: (h.chosen ? 'chosen ' : '') + (h.best ? 'best' : ''),
        'data-mask': String(h.mask),
      }, [
        element('td', { text: h.place + (h.tied ? '=' : '') }),
        element('td', { class: 'coach-picture', text: picture(hand.dealt, h.mask) }),
        element('td', { class: 'coach-value', text: h.value }),
      ]));
      return element('table', { class: 'coach-holds', 'data-field': 'holds' },
        [element('thead', {}, [head]), element('tbody', {}, rows)]);
    },

    // What the game's chart says of the hand (web/chart_bridge.cpp).
    chartLine(verdict) {
      return element('p', {
        class: 'coach-chart' + (verdict.departs ? ' departs' : ''), 'data-field': 'chart-line',
      }, [element('span', { class: 'coach-label', text: 'Chart: ' }), verdict.text]);
    },

    tally(tally) {
      const line = (label, field, text) => element('tr', {}, [
        element('th', { text: label }),
        element('td', { 'data-field': field, text }),
      ]);
      const amount = (label, field, a) => element('tr', {}, [
        element('th', { text: label }),
        element('td', { 'data-field': field, text: a.quarters }),
        element('td', { 'data-field': field + '-rate', text: a.per_quarter_bet }),
      ]);
      return element('section', { class: 'coach-tally' }, [
        element('h3', { text: 'This game' }),
        element('table', {}, [element('tbody', {}, [
          line('Hands', 'hands', String(tally.hands)),
          line('Mistakes', 'mistakes', String(tally.mistakes)),
          line('Quarters bet', 'quarters-bet', String(tally.quarters_bet)),
          line('Quarters won', 'quarters-won', String(tally.quarters_won)),
          element('tr', {}, [element('th'), element('th', { text: 'quarters' }),
            element('th', { text: 'per quarter bet' })]),
          amount('Actual return', 'actual', tally.actual),
          amount('Expected of your holds', 'expected', tally.expected),
          amount('Perfect play', 'perfect', tally.perfect),
          amount('Cost of mistakes', 'mistake-cost', tally.mistake_cost),
          amount('Luck (actual \u2212 expected)', 'luck', tally.luck),
          amount('Skill (expected \u2212 perfect)', 'skill', tally.skill),
        ])]),
      ]);
    },

    element,
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
