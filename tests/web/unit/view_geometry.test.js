'use strict';

const test = require('node:test');
const assert = require('node:assert');
const loadShell = require('./load_shell');
const readCaseLines = require('./case_lines');

const vp = loadShell(['view_geometry.js']);

function size(text) {
  if (text === '-') {
    return undefined;
  }
  const [w, h] = text.split('x').map(Number);
  return { w, h };
}

const CASES = readCaseLines('view_fitting.txt', 11);

test('the shared view cases are there', () => {
  assert.ok(CASES.length >= 20, `${CASES.length} cases`);
});

for (const { number, columns } of CASES) {
  const [width, height, screen, picture, x, y, w, h, scaleX, scaleY, name] = columns;
  test(`view (line ${number}): ${name}`, () => {
    const layout = vp.fitView(Number(width), Number(height), size(screen), size(picture));
    assert.deepStrictEqual(Object.assign({}, layout.view),
      { x: Number(x), y: Number(y), w: Number(w), h: Number(h) });
    assert.deepStrictEqual([layout.scaleX, layout.scaleY], [Number(scaleX), Number(scaleY)]);
  });
}

test('every view is 4:3 and the blown-up table covers it', () => {
  for (const [width, height] of [[1000, 700], [1366, 768], [2560, 1440], [3840, 2160], [777, 333]]) {
    const { view, scaleX, scaleY } = vp.fitView(width, height);
    assert.ok(Math.abs(view.w * 3 - view.h * 4) <= 4, `${width} x ${height}`);
    assert.ok(view.w === width || view.h === height, `${width} x ${height} fills one side`);
    assert.ok(scaleX * vp.TABLE_WIDTH >= view.w && scaleY * vp.TABLE_HEIGHT >= view.h);
  }
});

test('a huge canvas blows the table up no further than a 4K screen needs', () => {
  const screen = vp.LARGEST_KNOWN_SCREEN;
  const most = vp.fitView(screen.w, screen.h);
  const mostPixels = most.scaleX * vp.TABLE_WIDTH * most.scaleY * vp.TABLE_HEIGHT;
  assert.ok(mostPixels <= 16 * 1024 * 1024, `a 4K screen's canvas has ${mostPixels} pixels`);
  for (const [width, height] of [[16000, 12000], [100000, 75000]]) {
    const { view, scaleX, scaleY } = vp.fitView(width, height);
    assert.ok(view.w <= vp.LARGEST_PICTURE.w && view.h <= vp.LARGEST_PICTURE.h);
    const pixels = scaleX * vp.TABLE_WIDTH * scaleY * vp.TABLE_HEIGHT;
    assert.ok(pixels <= mostPixels, `${width} x ${height}: ${pixels}`);
    assert.ok(scaleX >= 1 && scaleY >= 1);
    // Rows stay about as many times blown up as columns, so pixels keep their shape.
    const shape = (scaleY * vp.TABLE_HEIGHT) / (scaleX * vp.TABLE_WIDTH);
    assert.ok(Math.abs(shape - 0.75) < 0.2, `shape ${shape}`);
  }
});
