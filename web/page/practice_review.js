// Spaced repetition of practice deals: a deal answered wrong comes back one
// practice deal later, then three, then ten (and ten after that), until it
// has been answered right twice in a row. Deals are counted by the record's
// `count` of practice deals answered.
(function (vp) {
  'use strict';

  const SPACING = [1, 3, 10];
  const RIGHTS_TO_LEAVE = 2;

  const sameDeal = (a, b) => a.chart === b.chart &&
    a.cards.slice().sort().join(' ') === b.cards.slice().sort().join(' ');

  vp.practiceReview = {
    SPACING,
    RIGHTS_TO_LEAVE,

    // The review that is due for deal number `next`, the longest due first;
    // or null.
    due(reviews, next) {
      const due = reviews.filter((r) => r.due <= next);
      due.sort((a, b) => a.due - b.due);
      return due.length > 0 ? due[0] : null;
    },

    // Deal number n (cards, chart, line) has been answered: a review is
    // made, moved on or taken away. Returns the reviews as they now stand.
    answered(reviews, deal, right, n) {
      const index = reviews.findIndex((r) => sameDeal(r, deal));
      if (index < 0) {
        if (!right) {
          reviews.push({ cards: deal.cards.slice(), chart: deal.chart, line: deal.line,
            due: n + SPACING[0], shown: 0, rights: 0 });
        }
        return reviews;
      }
      const review = reviews[index];
      review.rights = right ? review.rights + 1 : 0;
      if (review.rights >= RIGHTS_TO_LEAVE) {
        reviews.splice(index, 1);
        return reviews;
      }
      review.shown += 1;
      review.due = n + SPACING[Math.min(review.shown, SPACING.length - 1)];
      return reviews;
    },
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
