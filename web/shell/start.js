// Puts the page's parts together and starts the first game.
(function (vp) {
  'use strict';

  const element = (id) => document.getElementById(id);
  const layout = element('layout');

  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (layout.requestFullscreen) {
      layout.requestFullscreen().catch(() => {});
    }
  }

  const speaker = new vp.Speaker(globalThis.AudioContext || globalThis.webkitAudioContext,
    () => performance.now());
  let runner = null;
  const keyboard = new vp.Keyboard({
    fullScreen: toggleFullScreen,
    firstInput: () => speaker.unlock(),
    idleKey: (event) => runner.idleKey(event),
  });
  runner = new vp.GameRunner({
    keyboard,
    speaker,
    screen: new vp.ScreenView(element('table'), element('table-box')),
    consoleText: new vp.ConsoleText(element('console')),
    status: element('status'),
    newGameButton: element('new-game'),
    createModule: globalThis.createVideoPoker,
  });
  vp.runner = runner;
  // The audio runs while a game does, so that no click waits for it to wake.
  runner.listen({ started: () => speaker.play(), ended: () => speaker.rest() });
  document.addEventListener('visibilitychange',
    () => speaker.seen(document.visibilityState === 'visible'));
  vp.showFullScreenKeys(element('full-screen-keys'), navigator);
  vp.coach = vp.installCoachPanel(runner);
  vp.trainer = vp.installTrainer(runner, speaker, vp.coach);
  vp.touch = vp.installTouchPlay(runner, toggleFullScreen);
  vp.strategy = vp.installStrategyView(globalThis.createVideoPoker);
  vp.practice = vp.installPractice(runner, globalThis.createVideoPoker, vp.trainer);
  keyboard.attach(window);

  // The buttons keep no focus, so Enter and space always reach the game.
  const button = (id, action) => element(id).addEventListener('click', (event) => {
    event.currentTarget.blur();
    action();
  });
  button('full-screen', toggleFullScreen);
  button('new-game', () => runner.start());

  runner.start();
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
