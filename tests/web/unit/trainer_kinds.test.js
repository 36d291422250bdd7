'use strict';

// The kind of a mistake in words: what the best hold kept, thrown away for
// what the player kept, or held with cards too many.

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const PAGE = path.join(__dirname, '..', '..', '..', 'web', 'page');

function load(files) {
  const context = vm.createContext({});
  for (const file of files) {
    vm.runInContext(fs.readFileSync(path.join(PAGE, file), 'utf8'), context, { filename: file });
  }
  return context.VideoPoker;
}

const vp = load(['trainer_kinds.js']);
const mask = (...positions) => positions.reduce((m, p) => m | (1 << p), 0);

test('each hold is named by what it keeps', () => {
  const cases = [
    [['JH', 'JS', '3D', '7C', '9H'], mask(0, 1), 'a high pair'],
    [['6H', '6C', '3D', '7C', '9H'], mask(0, 1), 'a low pair'],
    [['6H', '6C', '3D', '3C', '9H'], mask(0, 1, 2, 3), 'two pair'],
    [['6H', '6C', '6D', '3C', '9H'], mask(0, 1, 2), 'three of a kind'],
    [['6H', '6C', '6D', '6S', '9H'], mask(0, 1, 2, 3), 'four of a kind'],
    [['6H', '6C', '6D', '9S', '9H'], mask(0, 1, 2, 3, 4), 'a full house'],
    [['2H', '7H', '9H', 'KH', '4S'], mask(0, 1, 2, 3), 'four to a flush'],
    [['5C', '6H', '7D', '8S', 'KH'], mask(0, 1, 2, 3), 'four to a straight'],
    [['AH', '2C', '3D', '4S', 'KH'], mask(0, 1, 2, 3), 'four to a straight'],
    [['TH', 'JH', 'QH', '4S', '2C'], mask(0, 1, 2), 'three to a royal flush'],
    [['5H', '6H', '8H', '4S', 'KC'], mask(0, 1, 2), 'three to a straight flush'],
    [['TH', 'JH', 'QH', 'KH', 'AH'], mask(0, 1, 2, 3, 4), 'a royal flush'],
    [['9H', 'TH', 'JH', 'QH', 'KH'], mask(0, 1, 2, 3, 4), 'a straight flush'],
    [['2H', '7H', '9H', 'KH', '4H'], mask(0, 1, 2, 3, 4), 'a flush'],
    [['5C', '6H', '7D', '8S', '9H'], mask(0, 1, 2, 3, 4), 'a straight'],
    [['KC', '2H', '7D', '8S', '4H'], mask(0), 'a high card'],
    [['KC', 'QH', '7D', '8S', '4H'], mask(0, 1), 'two high cards'],
    [['3C', '2H', '7D', '8S', '4H'], mask(0, 3), 'two low cards'],
    [['KC', '2H', '7D', '8S', '4H'], mask(0, 1, 2), 'three cards, one high'],
    [['KC', '2H', '7D', '8S', '4H'], 0, 'nothing'],
  ];
  for (const [cards, hold, words] of cases) {
    assert.strictEqual(vp.holdKind(cards, hold), words, cards.join(' ') + ' ' + hold);
  }
});

test('a mistake names the best thrown away for the hold made', () => {
  const cards = ['6H', '6C', '2C', '9C', 'KC'];
  assert.strictEqual(vp.mistakeKind(cards, mask(1, 2, 3, 4), mask(0, 1)),
    'a low pair thrown away for four to a flush');
  assert.strictEqual(vp.mistakeKind(['JH', 'JS', '3D', '7C', '9H'], 31, mask(0, 1)),
    'a high pair held with three cards too many');
  assert.strictEqual(vp.mistakeKind(['JH', 'JS', '3D', '7C', '9H'], mask(0, 1, 2), mask(0, 1)),
    'a high pair held with a card too many');
});
