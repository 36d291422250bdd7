"""Scripts put into the page before its own (see engines.copy_with_scripts),
the same in every engine:

RECORD_CLICKS      every oscillator started: type, frequency, start and stop
                   on the audio clock, and where that clock really stood when
                   it was started (window.vpClicks)
stand_in_clock(ms) an audio context whose clock stands still for `ms` after
                   it is made and after each resume while saying 'running',
                   as a starting or waking context does in some browsers
                   (window.vpStalls: each stall's [start, end] on the page's
                   clock; window.vpAudioMoving(): the newest context's clock
                   moved since the last call, past its stall)
RECORD_ERRORS      every script error and unhandled rejection (window.vpErrors)
CLOCK_TOLERANCE    seconds two audio clock readings may differ by rounding
"""

# The audio clock counts seconds in doubles: 0.009 s apart may read as
# 0.008999999999999897. Far below a sample (21 us at 48 kHz).
CLOCK_TOLERANCE = 1e-6

REAL_CLOCK = """
(() => {
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context || window.vpClock) return;
  let owner = Context.prototype;
  while (owner && !Object.getOwnPropertyDescriptor(owner, 'currentTime')) {
    owner = Object.getPrototypeOf(owner);
  }
  const real = Object.getOwnPropertyDescriptor(owner, 'currentTime');
  window.vpClock = { owner, real, now: (context) => real.get.call(context) };
})();
"""

RECORD_CLICKS = REAL_CLOCK + """
(() => {
  const clicks = [];
  window.vpClicks = clicks;
  if (!window.OscillatorNode) return;
  const proto = OscillatorNode.prototype;
  const start = proto.start;
  const stop = proto.stop;
  proto.start = function (when = 0) {
    this.vpClick = { type: this.type, hertz: this.frequency.value, start: when, stop: null,
                     clock: vpClock.now(this.context), page: performance.now() };
    clicks.push(this.vpClick);
    return start.call(this, when);
  };
  proto.stop = function (when = 0) {
    if (this.vpClick) this.vpClick.stop = when;
    return stop.call(this, when);
  };
})();
"""


def stand_in_clock(stall_ms):
    return REAL_CLOCK + """
(() => {
  const STALL_MS = %d;
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return;
  const stalls = new WeakMap();
  window.vpStalls = [];
  const shown = (context) => {
    const still = stalls.get(context);
    return still && performance.now() < still.until ? still.frozen : vpClock.now(context);
  };
  // A stall that begins while another still holds the clock keeps the value
  // it shows: a clock that stands still never jumps.
  const stall = (context) => {
    const now = performance.now();
    stalls.set(context, { until: now + STALL_MS, frozen: shown(context) });
    vpStalls.push([now, now + STALL_MS]);
  };
  Object.defineProperty(vpClock.owner, 'currentTime', {
    configurable: true,
    get() {
      return shown(this);
    },
  });
  const resume = Context.prototype.resume;
  Context.prototype.resume = function () {
    const waking = this.state === 'suspended';
    const done = resume.call(this);
    if (waking) stall(this);
    return done;
  };
  const StandIn = class extends Context {
    constructor(...options) {
      super(...options);
      contexts.push(this);
      stall(this);
    }
  };
  window.AudioContext = StandIn;
  // True when the newest context's clock, past its stall, moved since the
  // last call.
  const contexts = [];
  window.vpAudioMoving = () => {
    const context = contexts[contexts.length - 1];
    if (!context || context.state !== 'running' || context.currentTime !== vpClock.now(context)) {
      return false;
    }
    const moved = context.vpLastSeen !== undefined && context.currentTime > context.vpLastSeen;
    context.vpLastSeen = context.currentTime;
    return moved;
  };
  if (window.webkitAudioContext) window.webkitAudioContext = StandIn;
})();
""" % stall_ms


RECORD_ERRORS = """
window.vpErrors = [];
window.addEventListener('error', (e) => vpErrors.push(String(e.message)));
window.addEventListener('unhandledrejection', (e) => vpErrors.push('rejection: ' + e.reason));
"""
