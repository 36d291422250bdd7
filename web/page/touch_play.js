// Puts together play by pointer, touch and screen reader, all going by the
// moment of play the game hands the page: taps on the table (by the game's
// tap rule), the control bar and the spoken words; and the keyboard's way
// round the page: Tab and Shift+Tab move
// between the table and the controls, Enter and space press the control that
// has focus, and every other key goes to the game wherever focus is.
(function (vp) {
  'use strict';

  function keepKeysForFocusedButtons(window) {
    window.addEventListener('keydown', (event) => {
      const onButton = event.target && event.target.tagName === 'BUTTON';
      if (event.key === 'Tab' || (onButton && (event.key === 'Enter' || event.key === ' '))) {
        event.stopPropagation();  // the browser's own action, not the game's key
      }
    }, true);
  }

  // moment: the PlayMoment, told of each event before this part is.
  vp.installTouchPlay = function installTouchPlay(runner, moment, fullScreen) {
    const element = (id) => document.getElementById(id);
    const canvas = element('table');
    const announcer = new vp.Announcer(element('spoken'), canvas, moment);
    runner.listen((event) => announcer.tell(event));
    const taps = new vp.ModuleTaps(() => runner.module);
    const pointer = new vp.TablePointer({ canvas, keyboard: runner.keyboard, moment, taps });
    const controls = new vp.ControlBar({ root: element('controls'), runner, moment, taps,
      table: canvas, fullScreen, coachButton: element('coach-button') });
    // The game asks for a key once it has shown what it was showing: a
    // deal's five cards.
    const asks = () => {
      controls.gameAsks();
      announcer.gameAsks();
    };
    runner.keyboard.onRead(asks);
    runner.keyboard.onWaiting(asks);
    runner.screen.onShown(() => announcer.frameShown());
    for (const id of ['full-screen', 'new-game', 'coach-button']) {
      const button = element(id);
      if (button) {
        button.removeAttribute('tabindex');
      }
    }
    keepKeysForFocusedButtons(window);
    return { moment, pointer, controls, announcer };
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
