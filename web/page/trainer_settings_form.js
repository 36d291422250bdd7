// The trainer's settings as the player changes them: the warning, the
// deal's speed, mute and the volume. Each change is kept (TrainerSettings)
// and whoever goes by a setting hears of it from there.
(function (vp) {
  'use strict';

  const SPEED_WORDS = { machine: 'as the machine', fast: 'fast', instant: 'instant' };

  vp.trainerSettingsForm = function trainerSettingsForm(settings) {
    const element = vp.coachMarkup.element;
    const control = (tag, attributes, name, read) => {
      const node = element(tag, Object.assign({ 'data-setting': name }, attributes));
      node.addEventListener('change', () => {
        // Focus stays on the setting changed; Tab or a tap on the table
        // takes the keys back to the game.
        settings.set(name, read(node));
      });
      return node;
    };
    const warn = control('input', { type: 'checkbox' }, 'warn', (n) => n.checked);
    const speed = control('select', {}, 'speed', (n) => n.value);
    for (const name of vp.TrainerSettings.SPEEDS) {
      speed.append(element('option', { value: name, text: SPEED_WORDS[name] }));
    }
    const muted = control('input', { type: 'checkbox' }, 'muted', (n) => n.checked);
    const volume = control('input', { type: 'range', min: '0', max: '100', step: '5' },
      'volume', (n) => Number(n.value) / 100);
    warn.checked = settings.get('warn');
    speed.value = settings.get('speed');
    muted.checked = settings.get('muted');
    volume.value = String(Math.round(settings.get('volume') * 100));
    return vp.trainerMarkup.settings([
      { label: 'Warn before a mistake', control: warn },
      { label: 'Deal', control: speed },
      { label: 'Mute', control: muted },
      { label: 'Volume', control: volume },
    ], settings.problem);
  };

  // The deal's speed and the sound go to their owners as set, now and on
  // each change.
  vp.followSettings = function followSettings(settings, runner, speaker) {
    const apply = () => {
      runner.setPace(settings.pace());
      speaker.setMuted(settings.get('muted'));
      speaker.setVolume(settings.get('volume'));
    };
    settings.onChange(apply);
    apply();
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
