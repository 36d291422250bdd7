// Shows the table on the page: each picture the game sends is kept at
// 640 x 350 and blown up by whole numbers with hard edges into the canvas,
// whose box on the page is the 4:3 view (see view_geometry.js); the browser
// smooths that last small step down as it shows the canvas, and the black
// box around it is the letterbox. The canvas is drawn when a picture comes
// and when the box changes size, never otherwise.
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
      if (this.canvas.width !== width || this.canvas.height !== height) {
        this.canvas.width = width;
        this.canvas.height = height;
        this.draw();
      }
    }

    draw() {
      if (!this.hasPicture) {
        this.context.fillStyle = '#000';
        this.context.fillRect(0, 0, this.canvas.width, this.canvas.height);
        return;
      }
      this.context.imageSmoothingEnabled = false;
      this.context.drawImage(this.picture.canvas, 0, 0, this.canvas.width, this.canvas.height);
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
