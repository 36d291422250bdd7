// The chart level the player learns by: chosen in the Strategy view, kept
// for the next visit, and the chart of the game's own table at that level
// that the coach, the trainer and the view's marked line speak by. A chart
// reaches the game's module as its printed words (one part a tab, one line
// a newline), which the module reads back (web/chart_bridge.cpp).
(function (vp) {
  'use strict';

  const STORAGE_KEY = 'videopoker.strategy.level';
  const encoder = new TextEncoder();

  // The chart's lines in the words the module reads.
  function chartWords(chart) {
    return chart.lines.map((line) => line.members.join('\t')).join('\n');
  }

  // Calls the module's function with the text in the module's memory, and
  // reads the JSON it hands back.
  function callWithText(module, text, call) {
    const bytes = encoder.encode(text + '\0');
    const at = module._malloc(bytes.length);
    try {
      module.HEAPU8.set(bytes, at);
      return new vp.CoachModule(module).read(call(at));
    } finally {
      module._free(at);
    }
  }

  // A level is known by the most ideas its chart may have, as text: "12".
  const keyOf = (level) => String(level.ideas);

  // "12 ideas"; the last level carried, "28 ideas, the full chart".
  function levelName(level) {
    return level.ideas + ' ideas' + (level.chart.level === 'full' ? ', the full chart' : '');
  }

  // The level of a table that a key stands for: the same, else the largest
  // below it, else the table's first. Without a key: the table's last, the
  // full chart.
  function levelOf(table, key) {
    const levels = table.levels;
    if (key === null) {
      return levels[levels.length - 1];
    }
    const same = levels.find((level) => keyOf(level) === key);
    if (same !== undefined) {
      return same;
    }
    const below = levels.filter((level) => level.ideas <= Number(key));
    return below.length > 0 ? below[below.length - 1] : levels[0];
  }

  // The legend of a chart, each entry whole: a chart the page carries names
  // its words, the table holds their entries.
  function legendOf(table, chart) {
    const legend = Array.isArray(chart.legend) ? chart.legend : [];
    return legend.map((entry) => (typeof entry === 'string' ? table.legend[entry] : entry))
      .filter((entry) => entry !== undefined && entry !== null);
  }

  vp.ChartChoice = class ChartChoice {
    // tables: as chart_tables.js gives them, the game's own first; storage:
    // localStorage or null.
    constructor(tables, storage) {
      this.table = tables[0];
      this.storage = storage;
      this.listeners = [];
      this.key = keyOf(levelOf(this.table, this.stored()));
    }

    // The key stored, where it is one of the game's table's levels; null for
    // anything else, or where storage throws.
    stored() {
      try {
        const kept = this.storage === null ? null : this.storage.getItem(STORAGE_KEY);
        return typeof kept === 'string' && this.table.levels.some((l) => keyOf(l) === kept) ?
          kept : null;
      } catch (error) {
        return null;
      }
    }

    level() {
      return levelOf(this.table, this.key);
    }

    choose(key) {
      const level = this.table.levels.find((l) => keyOf(l) === key);
      if (level === undefined || key === this.key) {
        return;
      }
      this.key = key;
      try {
        if (this.storage !== null) {
          this.storage.setItem(STORAGE_KEY, key);
        }
      } catch (error) {
        // Kept for this visit only.
      }
      this.listeners.forEach((listener) => listener(level));
    }

    listen(listener) {
      this.listeners.push(listener);
    }

    // The latest hand the module's coach priced, read by the chosen chart;
    // null before the first.
    latest(module) {
      return callWithText(module, chartWords(this.level().chart),
        (at) => module._vp_chart_latest_json(at));
    }

    // Five dealt cards (values 0..51) held as the mask says, read by the
    // chosen chart as the coach reads the latest hand; null where not read.
    read(module, cards, hold, bet) {
      return callWithText(module, chartWords(this.level().chart),
        (at) => module._vp_chart_read_json(at, ...cards, hold, bet));
    }

    // Where the chosen chart decides five dealt cards (values 0..51).
    decide(module, cards) {
      return callWithText(module, chartWords(this.level().chart),
        (at) => module._vp_chart_decide_json(at, ...cards));
    }
  };

  vp.chartChoice = { keyOf, levelName, levelOf, legendOf, chartWords };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
