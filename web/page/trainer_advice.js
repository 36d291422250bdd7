// The trainer's words beside the coach: the warning and the hint, each in a
// place of its own in the advice box (a warning above a hint), and the last
// words said in a polite live region for a screen reader. Each part of the
// trainer shows and clears only its own kind of advice here.
(function (vp) {
  'use strict';

  const KINDS = ['warning', 'hint'];

  vp.TrainerAdvice = class TrainerAdvice {
    // coach: the CoachPanel, shown whenever advice is.
    constructor(coach) {
      const element = vp.coachMarkup.element;
      this.coach = coach;
      this.box = element('div', { class: 'trainer-advice' });
      this.said = element('div', { class: 'trainer-said', 'aria-live': 'polite',
        'data-field': 'said' });
      this.shown = {};
    }

    // kind: 'warning' or 'hint'; node: what the panel shows; words: what a
    // screen reader hears.
    show(kind, node, words) {
      this.shown[kind] = node;
      this.draw();
      this.said.textContent = words;
      this.coach.show(true);
      if (kind === 'warning') {
        this.coach.clearVerdict();
        // Wherever the coach was scrolled to, the warning comes into sight,
        // its title first where the whole is taller than the panel.
        (node.querySelector('.trainer-warning-title') || node).scrollIntoView({ block: 'nearest' });
      }
    }

    clear(kind) {
      if (this.shown[kind] !== undefined) {
        delete this.shown[kind];
        this.draw();
      }
    }

    draw() {
      this.box.replaceChildren(...KINDS.filter((k) => this.shown[k]).map((k) => this.shown[k]));
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
