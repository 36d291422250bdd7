// The chart shown as a pocket card: what the print stylesheet prints, alone,
// on one A6 page: the pay table and level, the rule, the lines' words and
// the legend. Hidden on screen.
(function (vp) {
  'use strict';

  function element(tag, attributes = {}, children = []) {
    return vp.coachMarkup.element(tag, attributes, children);
  }

  function exampleText(example) {
    return Array.isArray(example) ? example.join(' ') : String(example || '');
  }

  // The legend's words, each defined, with its example where it has one.
  function legend(table, chart) {
    const words = vp.chartChoice.legendOf(table, chart);
    if (words.length === 0) {
      return [];
    }
    const entries = words.flatMap((entry) => {
      const example = exampleText(entry.example);
      return [
        element('dt', { text: entry.word }),
        element('dd', { text: entry.meaning + (example ? ' (' + example + ')' : '') }),
      ];
    });
    return [element('dl', { class: 'strategy-legend', 'data-field': 'legend' }, entries)];
  }

  // table: { name, legend }; level: { ideas, chart }.
  vp.strategyPocket = function strategyPocket(table, level) {
    const chart = level.chart;
    const lines = chart.lines.map((line) => element('li', { value: String(line.line),
      text: line.pattern }));
    return [
      element('h1', { text: 'Jacks or better: ' + table.name }),
      element('p', { text: vp.chartChoice.levelName(level) + ' \u00b7 return ' +
        chart.return.toFixed(6) + ' (perfect play ' + chart.optimal_return.toFixed(6) + ')' }),
      element('p', { text: 'Hold the cards of the first line that the dealt hand contains; on ' +
        'a line with several parts, the first part that fits. ' + chart.tie_rule }),
      element('ol', { 'data-field': 'card-lines' }, lines),
      ...legend(table, chart),
    ];
  };
  vp.strategyPocket.legend = legend;
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
