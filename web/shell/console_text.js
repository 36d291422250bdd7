// The text screen: what the program writes on its console (the line that
// says why graphics could not start) is shown in the table's place.
(function (vp) {
  'use strict';

  vp.ConsoleText = class ConsoleText {
    constructor(element) {
      this.element = element;
    }

    clear() {
      this.element.textContent = '';
      this.element.hidden = true;
    }

    print(line) {
      this.element.textContent += line + '\n';
      this.element.hidden = false;
    }

    text() {
      return this.element.textContent;
    }
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
