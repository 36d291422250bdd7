// The trainer's settings, remembered in the browser's storage: the warning
// before a mistake (off at first), the deal's speed, mute and the volume.
// A storage that is missing or refuses keeps them for this visit only.
(function (vp) {
  'use strict';

  const STORAGE_KEY = 'videopoker.trainer.settings';
  // How long the game's pauses last at each speed, as a share of its own.
  const PACES = { machine: 1, fast: 0.25, instant: 0 };
  const DEFAULTS = { warn: false, speed: 'machine', muted: false, volume: 1 };

  function valid(name, value) {
    switch (name) {
      case 'warn':
      case 'muted':
        return typeof value === 'boolean';
      case 'speed':
        return Object.prototype.hasOwnProperty.call(PACES, value);
      case 'volume':
        return typeof value === 'number' && value >= 0 && value <= 1;
      default:
        return false;
    }
  }

  vp.TrainerSettings = class TrainerSettings {
    constructor(storage) {
      this.storage = storage;
      this.values = Object.assign({}, DEFAULTS);
      this.listeners = [];
      this.problem = null;  // what was stored broken, in words
      let stored = null;
      try {
        stored = storage === null ? null : JSON.parse(storage.getItem(STORAGE_KEY));
      } catch (error) {
        stored = undefined;
      }
      if (stored === null) {
        return;
      }
      if (typeof stored !== 'object' || Array.isArray(stored)) {
        this.problem = 'The stored settings could not be read: the usual ones are used.';
        return;
      }
      const broken = [];
      for (const name of Object.keys(DEFAULTS)) {
        if (valid(name, stored[name])) {
          this.values[name] = stored[name];
        } else if (Object.hasOwn(stored, name)) {
          broken.push(name);
        }
      }
      if (broken.length > 0) {
        this.problem = 'The stored setting' + (broken.length > 1 ? 's ' : ' ') +
          broken.join(', ') + (broken.length > 1 ? ' were' : ' was') +
          ' broken: the usual ' + (broken.length > 1 ? 'ones are' : 'one is') + ' used.';
      }
    }

    // listener(name) hears of each setting changed.
    onChange(listener) {
      this.listeners.push(listener);
    }

    get(name) {
      return this.values[name];
    }

    // False for a value the setting cannot take.
    set(name, value) {
      if (!valid(name, value)) {
        return false;
      }
      this.values[name] = value;
      try {
        if (this.storage !== null) {
          this.storage.setItem(STORAGE_KEY, JSON.stringify(this.values));
        }
      } catch (error) {
        // Kept for this visit.
      }
      this.listeners.forEach((listener) => listener(name));
      return true;
    }

    pace() {
      return PACES[this.values.speed];
    }
  };

  vp.TrainerSettings.SPEEDS = Object.keys(PACES);
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
