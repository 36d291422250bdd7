// The statistics' export: the link pressed becomes a download of the text.
(function (vp) {
  'use strict';

  vp.exportAs = function exportAs(link, type, name, text) {
    link.href = 'data:' + type + ';charset=utf-8,' + encodeURIComponent(text);
    link.download = name;
    link.blur();
  };

  // The statistics box's export actions for the lasting statistics.
  vp.exportActions = function exportActions(stats) {
    return {
      csv: (event) => vp.exportAs(event.currentTarget, 'text/csv', 'videopoker-hands.csv',
        stats.csv()),
      json: (event) => vp.exportAs(event.currentTarget, 'application/json',
        'videopoker-hands.json', stats.json()),
    };
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
