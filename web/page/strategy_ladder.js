// The ladder of a pay table's charts: one point a level, its size (the
// ideas a player learns) against what it costs a coin beside perfect play,
// drawn as SVG, and the same values as a table that a screen reader reads.
// Each point keeps its values in data- attributes, so that a test reads what
// is drawn.
(function (vp) {
  'use strict';

  const svg = (tag, attributes) => vp.svgElement(tag, attributes);  // trainer_chart.js
  const WIDTH = 320;
  const HEIGHT = 140;
  const LEFT = 54;
  const RIGHT = 10;
  const TOP = 10;
  const BOTTOM = 26;

  function element(tag, attributes = {}, children = []) {
    return vp.coachMarkup.element(tag, attributes, children);
  }

  // The ladder's points, { key, ideas, return, cost, carried }: carried where
  // the level's chart is at hand to choose.
  function pointsOf(table) {
    const carried = new Set(table.levels.map(vp.chartChoice.keyOf));
    return table.ladder.map((point) => ({
      key: String(point.ideas), ideas: point.ideas, return: point.return, cost: point.cost,
      carried: carried.has(String(point.ideas)),
    }));
  }

  function picture(points, chosen) {
    const root = svg('svg', { viewBox: `0 0 ${WIDTH} ${HEIGHT}`, class: 'strategy-ladder-picture',
      role: 'img', 'aria-label': 'The ladder, ideas against cost: its values are in the table ' +
        'below' });
    const sizes = points.map((p) => p.ideas);
    const first = Math.min(0, ...sizes);
    const last = Math.max(first + 1, ...sizes);
    const high = Math.max(...points.map((p) => p.cost), 0) || 1;
    const x = (v) => LEFT + ((v - first) / (last - first)) * (WIDTH - LEFT - RIGHT);
    const y = (v) => TOP + ((high - v) / high) * (HEIGHT - TOP - BOTTOM);
    root.append(
      svg('line', { x1: LEFT, y1: TOP, x2: LEFT, y2: HEIGHT - BOTTOM, class: 'axis' }),
      svg('line', { x1: LEFT, y1: HEIGHT - BOTTOM, x2: WIDTH - RIGHT, y2: HEIGHT - BOTTOM,
        class: 'axis' }),
      svg('text', { x: LEFT - 4, y: TOP + 8, 'text-anchor': 'end', text: high.toFixed(5) }),
      svg('text', { x: LEFT - 4, y: HEIGHT - BOTTOM, 'text-anchor': 'end', text: '0' }),
      svg('text', { x: LEFT, y: HEIGHT - BOTTOM + 11, text: String(first) }),
      svg('text', { x: WIDTH - RIGHT, y: HEIGHT - BOTTOM + 11, 'text-anchor': 'end',
        text: String(last) }),
      svg('text', { x: (LEFT + WIDTH) / 2, y: HEIGHT - 3, 'text-anchor': 'middle',
        text: 'ideas to learn' }),
      svg('text', { x: 4, y: TOP + 20, text: 'cost' }));
    for (const p of points) {
      root.append(svg('circle', {
        cx: x(p.ideas).toFixed(1), cy: y(p.cost).toFixed(1), r: p.key === chosen ? 5 : 3,
        class: 'strategy-point' + (p.carried ? ' carried' : '') + (p.key === chosen ? ' chosen' : ''),
        'data-level': p.key, 'data-ideas': p.ideas, 'data-cost': p.cost, 'data-return': p.return,
      }));
    }
    return root;
  }

  function values(points, chosen) {
    const head = element('tr', {}, ['ideas', 'return', 'cost a coin']
      .map((text) => element('th', { scope: 'col', text })));
    const rows = points.map((p) => element('tr', {
      'data-level': p.key, class: p.key === chosen ? 'chosen' : '',
      'aria-current': p.key === chosen ? 'true' : 'false',
    }, [
      element('th', { scope: 'row', 'data-field': 'ideas', text: String(p.ideas) }),
      element('td', { 'data-field': 'ladder-return', text: p.return.toFixed(7) }),
      element('td', { 'data-field': 'ladder-cost', text: p.cost.toFixed(7) }),
    ]));
    return element('details', { class: 'strategy-ladder-details' }, [
      element('summary', { text: 'The ladder\'s values' }),
      element('table', { class: 'strategy-ladder-values', 'data-field': 'ladder-values' }, [
        element('caption', { text: 'The best chart of each number of ideas: its return and ' +
          'what it costs beside perfect play' }),
        element('thead', {}, [head]), element('tbody', {}, rows)]),
    ]);
  }

  // table: with its ladder and levels; chosen: the key of the level shown.
  vp.strategyLadder = function strategyLadder(table, chosen) {
    const points = pointsOf(table);
    return element('figure', { class: 'strategy-ladder', 'data-field': 'ladder' },
      [picture(points, chosen), values(points, chosen)]);
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
