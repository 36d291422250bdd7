// The hint, as a gate of the keyboard: H or ? while the holds are chosen
// never reaches the game; it shows the best hold in words and outlines its
// cards over the table (an overlay that takes the canvas's box). The marks
// go when the holds end or a new hand comes. Asked for while the cards are
// still turning up, the hint waits until they all show (the game asks for
// a key).
(function (vp) {
  'use strict';

  const HINT_CODES = new Set([72, 104, 63]);  // H, h, ?
  const view = () => vp.trainerMarkup;

  vp.HintOverlay = class HintOverlay {
    // parts: { keyboard, moment (PlayMoment), advice (TrainerAdvice),
    //          overlay (over the canvas), canvas,
    //          price(hold mask) -> coach's hand or null, chartLine(hold mask)
    //          -> the chosen chart's reading or null (optional),
    //          cardBox(position) -> { left, top, width, height } on the table }
    constructor(parts) {
      Object.assign(this, parts);
      this.cardsShow = false;
      this.asked = false;  // a hint asked for before the cards showed
      this.keyboard.addGate((codes) => this.take(codes));
      const gameAsks = () => this.gameAsks();
      this.keyboard.onRead(gameAsks);
      this.keyboard.onWaiting(gameAsks);
      // Whenever the page sets the canvas's box, as it fits the view.
      new MutationObserver(() => this.fit())
        .observe(this.canvas, { attributes: true, attributeFilter: ['style'] });
      this.fit();
    }

    // The table's events.
    started() { this.forget(); }
    dealt() {
      this.forget();
      this.cardsShow = false;
    }
    holdsEnded() { this.forget(); }
    result() { this.forget(); }
    ended() { this.forget(); }

    take(codes) {
      if (this.moment.stage !== 'holds' || this.moment.awaiting || codes.length !== 1 ||
          !HINT_CODES.has(codes[0])) {
        return true;
      }
      if (this.cardsShow) {
        this.show();
      } else {
        this.asked = true;
      }
      return false;
    }

    gameAsks() {
      if (this.moment.stage === 'holds' && !this.cardsShow) {
        this.cardsShow = true;
        if (this.asked) {
          this.asked = false;
          this.show();
        }
      }
    }

    show() {
      const hand = this.price(vp.holdMask(this.moment.held));
      if (hand === null) {
        return;
      }
      const chart = this.chartLine ? this.chartLine(vp.holdMask(this.moment.held)) : null;
      const hint = view().hint(hand.best, chart);
      this.advice.show('hint', hint, hint.textContent);
      this.mark(hand.best[0].mask);
    }

    // Outlines placed as the cards are in the table's box.
    mark(mask) {
      this.fit();
      const marks = [];
      for (let i = 0; i < 5; i += 1) {
        if (!((mask >> i) & 1)) continue;
        const box = this.cardBox(i);
        const mark = vp.coachMarkup.element('div', { class: 'trainer-mark', 'data-position': i });
        Object.assign(mark.style, {
          left: (box.left / vp.TABLE_WIDTH) * 100 + '%',
          top: (box.top / vp.TABLE_HEIGHT) * 100 + '%',
          width: (box.width / vp.TABLE_WIDTH) * 100 + '%',
          height: (box.height / vp.TABLE_HEIGHT) * 100 + '%',
        });
        marks.push(mark);
      }
      this.overlay.replaceChildren(...marks);
      this.overlay.hidden = false;
    }

    forget() {
      this.asked = false;
      this.advice.clear('hint');
      this.overlay.replaceChildren();
      this.overlay.hidden = true;
    }

    // The overlay takes the canvas's box, which the page sets as it fits the view.
    fit() {
      const c = this.canvas;
      Object.assign(this.overlay.style, { left: c.style.left, top: c.style.top,
        width: c.style.width, height: c.style.height });
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
