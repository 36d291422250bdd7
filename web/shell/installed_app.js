// The page started as an installed app (from the home screen): the browser's
// bars are gone already, so the key line and the Full screen button say
// what full screen means there. Where the app has the whole screen (display
// mode fullscreen) or the browser has no full screen to give (an iPhone's
// home-screen app), the button goes and the key line says so.
(function (vp) {
  'use strict';

  const MODES = ['fullscreen', 'standalone'];
  const WHOLE_SCREEN = 'installed: the game has the whole screen';

  // 'fullscreen', 'standalone' or null for a page in a browser's tab.
  vp.installedMode = function installedMode(window) {
    const mode = MODES.find((name) => window.matchMedia('(display-mode: ' + name + ')').matches);
    if (mode) {
      return mode;
    }
    return window.navigator.standalone === true ? 'standalone' : null;
  };

  vp.showInstalled = function showInstalled(window) {
    const document = window.document;
    const keys = document.getElementById('full-screen-keys');
    const button = document.getElementById('full-screen');
    const update = () => {
      const mode = vp.installedMode(window);
      const wholeScreen = mode === 'fullscreen' || (mode !== null && !document.fullscreenEnabled);
      document.documentElement.classList.toggle('installed', mode !== null);
      button.hidden = wholeScreen;
      if (keys) {
        keys.textContent = wholeScreen ? WHOLE_SCREEN : vp.fullScreenKeysText(window.navigator);
      }
    };
    for (const name of MODES) {
      window.matchMedia('(display-mode: ' + name + ')').addEventListener('change', update);
    }
    update();
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
