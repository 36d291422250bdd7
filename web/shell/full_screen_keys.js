// Which keys switch full screen in the browser at hand, for the key line.
// The Full screen button always does. F11 does where the page receives it:
// WebKit browsers keep F11 for themselves (the page never sees it), and a
// Mac has no full-screen F11 at all.
(function (vp) {
  'use strict';

  const WITH_F11 = 'F11 or the Full screen button: full screen';
  const WITHOUT_F11 = 'the Full screen button: full screen';

  function onMac(navigator) {
    const platform = (navigator.userAgentData && navigator.userAgentData.platform) ||
      navigator.platform || '';
    return /^(Mac|iPhone|iPad|iPod)|macOS/.test(platform);
  }

  // WebKit itself, not the browsers built on its fork (Chromium, Edge, Opera).
  function webKit(navigator) {
    const agent = navigator.userAgent || '';
    return /AppleWebKit\//.test(agent) && !/(Chrome|Chromium|Edg)\//.test(agent);
  }

  vp.f11ReachesPage = function f11ReachesPage(navigator) {
    return !onMac(navigator) && !webKit(navigator);
  };

  vp.fullScreenKeysText = function fullScreenKeysText(navigator) {
    return vp.f11ReachesPage(navigator) ? WITH_F11 : WITHOUT_F11;
  };

  vp.showFullScreenKeys = function showFullScreenKeys(element, navigator) {
    if (element) {
      element.textContent = vp.fullScreenKeysText(navigator);
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
