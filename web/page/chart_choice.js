// The chart level the player learns by: chosen in the Strategy view, kept
// for the next visit, and the chart of the game's own table at that level
// that the coach, the trainer and the view's marked line speak by. A chart
// reaches the game's module as its printed words (one part a tab, one line
// a newline), which the module reads back (web/chart_bridge.cpp).
(function (vp) {
  'use strict';

  const STORAGE_KEY = 'videopoker.strategy.level';
  const DEFAULT_LEVEL = 'full';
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

  // The level of a table that a level key stands for: the same key, else
  // the table's default level, else its last.
  function levelOf(table, key) {
    return table.levels.find((level) => level.key === key) ||
      table.levels.find((level) => level.key === DEFAULT_LEVEL) ||
      table.levels[table.levels.length - 1];
  }

  vp.ChartChoice = class ChartChoice {
    // tables: as chart_tables.js gives them, the game's own first; storage:
    // localStorage or null.
    constructor(tables, storage) {
      this.table = tables[0];
      this.storage = storage;
      this.listeners = [];
      this.key = levelOf(this.table, this.stored()).key;
    }

    // Whatever is stored, a key of no level (or storage that throws) gives
    // the default level.
    stored() {
      try {
        const kept = this.storage === null ? null : this.storage.getItem(STORAGE_KEY);
        return typeof kept === 'string' && this.table.levels.some((l) => l.key === kept) ?
          kept : DEFAULT_LEVEL;
      } catch (error) {
        return DEFAULT_LEVEL;
      }
    }

    level() {
      return levelOf(this.table, this.key);
    }

    choose(key) {
      const level = this.table.levels.find((l) => l.key === key);
      if (level === undefined || level.key === this.key) {
        return;
      }
      this.key = level.key;
      try {
        if (this.storage !== null) {
          this.storage.setItem(STORAGE_KEY, level.key);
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

    // Where the chosen chart decides five dealt cards (values 0..51).
    decide(module, cards) {
      return callWithText(module, chartWords(this.level().chart),
        (at) => module._vp_chart_decide_json(at, ...cards));
    }
  };

  // The choice over the charts the page carries; null where it carries none.
  vp.installChartChoice = function installChartChoice() {
    if (!Array.isArray(vp.chartTables) || vp.chartTables.length === 0) {
      return null;
    }
    let storage = null;
    try {
      storage = globalThis.localStorage || null;
    } catch (error) {
      // Storage turned off: the choice lasts this visit.
    }
    return new vp.ChartChoice(vp.chartTables, storage);
  };

  vp.chartChoice = { levelOf, chartWords };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
