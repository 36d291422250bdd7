// The trainer in the coach panel, put together from its parts: the advice
// box (trainer_advice.js), the warning's gate (trainer_warning.js), the
// hint's overlay (trainer_hint.js), the settings (trainer_settings_form.js),
// the lasting statistics with their export (trainer_statistics.js,
// trainer_export.js), this game's pictures (trainer_pictures.js) and the
// question before leaving (trainer_leave.js). Each part follows the table's
// events and the keyboard's points itself; none writes another's fields.
(function (vp) {
  'use strict';

  // parts: { runner, speaker, coach (the CoachPanel), moment (PlayMoment),
  //          overlay (over the canvas), canvas, chartChoice (the chart the
  //          warning and the hint speak by, or null) }
  vp.makeTrainer = function makeTrainer(parts) {
    const { runner, speaker, coach, moment, overlay, canvas, chartChoice } = parts;
    const keyboard = runner.keyboard;
    const module = () => runner.module;
    const price = (hold) => (module() === null ? null :
      new vp.CoachModule(module()).analyze(moment.cards, hold, moment.bet));
    const chartLine = (hold) => (module() === null || !chartChoice ? null :
      chartChoice.read(module(), moment.cards, hold, moment.bet));
    const settings = new vp.TrainerSettings(coach.storage);
    const stats = new vp.TrainerStats(coach.storage);
    const advice = new vp.TrainerAdvice(coach);
    const warning = new vp.WarningGate({ keyboard, moment, settings, advice, price, chartLine,
      running: () => runner.running });
    // Where the game says its cards lie on the table.
    const cardBox = (i) => {
      const [left, top, size] = moment.places[i];
      return { left, top, width: size, height: size };
    };
    const hint = new vp.HintOverlay({ keyboard, moment, advice, overlay, canvas, price, chartLine,
      cardBox });
    const statistics = new vp.TrainerStatistics({ stats, module });
    const pictures = new vp.TrainerPictures(stats);
    statistics.listen(pictures);
    vp.followSettings(settings, runner, speaker);
    coach.root.insertBefore(advice.box, coach.latest);
    coach.root.append(vp.trainerSettingsForm(settings), pictures.box, statistics.box, advice.said);
    for (const listener of [warning, hint, statistics, pictures]) {
      runner.listen(listener);
    }
    if (chartChoice) {
      // The hint and the warning may speak by the chart from the first hand
      // dealt: its charts are asked for then, after the first table.
      runner.listen({ dealt: () => chartChoice.ready().catch(() => {}) });
    }
    return { settings, stats, advice, warning, hint, statistics, pictures };
  };

  vp.installTrainer = function installTrainer(runner, speaker, coach, moment, chartChoice) {
    const box = document.getElementById('table-box');
    const canvas = document.getElementById('table');
    if (coach === null || box === null || canvas === null) {
      return null;
    }
    const overlay = vp.coachMarkup.element('div', { class: 'trainer-overlay', hidden: '',
      'aria-hidden': 'true' });
    box.append(overlay);
    const trainer = vp.makeTrainer({ runner, speaker, coach, moment, overlay, canvas,
      chartChoice });
    trainer.statistics.followOtherTabs(window);
    vp.askBeforeLeaving(window, moment, runner);
    return trainer;
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
