// Progress in practice, line by line of a chart: how often each line's
// deals were answered right and what the holds made cost per 100 hands, over
// time; a line is learnt once its last ten deals were answered right, and a
// level once all of its lines are.
(function (vp) {
  'use strict';

  const LEARNT_AFTER = 10;
  const RECENT = 10;

  const costPer100 = (answers) =>
    answers.length === 0 ? 0 : (answers.reduce((s, a) => s + a.cost, 0) / answers.length) * 100;
  const accuracy = (answers) =>
    answers.length === 0 ? 0 : answers.filter((a) => a.right).length / answers.length;

  function streak(answers) {
    let run = 0;
    for (let i = answers.length - 1; i >= 0 && answers[i].right; i -= 1) {
      run += 1;
    }
    return run;
  }

  // Accuracy and cost per 100 hands after each answer of the line: the
  // points of its picture.
  function series(answers) {
    let right = 0;
    let cost = 0;
    return answers.map((a, i) => {
      right += a.right ? 1 : 0;
      cost += a.cost;
      return { n: a.n, accuracy: right / (i + 1), costPer100: (cost / (i + 1)) * 100 };
    });
  }

  // chartLines: [{ line, pattern }] of the level's chart; answers: the
  // record's, every chart's. -> { lines: [...], learnt: the level's }
  vp.practiceProgress = function practiceProgress(chartKey, chartLines, answers) {
    const own = answers.filter((a) => a.chart === chartKey);
    const lines = chartLines.map(({ line, pattern }) => {
      const of = own.filter((a) => a.line === line);
      const recent = of.slice(-RECENT);
      const run = streak(of);
      return {
        line, pattern, answered: of.length, right: of.filter((a) => a.right).length,
        accuracy: accuracy(of), costPer100: costPer100(of),
        recentAccuracy: accuracy(recent), recentCostPer100: costPer100(recent),
        streak: run, learnt: run >= LEARNT_AFTER, series: series(of),
      };
    });
    return { lines, learnt: lines.length > 0 && lines.every((l) => l.learnt) };
  };

  // The learnt lines' numbers of a chart.
  vp.practiceLearntLines = function practiceLearntLines(chartKey, answers) {
    const byLine = new Map();
    answers.filter((a) => a.chart === chartKey).forEach((a) => {
      byLine.set(a.line, a.right ? (byLine.get(a.line) || 0) + 1 : 0);
    });
    return new Set([...byLine].filter(([, run]) => run >= LEARNT_AFTER).map(([line]) => line));
  };

  vp.practiceProgress.LEARNT_AFTER = LEARNT_AFTER;
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
