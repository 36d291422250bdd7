// The chart level the player learns by, standing before the charts have
// come: the charts and their choice (chart_choice.js) come with the page's
// later scripts, asked for the first time a chart line is.
(function (vp) {
  'use strict';

  // The choice over the charts the page carries, which come with the page's
  // later scripts: until they have come, nothing is read by a chart, and the
  // first question asks for them.
  vp.LaterChartChoice = class LaterChartChoice {
    // load: resolves once vp.chartTables stands; storage: localStorage or null.
    constructor(load, storage) {
      this.load = load;
      this.storage = storage;
      this.choice = null;
      this.loading = null;
    }

    // Resolves to the ChartChoice, or null where the page carries no charts.
    ready() {
      if (this.loading === null) {
        this.loading = this.load().then(() => {
          if (this.choice === null && Array.isArray(vp.chartTables) && vp.chartTables.length > 0) {
            this.choice = new vp.ChartChoice(vp.chartTables, this.storage);
          }
          return this.choice;
        });
        this.loading.catch(() => {
          this.loading = null;  // asked again by the next question
        });
      }
      return this.loading;
    }

    // The chosen chart's reading, or null while the charts have not come.
    asked(read) {
      if (this.choice === null) {
        this.ready().catch(() => {});
        return null;
      }
      return read(this.choice);
    }

    latest(module) {
      return this.asked((choice) => choice.latest(module));
    }

    read(module, cards, hold, bet) {
      return this.asked((choice) => choice.read(module, cards, hold, bet));
    }

    decide(module, cards) {
      return this.asked((choice) => choice.decide(module, cards));
    }
  };

  // The choice over the charts that load brings (see LaterChartChoice).
  vp.installChartChoice = function installChartChoice(load) {
    return new vp.LaterChartChoice(load, vp.pageStorage());
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
