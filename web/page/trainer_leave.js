// Asks before the page is closed or reloaded while leaving would lose
// something: a stake won or lost, or a hand under way.
(function (vp) {
  'use strict';

  // moment: the PlayMoment; running: a game is under way.
  vp.inPlay = function inPlay(moment, running) {
    return running && (moment.stake !== moment.startingStake || moment.stage === 'holds');
  };

  vp.askBeforeLeaving = function askBeforeLeaving(window, moment, runner) {
    window.addEventListener('beforeunload', (event) => {
      if (vp.inPlay(moment, runner.running)) {
        event.preventDefault();
        event.returnValue = '';
      }
    });
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
