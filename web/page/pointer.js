// Taps, clicks and pen touches on the table (one path, Pointer Events): the
// point under the pointer on the 640 x 350 table, and from it the keys a
// tap gives (the game's tap rule, tap_keys.js), sent as typed keys are. A long press opens no
// menu, and the table neither scrolls nor zooms under a finger.
(function (vp) {
  'use strict';

  // The table point under (clientX, clientY), or null off the table; the
  // canvas shows the whole table stretched over its box.
  vp.tablePoint = function tablePoint(rect, clientX, clientY) {
    const x = Math.floor((clientX - rect.left) * vp.TABLE_WIDTH / rect.width);
    const y = Math.floor((clientY - rect.top) * vp.TABLE_HEIGHT / rect.height);
    if (!(rect.width > 0 && rect.height > 0) || x < 0 || y < 0 || x >= vp.TABLE_WIDTH ||
        y >= vp.TABLE_HEIGHT) {
      return null;
    }
    return { x, y };
  };

  vp.TablePointer = class TablePointer {
    // parts: { canvas, keyboard, moment, taps (ModuleTaps) }
    constructor(parts) {
      Object.assign(this, parts);
      this.canvas.addEventListener('pointerdown', (event) => this.onPointerDown(event));
      this.canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    }

    onPointerDown(event) {
      if (!event.isPrimary || event.button !== 0) {
        return;
      }
      event.preventDefault();
      this.canvas.focus({ preventScroll: true });
      const point = vp.tablePoint(this.canvas.getBoundingClientRect(), event.clientX,
        event.clientY);
      if (point === null || this.moment.awaiting) {
        return;
      }
      const codes = this.taps.tap(point, this.keyboard.pending() > 0, event.timeStamp);
      if (codes.length === 0) {
        return;
      }
      this.keyboard.push(codes);
      if (this.moment.stage !== 'holds') {
        this.moment.sent();
      }
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
