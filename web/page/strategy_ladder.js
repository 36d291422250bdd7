// The ladder of a pay table's charts: one point a level, its size (the
// ideas a player learns) against what it costs a coin beside perfect play,
// drawn as SVG, and the same values as a table that a screen reader reads.
// Each point keeps its values in data- attributes, so that a test reads what
// is drawn.
(function (vp) {
  'use strict';

  const SVG = 'http://www.w3.org/2000/svg';
  const WIDTH = 320;
  const HEIGHT = 140;
  const LEFT = 54;
  const RIGHT = 10;
  const TOP = 10;
  const BOTTOM = 26;

  function svg(tag, attributes) {
    const node = document.createElementNS(SVG, tag);
    for (const [name, value] of Object.entries(attributes)) {
      if (name === 'text') node.textContent = value;
      else node.setAttribute(name, String(value));
    }
    return node;
  }

  function element(tag, attributes = {}, children = []) {
    return vp.coachMarkup.element(tag, attributes, children);
  }

  // A chart's size: the ideas it counts, or where it counts none, its parts
  // less the last line (draw five), which every chart has.
  function sizeOf(chart) {
    if (Number.isInteger(chart.ideas)) {
      return { size: chart.ideas, unit: 'ideas' };
    }
    const parts = chart.lines.slice(0, -1).reduce((n, line) => n + line.members.length, 0);
    return { size: parts, unit: 'parts' };
  }

  // The points of a table's levels: { key, name, size, unit, return, cost }.
  function ladderOf(levels) {
    return levels.map((level) => ({
      key: level.key, name: level.name, ...sizeOf(level.chart),
      return: level.chart.return, cost: level.chart.cost,
    }));
  }

  function picture(points, chosen) {
    const unit = points.length > 0 ? points[0].unit : 'ideas';
    const root = svg('svg', { viewBox: `0 0 ${WIDTH} ${HEIGHT}`, class: 'strategy-ladder-picture',
      role: 'img', 'aria-label': 'The levels, ' + unit + ' against cost: see the table below' });
    const sizes = points.map((p) => p.size);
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
        text: unit + ' to learn' }),
      svg('text', { x: 4, y: TOP + 20, text: 'cost' }));
    for (const p of points) {
      root.append(svg('circle', {
        cx: x(p.size).toFixed(1), cy: y(p.cost).toFixed(1), r: p.key === chosen ? 5 : 3.5,
        class: 'strategy-point' + (p.key === chosen ? ' chosen' : ''), 'data-level': p.key,
        'data-size': p.size, 'data-cost': p.cost, 'data-return': p.return,
      }));
    }
    return root;
  }

  function values(points, chosen) {
    const unit = points.length > 0 ? points[0].unit : 'ideas';
    const head = element('tr', {}, ['level', unit, 'return', 'cost a coin']
      .map((text) => element('th', { scope: 'col', text })));
    const rows = points.map((p) => element('tr', {
      'data-level': p.key, class: p.key === chosen ? 'chosen' : '',
      'aria-current': p.key === chosen ? 'true' : 'false',
    }, [
      element('th', { scope: 'row', text: p.name }),
      element('td', { 'data-field': 'size', text: String(p.size) }),
      element('td', { 'data-field': 'ladder-return', text: p.return.toFixed(6) }),
      element('td', { 'data-field': 'ladder-cost', text: p.cost.toFixed(7) }),
    ]));
    return element('table', { class: 'strategy-ladder-values', 'data-field': 'ladder-values' }, [
      element('caption', { text: 'The levels of this pay table' }),
      element('thead', {}, [head]), element('tbody', {}, rows)]);
  }

  // levels: a table's levels, fewest ideas first; chosen: the key shown.
  vp.strategyLadder = function strategyLadder(levels, chosen) {
    const points = ladderOf(levels);
    return element('figure', { class: 'strategy-ladder', 'data-field': 'ladder' },
      [picture(points, chosen), values(points, chosen)]);
  };
  vp.strategyLadder.sizeOf = sizeOf;
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
