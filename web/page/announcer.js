// Says in words what the table shows, for a screen reader: each moment as a
// line added to a polite live region (the last few kept, so that quick
// changes are all read out in turn), and the table's own name, which tells
// what it shows now. Cards are values 0..51: rank value % 13 with the Ace 0,
// suit value / 13 (hearts, diamonds, clubs, spades); money in quarters.
(function (vp) {
  'use strict';

  const RANKS = ['Ace', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten',
    'Jack', 'Queen', 'King'];
  const SUITS = ['hearts', 'diamonds', 'clubs', 'spades'];
  const LINES_KEPT = 6;

  vp.cardName = function cardName(value) {
    return RANKS[value % 13] + ' of ' + SUITS[Math.floor(value / 13)];
  };

  vp.money = function money(quarters) {
    const dollars = '$' + (Math.abs(quarters) / 4).toFixed(2);
    return quarters < 0 ? 'minus ' + dollars : dollars;
  };

  const quarters = (n) => n + (n === 1 ? ' quarter' : ' quarters');
  const cardList = (cards) => cards.map(vp.cardName).join(', ');

  function heldCards(moment) {
    const held = moment.cards.filter((card, i) => moment.held[i]).map(vp.cardName);
    return held.length === 0 ? 'none held' : 'held: ' + held.join(', ');
  }

  // What the table shows at this moment, for its accessible name.
  vp.describeTable = function describeTable(moment) {
    const name = 'The video poker table';
    switch (moment.stage) {
      case 'bet':
        return name + ': stake ' + vp.money(moment.stake) + ', waiting for a bet of 1 to 5 quarters';
      case 'holds':
        return name + ': your cards ' + cardList(moment.cards) + '; ' + heldCards(moment) +
          '; bet ' + quarters(moment.bet) + ', stake ' + vp.money(moment.stake);
      case 'drawing':
        return name + ': your cards ' + cardList(moment.cards) + '; ' + heldCards(moment) +
          '; drawing new cards for the others';
      case 'result':
        return name + ': ' + moment.lastResult.hand + ', ' + cardList(moment.cards) + '; stake ' +
          vp.money(moment.stake);
      case 'busted':
        return name + ': busted, stake ' + vp.money(moment.stake);
      case 'over':
        return name + ': the game is over';
      default:
        return name;
    }
  }

  // What to say as each event comes, or null.
  vp.announcement = function announcement(event, moment) {
    switch (event.event) {
      case 'betPrompt':
        return 'Stake ' + vp.money(event.stake) + '. Bet 1 to 5 quarters, or quit.';
      case 'dealt':
        return 'Dealing. Bet ' + quarters(event.bet) + ', stake ' + vp.money(event.stake) + '.';
      case 'frameMoved':
        return 'Card ' + (event.position + 1) + ': ' + vp.cardName(moment.cards[event.position]) +
          (moment.held[event.position] ? ', held' : '');
      case 'holdChanged':
        return 'HOLD ' + (event.held ? 'on' : 'off') + ': ' +
          vp.cardName(moment.cards[event.position]);
      case 'result':
        return event.hand + ': ' + cardList(event.cards) + '. ' +
          (event.won > 0 ? 'Paid ' + quarters(event.won) : 'Paid nothing') + '; stake ' +
          vp.money(event.stake) + '. Next hand: tap the table or press a key.';
      case 'busted':
        return event.words + ' Tap the table or press a key.';
      case 'ended':
        return 'Game over. New game starts again with $10.00.';
      default:
        return null;
    }
  };

  vp.Announcer = class Announcer {
    // region: the live region; table: the element named for the table.
    constructor(region, table, moment) {
      this.region = region;
      this.table = table;
      this.moment = moment;
      this.dealing = null;  // { cards, shown } while a deal's cards turn up
      this.drawn = [];  // cards drawn, told once a picture shows them
    }

    // Told of every event after the moment has taken it. A card drawn is
    // told, and the table named for it, with the picture that shows it.
    tell(event) {
      if (event.event === 'cardDrawn') {
        this.drawn.push(event);
        return;
      }
      this.tellDrawn();
      if (event.event === 'dealt') {
        this.dealing = { cards: event.cards.slice(), shown: 0 };
      } else if (this.dealing !== null && event.event !== 'frameMoved') {
        this.dealing = null;
      }
      this.describe();
      this.say(vp.announcement(event, this.moment));
    }

    // The table's name says what it shows: while the cards are turned up,
    // those turned so far.
    describe() {
      const label = this.dealing === null ? vp.describeTable(this.moment) :
        'The video poker table: dealing, ' + (this.dealing.shown === 0 ? 'no card shown yet' :
          'shown ' + cardList(this.dealing.cards.slice(0, this.dealing.shown)));
      this.table.setAttribute('aria-label', label);
    }

    // The table showed a new picture: while dealing, the next card is up;
    // while drawing, the cards drawn since the last one.
    frameShown() {
      if (this.dealing !== null && this.dealing.shown < this.dealing.cards.length) {
        this.cardUp();
        this.describe();
      } else if (this.drawn.length > 0) {
        this.tellDrawn();
        this.describe();
      }
    }

    tellDrawn() {
      for (const d of this.drawn) {
        this.say('Card ' + (d.position + 1) + ': ' + vp.cardName(d.card) + '.');
      }
      this.drawn = [];
    }

    cardUp() {
      const d = this.dealing;
      this.say('Card ' + (d.shown + 1) + ': ' + vp.cardName(d.cards[d.shown]) + '.');
      d.shown += 1;
    }

    // The game asks for a key: a deal's cards all show now.
    gameAsks() {
      if (this.dealing === null) {
        return;
      }
      while (this.dealing.shown < this.dealing.cards.length) {
        this.cardUp();
      }
      this.dealing = null;
      this.describe();
      this.say('Choose the cards to hold, then draw.');
    }

    say(words) {
      if (words === null) {
        return;
      }
      const line = this.region.ownerDocument.createElement('p');
      line.textContent = words;
      this.region.appendChild(line);
      while (this.region.childElementCount > LINES_KEPT) {
        this.region.removeChild(this.region.firstElementChild);
      }
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
