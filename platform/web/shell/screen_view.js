// Shows the table on the page's canvas: each picture the game sends is kept
// at 640 x 350, blown up by whole numbers with hard edges and smoothed into
// the 4:3 view (see view_geometry.js), black around it. The canvas is drawn
// when a picture comes and when its box changes size, never otherwise.
(function (vp) {
  'use strict';

  vp.ScreenView = class ScreenView {
    constructor(canvas, box) {
      this.canvas = canvas;
      this.box = box;
      this.context = null;
      this.picture = null;
      this.blownUp = null;
      this.layout = vp.fitView(0, 0);
      this.hasPicture = false;
      this.presented = 0;  // pictures drawn, for tests and measurements
    }

    // False when this browser gives no 2-D canvas.
    open() {
      if (this.context === null && !this.makeCanvases()) {
        return false;
      }
      this.hasPicture = false;
      this.draw();
      return true;
    }

    makeCanvases() {
      const context = this.canvas.getContext ? this.canvas.getContext('2d', { alpha: false }) : null;
      const picture = document.createElement('canvas');
      const blownUp = document.createElement('canvas');
      const pictureContext = picture.getContext ? picture.getContext('2d') : null;
      const blownUpContext = blownUp.getContext ? blownUp.getContext('2d') : null;
      if (!context || !pictureContext || !blownUpContext) {
        return false;
      }
      picture.width = vp.TABLE_WIDTH;
      picture.height = vp.TABLE_HEIGHT;
      this.context = context;
      this.picture = { canvas: picture, context: pictureContext,
        image: pictureContext.createImageData(vp.TABLE_WIDTH, vp.TABLE_HEIGHT) };
      this.blownUp = { canvas: blownUp, context: blownUpContext };
      this.fitToBox();
      new ResizeObserver(() => this.fitToBox()).observe(this.box);
      return true;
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
    }

    fitToBox() {
      const ratio = window.devicePixelRatio || 1;
      const width = Math.max(1, Math.round(this.box.clientWidth * ratio));
      const height = Math.max(1, Math.round(this.box.clientHeight * ratio));
      if (width !== this.canvas.width || height !== this.canvas.height) {
        this.canvas.width = width;
        this.canvas.height = height;
      }
      this.draw();
    }

    blowUp(layout) {
      const target = this.blownUp;
      const width = vp.TABLE_WIDTH * layout.scaleX;
      const height = vp.TABLE_HEIGHT * layout.scaleY;
      if (target.canvas.width !== width || target.canvas.height !== height) {
        target.canvas.width = width;
        target.canvas.height = height;
      }
      target.context.imageSmoothingEnabled = false;
      target.context.drawImage(this.picture.canvas, 0, 0, width, height);
      return target.canvas;
    }

    draw() {
      if (this.context === null) {
        return;
      }
      const context = this.context;
      this.layout = vp.fitView(this.canvas.width, this.canvas.height);
      context.fillStyle = '#000';
      context.fillRect(0, 0, this.canvas.width, this.canvas.height);
      const view = this.layout.view;
      if (!this.hasPicture || view.w === 0 || view.h === 0) {
        return;
      }
      const source = this.blowUp(this.layout);
      context.imageSmoothingEnabled = true;
      context.imageSmoothingQuality = 'high';
      context.drawImage(source, view.x, view.y, view.w, view.h);
      this.presented += 1;
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
