// Scripts the first table does not need, run the first time something asks
// for them: inside the one file as text the browser does not parse
// (NAME-js), beside the served page as NAME.js (kept by the app's worker).
(function (vp) {
  'use strict';

  const running = new Map();  // name -> the promise of its run

  // Resolves once the script has run; a failed load is tried again next time.
  vp.lateScript = function lateScript(name, document = globalThis.document) {
    if (!running.has(name)) {
      const run = vp.moduleScript(name, document).then((text) => {
        const script = document.createElement('script');
        script.textContent = text;
        document.head.append(script);
      });
      run.catch(() => running.delete(name));
      running.set(name, run);
    }
    return running.get(name);
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
