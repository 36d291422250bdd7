// Just enough of an element for the page's markup under node: attributes,
// children, text, listeners and a style.
'use strict';

class StandInElement {
  constructor(tag) {
    this.tagName = tag.toUpperCase();
    this.attributes = {};
    this.children = [];
    this.hidden = false;
    this.listeners = {};
    this.ownText = '';
    this.style = {};
  }

  setAttribute(name, value) {
    this.attributes[name] = value;
    if (name === 'hidden') this.hidden = true;
  }

  getAttribute(name) {
    return this.attributes[name];
  }

  set textContent(text) {
    this.children = [];
    this.ownText = text;
  }

  get textContent() {
    return this.ownText + this.children.map((c) => (typeof c === 'string' ? c : c.textContent))
      .join('');
  }

  append(...children) {
    this.children.push(...children);
  }

  replaceChildren(...children) {
    this.ownText = '';
    this.children = children;
  }

  addEventListener(type, listener) {
    this.listeners[type] = listener;
  }

  blur() {}

  // Every element below with the attribute (and value, if given).
  findAll(name, value) {
    const found = [];
    for (const child of this.children) {
      if (typeof child === 'string') continue;
      if (name in child.attributes && (value === undefined || child.attributes[name] === value)) {
        found.push(child);
      }
      found.push(...child.findAll(name, value));
    }
    return found;
  }
}

module.exports = StandInElement;
