'use strict';

const test = require('node:test');
const assert = require('node:assert');
const loadShell = require('./load_shell');

const vp = loadShell(['view_geometry.js']);

// canvas size, view, whole-number factors
const CASES = [
  ['the table size itself', [640, 350], { x: 86, y: 0, w: 467, h: 350 }, [1, 1]],
  ['4:3', [1280, 960], { x: 0, y: 0, w: 1280, h: 960 }, [2, 3]],
  ['16:9, bars left and right', [1920, 1080], { x: 240, y: 0, w: 1440, h: 1080 }, [3, 4]],
  ['tall, bars above and below', [800, 1000], { x: 0, y: 200, w: 800, h: 600 }, [2, 2]],
  ['small', [320, 240], { x: 0, y: 0, w: 320, h: 240 }, [1, 1]],
  ['no width', [0, 500], { x: 0, y: 0, w: 0, h: 0 }, [1, 1]],
  ['negative', [-5, 10], { x: 0, y: 0, w: 0, h: 0 }, [1, 1]],
];

for (const [name, [width, height], view, [scaleX, scaleY]] of CASES) {
  test(`view: ${name}`, () => {
    const layout = vp.fitView(width, height);
    assert.deepStrictEqual(Object.assign({}, layout.view), view);
    assert.deepStrictEqual([layout.scaleX, layout.scaleY], [scaleX, scaleY]);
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

test('a huge canvas keeps the blown-up table below its limit', () => {
  for (const [width, height] of [[16000, 12000], [100000, 75000]]) {
    const { view, scaleX, scaleY } = vp.fitView(width, height);
    assert.strictEqual(view.w, width);
    const pixels = scaleX * vp.TABLE_WIDTH * scaleY * vp.TABLE_HEIGHT;
    assert.ok(pixels <= vp.MOST_BLOWN_UP_PIXELS, `${width} x ${height}: ${pixels}`);
    assert.ok(scaleX >= 1 && scaleY >= 1);
    // Rows stay about as many times blown up as columns, so pixels keep their shape.
    const shape = (scaleY * vp.TABLE_HEIGHT) / (scaleX * vp.TABLE_WIDTH);
    assert.ok(Math.abs(shape - 0.75) < 0.2, `shape ${shape}`);
  }
});
