// A tap on the table as the keys the game reads, the rule the desktop
// window follows too (frontend/tap_keys.h): on a card while the holds are
// chosen, the arrows that move the frame there the shorter way round (with
// five cards the two ways never tie), then space; after a result or the bust
// message, a letter that goes on (and that the betting prompt ignores should
// a second tap reach it); nothing at the betting prompt, which needs an
// amount. Card i lies at x 30 + 120 i .. 130 + 120 i, y 120 .. 220 of the
// 640 x 350 table, edges included.
(function (vp) {
  'use strict';

  const POSITIONS = 5;
  const RIGHT = [0, 77];
  const LEFT = [0, 75];
  const SPACE = 32;
  const ENTER = 13;

  vp.GO_ON_KEY = 'n'.charCodeAt(0);

  // The card under the table point (x, y), 0..4, or -1.
  vp.cardAt = function cardAt(x, y) {
    if (y < 120 || y > 220 || x < 30) {
      return -1;
    }
    const card = Math.floor((x - 30) / 120);
    return card < POSITIONS && (x - 30) % 120 <= 100 ? card : -1;
  };

  vp.keysToHold = function keysToHold(frame, card) {
    const right = (((card - frame) % POSITIONS) + POSITIONS) % POSITIONS;
    const [arrow, steps] = right <= POSITIONS / 2 ? [RIGHT, right] : [LEFT, POSITIONS - right];
    const keys = [];
    for (let i = 0; i < steps; i += 1) {
      keys.push(...arrow);
    }
    keys.push(SPACE);
    return keys;
  };

  // Keys queue, so a tap is worked out from where the frame will be once the
  // keys sent before it are read: the frame it predicts, which follows the
  // table's frame (moment.frame) whenever no key waits to be read. Once the
  // game has read the Enter that draws, taps on the cards give nothing until
  // the result: their keys would only wait and then go on past it unseen.
  vp.TapPlanner = class TapPlanner {
    constructor() {
      this.frame = 0;
      this.drawing = false;
      this.afterExtended = false;
    }

    // Told of every code the game reads, with the moment it was read in.
    keyRead(code, moment) {
      if (moment.stage !== 'holds') {
        this.drawing = false;
        this.afterExtended = false;
      } else if (this.afterExtended) {
        this.afterExtended = false;
      } else if (code === 0) {
        this.afterExtended = true;
      } else if (code === ENTER) {
        this.drawing = true;
      }
    }

    // moment: { stage, frame }; point: {x, y} on the table; keysPending:
    // keys are queued that the game has not read yet. The codes to send.
    tap(moment, point, keysPending) {
      if (moment.stage === 'holds') {
        const card = vp.cardAt(point.x, point.y);
        if (card < 0 || this.drawing) {
          return [];
        }
        const from = keysPending ? this.frame : moment.frame;
        this.frame = card;
        return vp.keysToHold(from, card);
      }
      if (moment.stage === 'result' || moment.stage === 'busted') {
        return [vp.GO_ON_KEY];
      }
      return [];
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
