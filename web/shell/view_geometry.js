// Where the 640 x 350 table goes on the canvas, and how it gets there; the
// window's desktop/view_geometry.h keeps the same rule and both are tested
// against tests/cases/view_fitting.txt.
//
// The table filled a 4:3 tube, so its view is the largest 4:3 rectangle that
// fits both in the canvas's box and in the largest picture (16384 x 16384
// unless given), centred in the box, black around it. The table is first
// blown up by whole numbers with hard pixel edges, so that every row of it is
// equally tall, to at least the view's size; only the last small step down to
// the view is smoothed, which keeps one-pixel lines sharp without blur. The
// factors are never larger than a view of the largest screen needs (a 4K
// screen unless given: a browser keeps a canvas to about 16 million pixels),
// nor than the largest picture holds, so a huge window costs no more memory
// than a large one (the last step then grows it a little).
(function (vp) {
  'use strict';

  const TABLE_WIDTH = 640;
  const TABLE_HEIGHT = 350;
  const LARGEST_KNOWN_SCREEN = Object.freeze({ w: 3840, h: 2160 });
  const LARGEST_PICTURE = Object.freeze({ w: 16384, h: 16384 });

  // The size of the largest 4:3 rectangle in a box of width x height.
  function largest4By3(width, height) {
    if (width * 3 >= height * 4) {
      return { w: Math.min(width, Math.floor((height * 4 + 1) / 3)), h: height };
    }
    return { w: width, h: Math.min(height, Math.floor((width * 3 + 2) / 4)) };
  }

  function orDefault(size, fallback) {
    return size && size.w > 0 && size.h > 0 ? size : fallback;
  }

  // The smallest factor whose blow-up of `length` pixels covers `covered`,
  // but no more than `most` pixels hold.
  function factor(covered, length, most) {
    return Math.max(1, Math.min(Math.ceil(covered / length), Math.floor(most / length)));
  }

  // width and height are the canvas's box in device pixels; an empty size
  // gives an empty view with both factors 1. largestScreen and largestPicture
  // are { w, h } or left out for the sizes above.
  vp.fitView = function fitView(width, height, largestScreen, largestPicture) {
    if (!(width > 0) || !(height > 0)) {
      return { view: { x: 0, y: 0, w: 0, h: 0 }, scaleX: 1, scaleY: 1 };
    }
    const boxW = Math.floor(width);
    const boxH = Math.floor(height);
    const picture = orDefault(largestPicture, LARGEST_PICTURE);
    const size = largest4By3(Math.min(boxW, picture.w), Math.min(boxH, picture.h));
    const view = { x: Math.floor((boxW - size.w) / 2), y: Math.floor((boxH - size.h) / 2),
      w: size.w, h: size.h };
    const screen = orDefault(largestScreen, LARGEST_KNOWN_SCREEN);
    const screenView = largest4By3(screen.w, screen.h);
    return {
      view,
      scaleX: factor(Math.min(view.w, screenView.w), TABLE_WIDTH, picture.w),
      scaleY: factor(Math.min(view.h, screenView.h), TABLE_HEIGHT, picture.h),
    };
  };

  vp.TABLE_WIDTH = TABLE_WIDTH;
  vp.TABLE_HEIGHT = TABLE_HEIGHT;
  vp.LARGEST_KNOWN_SCREEN = LARGEST_KNOWN_SCREEN;
  vp.LARGEST_PICTURE = LARGEST_PICTURE;
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
