// A small line chart as SVG: crisp at any size and pixel density, as wide as
// its panel. Each line keeps its values in data-values (JSON), so that a
// test reads what is drawn; the legend and the end values are text beside it,
// the picture is named by what it shows, and its values are a table beside.
(function (vp) {
  'use strict';

  const SVG = 'http://www.w3.org/2000/svg';
  const WIDTH = 320;
  const HEIGHT = 150;
  const LEFT = 44;
  const RIGHT = 6;
  const TOP = 8;
  const BOTTOM = 18;

  function svg(tag, attributes) {
    const node = document.createElementNS(SVG, tag);
    for (const [name, value] of Object.entries(attributes)) {
      if (name === 'text') node.textContent = value;
      else node.setAttribute(name, String(value));
    }
    return node;
  }

  function range(series) {
    const all = series.flatMap((s) => s.points.map((p) => p[1]));
    let low = Math.min(...all);
    let high = Math.max(...all);
    if (!(high > low)) {
      low -= 1;
      high += 1;
    }
    return { low, high };
  }

  vp.svgElement = svg;  // the Strategy view's ladder draws with it too

  // What the picture shows in words: each line from its first value to its last.
  function described(chart, series) {
    if (series.length === 0) {
      return chart.label + ': no hands yet';
    }
    return chart.label + ': ' + series.map((s) => s.name + ' from ' +
      chart.format(s.points[0][1]) + ' to ' + chart.format(s.points[s.points.length - 1][1]))
      .join('; ');
  }

  // chart: { label, series: [{ name, className, points: [[x, y], ...] }],
  //          format(y) -> text }
  vp.lineChart = function lineChart(chart) {
    const series = chart.series.filter((s) => s.points.length > 0);
    const root = svg('svg', { viewBox: `0 0 ${WIDTH} ${HEIGHT}`, class: 'trainer-chart',
      role: 'img', 'aria-label': described(chart, series) });
    if (series.length === 0) {
      root.append(svg('text', { x: WIDTH / 2, y: HEIGHT / 2, 'text-anchor': 'middle',
        text: 'No hands yet' }));
      return root;
    }
    const xs = series.flatMap((s) => s.points.map((p) => p[0]));
    const first = Math.min(...xs);
    const last = Math.max(first + 1, ...xs);
    const { low, high } = range(series);
    const x = (v) => LEFT + ((v - first) / (last - first)) * (WIDTH - LEFT - RIGHT);
    const y = (v) => TOP + ((high - v) / (high - low)) * (HEIGHT - TOP - BOTTOM);
    root.append(
      svg('line', { x1: LEFT, y1: TOP, x2: LEFT, y2: HEIGHT - BOTTOM, class: 'axis' }),
      svg('line', { x1: LEFT, y1: HEIGHT - BOTTOM, x2: WIDTH - RIGHT, y2: HEIGHT - BOTTOM,
        class: 'axis' }),
      svg('text', { x: LEFT - 3, y: TOP + 8, 'text-anchor': 'end', text: chart.format(high) }),
      svg('text', { x: LEFT - 3, y: HEIGHT - BOTTOM, 'text-anchor': 'end',
        text: chart.format(low) }),
      svg('text', { x: LEFT, y: HEIGHT - 4, text: String(first) }),
      svg('text', { x: WIDTH - RIGHT, y: HEIGHT - 4, 'text-anchor': 'end', text: String(last) }));
    for (const s of series) {
      const points = s.points.map(([px, py]) => x(px).toFixed(1) + ',' + y(py).toFixed(1));
      const [endX, endY] = s.points[s.points.length - 1];
      root.append(svg('polyline', { points: points.join(' '), class: s.className,
        'data-series': s.name, 'data-values': JSON.stringify(s.points) }),
      svg('circle', { cx: x(endX).toFixed(1), cy: y(endY).toFixed(1), r: 2.5,
        class: s.className }));
    }
    return root;
  };

  // The chart's values as a table, folded away under "Values": a row for
  // each x (xName heads its column), a column for each line.
  vp.chartValues = function chartValues(chart, xName) {
    const element = vp.coachMarkup.element;
    const series = chart.series.filter((s) => s.points.length > 0);
    const xs = Array.from(new Set(series.flatMap((s) => s.points.map((p) => p[0]))))
      .sort((a, b) => a - b);
    const at = series.map((s) => new Map(s.points));
    const rows = xs.map((px) => element('tr', {}, [element('th', { text: String(px) }),
      ...at.map((values) => element('td', { text: values.has(px) ?
        chart.format(values.get(px)) : '' }))]));
    return element('details', { class: 'trainer-values' }, [
      element('summary', { text: 'Values' }),
      element('table', {}, [
        element('thead', {}, [element('tr', {}, [xName, ...series.map((s) => s.name)]
          .map((t) => element('th', { text: t })))]),
        element('tbody', {}, rows)])]);
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
