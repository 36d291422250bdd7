// The kind of a mistake in words, for grouping mistakes: what the best hold
// kept, thrown away for what the player kept ("a low pair thrown away for
// four to a flush"). Cards are names as the coach writes them ("JH", "TS"),
// holds are masks (bit i holds card i).
(function (vp) {
  'use strict';

  const RANKS = 'A23456789TJQK';
  const COUNT_WORDS = ['no', 'one', 'two', 'three', 'four', 'five'];
  const ROYAL = new Set([0, 9, 10, 11, 12]);

  const rankOf = (name) => RANKS.indexOf(name[0]);
  const isHigh = (rank) => rank === 0 || rank >= 10;

  // True when the ranks, all different, fit in one straight's five ranks.
  function fitStraight(ranks) {
    const spans = (list) => Math.max(...list) - Math.min(...list) <= 4;
    return spans(ranks) || spans(ranks.map((r) => (r === 0 ? 13 : r)));
  }

  function madeFive(ranks, suited, straight) {
    if (suited && straight) {
      return ranks.every((r) => ROYAL.has(r)) ? 'a royal flush' : 'a straight flush';
    }
    if (suited) return 'a flush';
    if (straight) return 'a straight';
    return null;
  }

  function ofAKind(counts, ranks) {
    const sizes = [...counts.values()].sort((a, b) => b - a);
    if (sizes[0] === 4) return 'four of a kind';
    if (sizes[0] === 3) return sizes[1] === 2 ? 'a full house' : 'three of a kind';
    if (sizes[0] === 2 && sizes[1] === 2) return 'two pair';
    if (sizes[0] === 2) {
      const pair = [...counts.entries()].find(([, n]) => n === 2)[0];
      return isHigh(pair) ? 'a high pair' : 'a low pair';
    }
    return ranks.length === 0 ? null : undefined;
  }

  function drawing(ranks, suited, straight) {
    const n = COUNT_WORDS[ranks.length];
    if (ranks.length >= 2 && suited && ranks.every((r) => ROYAL.has(r))) {
      return n + ' to a royal flush';
    }
    if (ranks.length >= 3 && suited && straight) return n + ' to a straight flush';
    if (ranks.length >= 3 && suited) return n + ' to a flush';
    if (ranks.length === 4 && straight) return 'four to a straight';
    const high = ranks.filter(isHigh).length;
    if (high === ranks.length) return high === 1 ? 'a high card' : n + ' high cards';
    if (high === 0) return ranks.length === 1 ? 'a low card' : n + ' low cards';
    return n + ' cards, ' + COUNT_WORDS[high] + ' high';
  }

  // What a hold keeps, in words.
  function holdKind(cards, hold) {
    const kept = cards.filter((_, i) => (hold >> i) & 1);
    if (kept.length === 0) return 'nothing';
    const ranks = kept.map(rankOf);
    const counts = new Map();
    ranks.forEach((r) => counts.set(r, (counts.get(r) || 0) + 1));
    const suited = kept.every((c) => c[1] === kept[0][1]);
    const different = counts.size === ranks.length;
    const straight = different && fitStraight(ranks);
    if (kept.length === 5) {
      const made = different ? madeFive(ranks, suited, straight) : null;
      if (made !== null) return made;
    }
    const grouped = ofAKind(counts, ranks);
    if (grouped !== undefined && grouped !== null) return grouped;
    return drawing(ranks, suited, straight);
  }

  const bits = (mask) => [0, 1, 2, 3, 4].filter((i) => (mask >> i) & 1).length;

  // A mistake's kind: the best hold's, thrown away for the one made, or
  // held with cards too many.
  vp.mistakeKind = function mistakeKind(cards, hold, best) {
    if ((hold & best) === best && hold !== best) {
      const extra = bits(hold) - bits(best);
      return holdKind(cards, best) + ' held with ' +
        (extra === 1 ? 'a card' : COUNT_WORDS[extra] + ' cards') + ' too many';
    }
    return holdKind(cards, best) + ' thrown away for ' + holdKind(cards, hold);
  };
  vp.holdKind = holdKind;
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
