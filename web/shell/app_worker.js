// The served page registers the worker that keeps the game for play without
// the network (service_worker.js beside it). The page opened from disk, which
// has no build id, has no worker and needs none.
(function (vp) {
  'use strict';

  vp.registerAppWorker = function registerAppWorker(document, navigator) {
    const build = document.querySelector('meta[name="videopoker-build"]');
    if (!build || !navigator.serviceWorker || !/^https?:$/.test(document.location.protocol)) {
      return null;
    }
    return navigator.serviceWorker.register('service_worker.js').catch((error) => {
      console.warn('The game is not kept for play offline: ' + error);
      return null;
    });
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
