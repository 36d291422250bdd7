// Shows the table on the page: each picture the game sends is kept at
// 640 x 350 and blown up by whole numbers with hard edges to at least the
// 4:3 view (see view_geometry.js); the last small step down to the view is
// drawn smoothed into the canvas on the page, which has the view's size in
// device pixels, so no browser scales it again (WebKit would not smooth a
// canvas scaled by its style). Where the blow-up is the view's size already
// it is drawn straight into the canvas. The black box around it is the
// letterbox. The canvas is drawn when a picture comes and when the box
// changes size, never otherwise.
(function (vp) {
  'use strict';

  vp.ScreenView = class ScreenView {
    constructor(canvas, box) {
      this.canvas = canvas;
      this.box = box;
      this.context = null;
      this.picture = null;
      this.layout = vp.fitView(0, 0);
      this.hasPicture = false;
      this.blownUp = null;  // { canvas, context } when the last step is smoothed
      this.fitPending = false;
      this.shownListeners = [];
      this.presentedListeners = [];
    }

    // listener() hears of each picture the game sends, once it is drawn.
    onShown(listener) {
      this.shownListeners.push(listener);
    }

    // listener() hears of each picture of the game drawn on the canvas:
    // those the game sends and those drawn again at a new size.
    onPresented(listener) {
      this.presentedListeners.push(listener);
    }

    // False when this browser gives no 2-D canvas.
    open() {
      if (this.context === null && !this.makeCanvases()) {
        return false;
      }
      this.hasPicture = false;
      this.fitToBox();
      return true;
    }

    makeCanvases() {
      const context = this.canvas.getContext ? this.canvas.getContext('2d', { alpha: false }) : null;
      const picture = document.createElement('canvas');
      const pictureContext = picture.getContext ? picture.getContext('2d') : null;
      if (!context || !pictureContext) {
        return false;
      }
      picture.width = vp.TABLE_WIDTH;
      picture.height = vp.TABLE_HEIGHT;
      this.context = context;
      this.picture = { canvas: picture, context: pictureContext,
        image: pictureContext.createImageData(vp.TABLE_WIDTH, vp.TABLE_HEIGHT) };
      new ResizeObserver(() => this.fitSoon()).observe(this.box);
      return true;
    }

    // The new size is applied in the next frame: resizing inside the
    // observer's callback would change the layout it is still reporting.
    fitSoon() {
      if (this.fitPending) {
        return;
      }
      this.fitPending = true;
      requestAnimationFrame(() => {
        this.fitPending = false;
        this.fitToBox();
      });
    }

    // The canvas that holds the whole-number blow-up.
    blownUpCanvas() {
      return this.blownUp === null ? this.canvas : this.blownUp.canvas;
    }

    // rgba: 640 x 350 pixels of four bytes; copied at once.
    show(rgba) {
      if (this.context === null) {
        return;
      }
      this.picture.image.data.set(rgba);
      this.picture.context.putImageData(this.picture.image, 0, 0);
      this.hasPicture = true;
      this.draw();
      for (const listener of this.shownListeners) {
        listener();
      }
    }

    // The view is worked out in device pixels, so that the canvas is blown
    // up enough for the screen it is really shown on.
    fitToBox() {
      if (this.context === null) {
        return;
      }
      const ratio = window.devicePixelRatio || 1;
      this.layout = vp.fitView(Math.round(this.box.clientWidth * ratio),
        Math.round(this.box.clientHeight * ratio));
      const view = this.layout.view;
      const style = this.canvas.style;
      style.left = view.x / ratio + 'px';
      style.top = view.y / ratio + 'px';
      style.width = view.w / ratio + 'px';
      style.height = view.h / ratio + 'px';
      const width = vp.TABLE_WIDTH * this.layout.scaleX;
      const height = vp.TABLE_HEIGHT * this.layout.scaleY;
      const blownUp = this.blownUpCanvas();
      if (blownUp.width !== width || blownUp.height !== height ||
          this.canvas.width !== view.w || this.canvas.height !== view.h) {
        this.resize(width, height, view);
        this.draw();
      }
    }

    resize(width, height, view) {
      if (width === view.w && height === view.h) {
        this.blownUp = null;
      } else if (this.blownUp === null) {
        const canvas = document.createElement('canvas');
        this.blownUp = { canvas, context: canvas.getContext('2d') };
      }
      if (this.blownUp !== null) {
        this.blownUp.canvas.width = width;
        this.blownUp.canvas.height = height;
      }
      this.canvas.width = view.w;
      this.canvas.height = view.h;
    }

    draw() {
      if (!this.hasPicture) {
        this.context.fillStyle = '#000';
        this.context.fillRect(0, 0, this.canvas.width, this.canvas.height);
        return;
      }
      const target = this.blownUp === null ? this.context : this.blownUp.context;
      target.imageSmoothingEnabled = false;
      target.drawImage(this.picture.canvas, 0, 0, target.canvas.width, target.canvas.height);
      if (this.blownUp !== null) {
        this.context.imageSmoothingEnabled = true;
        this.context.imageSmoothingQuality = 'high';
        this.context.drawImage(this.blownUp.canvas, 0, 0, this.canvas.width, this.canvas.height);
      }
      for (const listener of this.presentedListeners) listener();
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
