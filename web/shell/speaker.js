// The speaker through Web Audio: each tone becomes a square wave on the
// audio clock once it stops, exactly as long as it was on. Every tone is
// placed a fixed latency after the moment it really started, with the page's
// clock tied to the audio clock, so clicks keep the distance they really had
// and never run together. Browsers start sound only after the player touched
// the page: the context is made (or resumed) on the first key or click.
// Without Web Audio, or before that first input, the game plays silently.
// The context is put to sleep a little after the last click, so a waiting
// tab does no audio work.
(function (vp) {
  'use strict';

  const LOUDNESS = 0.25;  // a square wave at full scale is harsh
  // Longer than a click, so that a click is placed ahead of the audio clock
  // and played whole.
  const LATENCY_SECONDS = 0.04;
  // The two clocks are tied again when they drift this far apart (or the
  // audio clock stood still while the context slept).
  const MOST_DRIFT_SECONDS = 0.05;
  const SLEEP_AFTER_MS = 1000;

  vp.Speaker = class Speaker {
    constructor(AudioContextClass, now) {
      this.AudioContextClass = AudioContextClass;
      this.now = now;  // milliseconds
      this.context = null;
      this.output = null;
      this.toneHertz = 0;
      this.toneStartedAt = null;
      this.offset = null;  // audio clock minus page clock, in seconds
      this.lastEnd = 0;    // where the last tone ends on the audio clock
      this.sleepTimer = null;
      this.volume = 1;     // 0..1 of the loudness
      this.muted = false;  // a muted speaker starts no oscillator
    }

    setVolume(volume) {
      this.volume = Math.min(1, Math.max(0, Number(volume) || 0));
      if (this.output !== null) {
        this.output.gain.value = LOUDNESS * this.volume;
      }
    }

    // The first key or click: the context is made and started. It sleeps
    // again soon unless a click follows.
    unlock() {
      if (this.context !== null || !this.AudioContextClass) {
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
      this.wake();
      this.sleepAfter(0);
    }

    wake() {
      if (this.context !== null && this.context.state === 'suspended') {
        this.context.resume().catch(() => {});
      }
    }

    toneOn(hertz) {
      if (this.toneStartedAt !== null) {
        this.toneOff();
      }
      this.toneHertz = hertz;
      this.toneStartedAt = this.now();
      this.wake();
    }

    toneOff() {
      if (this.toneStartedAt === null) {
        return;
      }
      const startedAt = this.toneStartedAt;
      const stoppedAt = this.now();
      this.toneStartedAt = null;
      if (this.context !== null && !this.muted) {
        this.schedule(startedAt, stoppedAt);
      }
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

    schedule(startedAt, stoppedAt) {
      const context = this.context;
      const placed = this.audioTime(startedAt) + LATENCY_SECONDS;
      const start = Math.max(placed, context.currentTime, this.lastEnd);
      const end = start + (stoppedAt - startedAt) / 1000;
      const oscillator = context.createOscillator();
      oscillator.type = 'square';
      oscillator.frequency.value = this.toneHertz;
      oscillator.connect(this.output);
      oscillator.onended = () => oscillator.disconnect();
      oscillator.start(start);
      oscillator.stop(end);
      this.lastEnd = end;
      this.sleepAfter(end - context.currentTime);
    }

    sleepAfter(seconds) {
      if (this.sleepTimer !== null) {
        clearTimeout(this.sleepTimer);
      }
      this.sleepTimer = setTimeout(() => {
        this.sleepTimer = null;
        if (this.context !== null && this.toneStartedAt === null &&
            this.context.state === 'running') {
          this.context.suspend().catch(() => {});
        }
      }, seconds * 1000 + SLEEP_AFTER_MS);
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
