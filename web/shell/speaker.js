// The speaker through Web Audio: each tone becomes a square wave on the
// audio clock, placed a fixed latency after the moment it really started and
// exactly as long as it was on, with the page's clock tied to the audio
// clock. So a click sounds as its card shows, a card's pause after
// the one before, or not at all: an audio clock that stands still (a context
// starting, or waking, which takes a second in some browsers) gets no
// clicks, and a click that could only be played late is left out. Nothing
// here ever holds the game up.
// Browsers start sound only after the player touched the page: the context
// is made (or woken) on a key or click. Without Web Audio, or before that
// first input, the game plays silently. The context runs while a game is
// under way and the page is seen, so that no click waits for it to wake; it
// sleeps when the game ends, when the page is hidden, and a minute after the
// last key or click (a running context costs a little CPU all the time), and
// the next key wakes it.
(function (vp) {
  'use strict';

  const LOUDNESS = 0.25;  // a square wave at full scale is harsh
  // Longer than a click, so that a click is placed ahead of the audio clock
  // and played whole.
  const LATENCY_SECONDS = 0.04;
  // The two clocks are tied again when they drift this far apart.
  const MOST_DRIFT_SECONDS = 0.05;
  // Two tones whose places on the audio clock overlap by less than this
  // still follow each other (rounding of the two clocks); more, and the
  // later one could only be played late.
  const TOUCHING_SECONDS = 0.001;
  // Looks at the audio clock closer together than this tell nothing new; a
  // clock that went on this far since the last look runs.
  const LOOK_APART_SECONDS = 0.02;
  const MOVED_SECONDS = 0.1;
  const SLEEP_AFTER_MS = 60000;

  vp.Speaker = class Speaker {
    constructor(AudioContextClass, now) {
      this.AudioContextClass = AudioContextClass;
      this.now = now;  // milliseconds
      this.context = null;
      this.output = null;
      this.toneStartedAt = null;
      this.sounding = null;    // { oscillator, start } of the tone that is on
      this.offset = null;      // audio clock minus page clock, in seconds
      this.lastEnd = 0;        // where the last tone ends on the audio clock
      this.look = null;        // { page, audio }: both clocks at the last look, in seconds
      this.moving = false;     // the audio clock moved at the last look
      this.wanted = false;     // a game is under way
      this.leftOutListeners = [];
      this.sleepTimer = null;
      this.volume = 1;     // 0..1 of the loudness
      this.muted = false;  // a muted speaker starts no oscillator
    }

    // listener() hears of each tone left out as too late to sound.
    onLeftOut(listener) {
      this.leftOutListeners.push(listener);
    }

    setMuted(muted) {
      this.muted = muted === true;
    }

    // A tone is on now (whether or not it can be heard).
    toneIsOn() {
      return this.toneStartedAt !== null;
    }

    setVolume(volume) {
      this.volume = Math.min(1, Math.max(0, Number(volume) || 0));
      if (this.output !== null) {
        this.output.gain.value = LOUDNESS * this.volume;
      }
    }

    // A key or click: the context is made, or woken while a game is under way.
    unlock() {
      if (this.context === null) {
        this.makeContext();
      }
      if (this.wanted && this.context !== null) {
        this.wake();
        if (this.toneStartedAt === null) {
          this.sleepSoon();
        }
      }
    }

    makeContext() {
      if (!this.AudioContextClass) {
        return;
      }
      try {
        this.context = new this.AudioContextClass();
        this.output = this.context.createGain();
        this.output.gain.value = LOUDNESS * this.volume;
        this.output.connect(this.context.destination);
      } catch (error) {
        this.context = null;
        return;
      }
      this.lookAgain();
      if (!this.wanted) {
        this.rest();
      }
    }

    // A game starts: the context is kept running until rest().
    play() {
      this.wanted = true;
      this.wake();
    }

    // The game ended: the context sleeps until the next one.
    rest() {
      this.wanted = false;
      this.toneOff();
      this.stopSleepTimer();
      if (this.context !== null && this.context.state !== 'closed') {
        this.context.suspend().catch(() => {});
      }
    }

    // The page is seen again (or hidden): the context follows while a game runs.
    seen(visible) {
      if (!this.wanted || this.context === null) {
        return;
      }
      if (visible) {
        this.wake();
      } else {
        this.context.suspend().catch(() => {});
      }
    }

    // The clock counts as still until it is seen to move from here.
    lookAgain() {
      this.look = { page: this.now() / 1000, audio: this.context.currentTime };
      this.moving = false;
    }

    wake() {
      if (this.context !== null && this.context.state === 'suspended') {
        this.lookAgain();
        this.offset = null;
        this.context.resume().catch(() => {});
      }
    }

    // True while the audio clock is seen to move: a context that starts or
    // wakes may say 'running' long before its clock does, and its clock may
    // still tick a little after it was put to sleep. The clock moves when,
    // since the last look, it went on by half the page's time or by
    // MOVED_SECONDS, whichever is less.
    clockRuns() {
      const context = this.context;
      if (context.state !== 'running') {
        this.look = null;
        return false;
      }
      const look = { page: this.now() / 1000, audio: context.currentTime };
      if (this.look === null) {
        this.look = look;
        this.moving = false;
      } else if (look.page - this.look.page >= LOOK_APART_SECONDS) {
        const gone = look.audio - this.look.audio;
        this.moving = gone > 0 && gone >= Math.min((look.page - this.look.page) / 2, MOVED_SECONDS);
        this.look = look;
      }
      return this.moving;
    }

    toneOn(hertz) {
      if (this.toneStartedAt !== null) {
        this.toneOff();
      }
      this.stopSleepTimer();
      this.toneStartedAt = this.now();
      if (this.wanted) {
        this.wake();
      }
      if (this.context !== null && !this.muted) {
        this.start(hertz);
      }
    }

    toneOff() {
      if (this.toneStartedAt === null) {
        return;
      }
      const length = (this.now() - this.toneStartedAt) / 1000;
      this.toneStartedAt = null;
      if (this.sounding !== null) {
        const end = this.sounding.start + length;
        this.sounding.oscillator.stop(end);
        this.lastEnd = end;
        this.sounding = null;
      }
      if (this.context !== null && this.wanted) {
        this.sleepSoon();
      }
    }

    // A long wait for a key after the last key or click puts the context to sleep.
    sleepSoon() {
      this.stopSleepTimer();
      this.sleepTimer = setTimeout(() => {
        this.sleepTimer = null;
        if (this.context !== null && this.toneStartedAt === null) {
          this.context.suspend().catch(() => {});
        }
      }, SLEEP_AFTER_MS);
    }

    stopSleepTimer() {
      if (this.sleepTimer !== null) {
        clearTimeout(this.sleepTimer);
        this.sleepTimer = null;
      }
    }

    start(hertz) {
      const start = this.placeOf(this.toneStartedAt);
      if (start === null) {
        for (const listener of this.leftOutListeners) listener();
        return;
      }
      const oscillator = this.context.createOscillator();
      oscillator.type = 'square';
      oscillator.frequency.value = hertz;
      oscillator.connect(this.output);
      oscillator.onended = () => oscillator.disconnect();
      oscillator.start(start);
      this.sounding = { oscillator, start };
    }

    // Where a moment of the page's clock (milliseconds) lies on the audio clock.
    audioTime(milliseconds) {
      const now = this.now() / 1000;
      const audioNow = this.context.currentTime;
      if (this.offset === null || Math.abs(now + this.offset - audioNow) > MOST_DRIFT_SECONDS) {
        this.offset = audioNow - now;
      }
      return milliseconds / 1000 + this.offset;
    }

    // null when the tone can no longer sound on time.
    placeOf(startedAt) {
      if (!this.clockRuns()) {
        return null;
      }
      const placed = this.audioTime(startedAt) + LATENCY_SECONDS;
      if (placed < this.context.currentTime || placed < this.lastEnd - TOUCHING_SECONDS) {
        return null;
      }
      return Math.max(placed, this.lastEnd);
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
