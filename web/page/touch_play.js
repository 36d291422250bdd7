// Puts together play by pointer, touch and screen reader: the moment kept
// from the table's events, taps on the table, the control bar and the spoken
// words; and the keyboard's way round the page: Tab and Shift+Tab move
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

  // Tells `onAsk` each time the game asks for a key and `onRead` of every
  // code it reads from the keyboard, after the keyboard's own reading
  // (looked up as it is called, so that whatever wraps the keyboard's
  // methods later still runs).
  function watchReads(keyboard, onAsk, onRead) {
    const own = (name) => Object.getPrototypeOf(keyboard)[name];
    keyboard.take = function take() {
      onAsk();
      const code = own('take').call(this);
      if (code >= 0) {
        onRead(code);
      }
      return code;
    };
    keyboard.wait = function wait() {
      return own('wait').call(this).then((code) => {
        onRead(code);
        return code;
      });
    };
  }

  // Tells `onFrame` after each picture of the table shown.
  function watchFrames(screen, onFrame) {
    const own = Object.getPrototypeOf(screen).show;
    screen.show = function show(rgba) {
      const shown = own.call(this, rgba);
      onFrame();
      return shown;
    };
  }

  vp.installTouchPlay = function installTouchPlay(runner, fullScreen) {
    const element = (id) => document.getElementById(id);
    const canvas = element('table');
    const moment = new vp.PlayMoment();
    const announcer = new vp.Announcer(element('spoken'), canvas, moment);
    runner.listen({
      started: (e) => { moment.started(e); announcer.tell(e); },
      betPrompt: (e) => { moment.betPrompt(e); announcer.tell(e); },
      dealt: (e) => { moment.dealt(e); announcer.tell(e); },
      frameMoved: (e) => { moment.frameMoved(e); announcer.tell(e); },
      holdChanged: (e) => { moment.holdChanged(e); announcer.tell(e); },
      result: (e) => { moment.result(e); announcer.tell(e); },
      busted: (e) => { moment.busted(e); announcer.tell(e); },
      ended: (e) => { moment.ended(e); announcer.tell(e); },
    });
    const planner = new vp.TapPlanner();
    const pointer = new vp.TablePointer({ canvas, keyboard: runner.keyboard, moment, planner });
    // The Enter that draws, typed or from the Draw control: the cards and
    // Draw wait for the result.
    let controls = null;
    watchReads(runner.keyboard, () => {
      if (controls !== null) {
        controls.gameAsks();
      }
      announcer.gameAsks();
    }, (code) => {
      const drawing = planner.drawing;
      planner.keyRead(code, moment);
      if (planner.drawing && !drawing) {
        moment.sent();
      }
    });
    watchFrames(runner.screen, () => announcer.frameShown());
    controls = new vp.ControlBar({ root: element('controls'), runner, moment,
      table: canvas, fullScreen, coachButton: element('coach-button') });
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
