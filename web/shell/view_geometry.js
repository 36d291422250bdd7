// Where the 640 x 350 table goes on the canvas, and how it gets there. The
// table filled a 4:3 tube, so its view is the largest centred 4:3 rectangle
// of the canvas, black around it. The table is first blown up by whole
// numbers with hard pixel edges, so that every row of it is equally tall, to
// at least the view's size; only the last small step down to the view is
// smoothed, which keeps one-pixel lines sharp without blur. The blown-up
// picture is kept below a fixed number of pixels, so a huge window costs no
// more memory than a large one (the last step then grows it a little).
(function (vp) {
  'use strict';

  const TABLE_WIDTH = 640;
  const TABLE_HEIGHT = 350;
  const MOST_BLOWN_UP_PIXELS = 4096 * 2048;

  function largest4By3(width, height) {
    let w;
    let h;
    if (width * 3 >= height * 4) {
      h = height;
      w = Math.min(width, Math.floor((height * 4 + 1) / 3));
    } else {
      w = width;
      h = Math.min(height, Math.floor((width * 3 + 2) / 4));
    }
    return { x: Math.floor((width - w) / 2), y: Math.floor((height - h) / 2), w, h };
  }

  // Whole-number factors, cut down one at a time while the picture is too
  // large, always the one that keeps the picture nearer to 4:3.
  function blowUpFactors(view) {
    let scaleX = Math.max(1, Math.ceil(view.w / TABLE_WIDTH));
    let scaleY = Math.max(1, Math.ceil(view.h / TABLE_HEIGHT));
    while (scaleX * TABLE_WIDTH * scaleY * TABLE_HEIGHT > MOST_BLOWN_UP_PIXELS &&
           (scaleX > 1 || scaleY > 1)) {
      if (scaleX * TABLE_WIDTH * 3 >= scaleY * TABLE_HEIGHT * 4 && scaleX > 1) {
        scaleX -= 1;
      } else {
        scaleY -= 1;
      }
    }
    return { scaleX, scaleY };
  }

  // width and height are the canvas size in pixels; an empty size gives an
  // empty view with both factors 1.
  vp.fitView = function fitView(width, height) {
    if (!(width > 0) || !(height > 0)) {
      return { view: { x: 0, y: 0, w: 0, h: 0 }, scaleX: 1, scaleY: 1 };
    }
    const view = largest4By3(Math.floor(width), Math.floor(height));
    return Object.assign({ view }, blowUpFactors(view));
  };

  vp.TABLE_WIDTH = TABLE_WIDTH;
  vp.TABLE_HEIGHT = TABLE_HEIGHT;
  vp.MOST_BLOWN_UP_PIXELS = MOST_BLOWN_UP_PIXELS;
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
