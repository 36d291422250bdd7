// Progress in practice as the player sees it: for each line of the chart
// practised, a picture of its accuracy (green) and of the cost of its holds
// per 100 hands (red) after each of its deals, and the same values as text.
(function (vp) {
  'use strict';

  const SVG = 'http://www.w3.org/2000/svg';
  const WIDTH = 72;
  const HEIGHT = 24;
  const element = (...args) => vp.coachMarkup.element(...args);

  function svg(tag, attributes) {
    const node = document.createElementNS(SVG, tag);
    Object.entries(attributes).forEach(([name, value]) => node.setAttribute(name, String(value)));
    return node;
  }

  // The line's points, its accuracy from 0 to 1 and its cost up to the most
  // it reached, left to right in the order answered.
  function sparkline(series) {
    const picture = svg('svg', { width: WIDTH, height: HEIGHT, viewBox: `0 0 ${WIDTH} ${HEIGHT}`,
      role: 'img', class: 'practice-spark' });
    const most = Math.max(...series.map((p) => p.costPer100), 1e-9);
    const x = (i) => (series.length === 1 ? WIDTH / 2 : (i / (series.length - 1)) * (WIDTH - 2) + 1);
    const path = (y) => series.map((p, i) => `${x(i).toFixed(1)},${y(p).toFixed(1)}`).join(' ');
    picture.append(
      svg('polyline', { points: path((p) => HEIGHT - 1 - p.accuracy * (HEIGHT - 2)),
        class: 'practice-accuracy', fill: 'none' }),
      svg('polyline', { points: path((p) => HEIGHT - 1 - (p.costPer100 / most) * (HEIGHT - 2)),
        class: 'practice-cost', fill: 'none' }));
    return picture;
  }

  const percent = (x) => (x * 100).toFixed(0) + ' %';

  vp.practiceProgressMarkup = function practiceProgressMarkup(progress, dealsAnswered) {
    const practised = progress.lines.filter((l) => l.answered > 0);
    const learnt = progress.lines.filter((l) => l.learnt).length;
    const summary = element('p', { class: 'practice-summary', 'data-field': 'learnt-summary' }, [
      progress.learnt ? 'This chart is learnt: every line, ten right in a row.' :
        learnt + ' of ' + progress.lines.length + ' lines learnt (ten right in a row); ' +
        dealsAnswered + ' practice deals answered in all.']);
    if (practised.length === 0) {
      return [element('h3', { text: 'Progress on this chart' }), summary];
    }
    const head = element('tr', {}, ['line', 'over time', 'deals', 'right', 'cost / 100',
      'in a row'].map((text) => element('th', { text })));
    const rows = practised.map((l) => {
      const spark = sparkline(l.series);
      spark.setAttribute('aria-label', 'line ' + l.line + ': right ' + percent(l.accuracy) +
        ', cost ' + l.costPer100.toFixed(4) + ' coins per 100 hands');
      return element('tr', { 'data-line': String(l.line), class: l.learnt ? 'learnt' : '' }, [
        element('td', { title: l.pattern, text: String(l.line) + (l.learnt ? ' \u2713' : '') }),
        element('td', {}, [spark]),
        element('td', { 'data-field': 'answered', text: String(l.answered) }),
        element('td', {}, [element('span', { 'data-field': 'accuracy', text: percent(l.accuracy) }),
          element('br'), element('span', { class: 'practice-recent', 'data-field': 'recent-accuracy',
            text: 'last 10: ' + percent(l.recentAccuracy) })]),
        element('td', {}, [element('span', { 'data-field': 'cost-per-100',
          text: l.costPer100.toFixed(4) }), element('br'), element('span', {
          class: 'practice-recent', 'data-field': 'recent-cost', text: 'last 10: ' +
            l.recentCostPer100.toFixed(4) })]),
        element('td', { 'data-field': 'streak', text: String(l.streak) +
          (l.learnt ? ' learnt' : '') }),
      ]);
    });
    return [element('h3', { text: 'Progress on this chart' }), summary,
      element('table', { class: 'practice-progress-table' },
        [element('thead', {}, [head]), element('tbody', {}, rows)])];
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
