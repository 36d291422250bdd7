// A page's storage as the scripts use it, kept in memory: getItem and
// setItem, values kept as strings.
'use strict';

module.exports = class MemoryStorage {
  constructor(items = {}) {
    this.items = Object.assign({}, items);
  }

  getItem(key) {
    return Object.prototype.hasOwnProperty.call(this.items, key) ? this.items[key] : null;
  }

  setItem(key, value) {
    this.items[key] = String(value);
  }
};
