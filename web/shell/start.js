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
    createModule: globalThis.createVideoPoker &&
      vp.factoryWithBinary(globalThis.createVideoPoker, 'videopoker_module'),
  });
  // The audio runs while a game does, so that no click waits for it to wake.
  runner.listen({ started: () => speaker.play(), ended: () => speaker.rest() });
  // The moment of play hears each event before the parts that go by it.
  const moment = new vp.PlayMoment();
  runner.listen((event) => moment.told(event));
  document.addEventListener('visibilitychange',
    () => speaker.seen(document.visibilityState === 'visible'));
  vp.showFullScreenKeys(element('full-screen-keys'), navigator);
  vp.showInstalled(window);
  // The Strategy view and the charts the coach and the trainer speak by come
  // later, the first time they are asked for.
  const strategyParts = () => vp.lateScript('strategy_parts');
  const chartChoice = vp.installChartChoice(strategyParts);
  const coach = vp.installCoachPanel(runner, chartChoice);
  const trainer = vp.installTrainer(runner, speaker, coach, moment, chartChoice);
  const touch = vp.installTouchPlay(runner, moment, toggleFullScreen);
  const chartModule = () => vp.moduleParts('chart_module');
  const strategy = vp.installStrategyView(strategyParts, chartModule, runner, chartChoice);
  const practice = vp.installPractice(runner, chartModule, trainer, strategy, chartChoice);
  keyboard.attach(window);
  // The parts, for whatever the page was built with beside its own (the
  // tests' page); the player's page keeps them to itself.
  document.dispatchEvent(new CustomEvent('videopoker-assembled', {
    detail: { runner, speaker, moment, coach, trainer, touch, strategy, practice } }));

  // The buttons keep no focus, so Enter and space always reach the game.
  const button = (id, action) => element(id).addEventListener('click', (event) => {
    event.currentTarget.blur();
    action();
  });
  button('full-screen', toggleFullScreen);
  button('new-game', () => runner.start());

  runner.start();
  window.addEventListener('load', () => vp.registerAppWorker(document, navigator));
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
