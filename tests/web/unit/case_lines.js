// Reads the case files of tests/cases, which the window's tests read too: one
// case a line, its columns apart by spaces, the last column the rest of the
// line; blank lines and lines starting with '#' are comments.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const CASES = path.join(__dirname, '..', '..', 'cases');

// [{ number, columns }] of tests/cases/name, each with exactly `columns`
// columns; a line with fewer throws.
module.exports = function readCaseLines(name, columns) {
  const lines = fs.readFileSync(path.join(CASES, name), 'utf8').split('\n');
  const cases = [];
  lines.forEach((line, index) => {
    const text = line.trim();
    if (text === '' || text.startsWith('#')) {
      return;
    }
    const words = [];
    let rest = text;
    while (words.length + 1 < columns) {
      const match = /^(\S+)\s+/.exec(rest);
      if (!match) {
        break;
      }
      words.push(match[1]);
      rest = rest.slice(match[0].length);
    }
    if (words.length + 1 !== columns || rest === '') {
      throw new Error(`${name}:${index + 1}: wants ${columns} columns: ${text}`);
    }
    cases.push({ number: index + 1, columns: words.concat([rest.trim()]) });
  });
  return cases;
};
