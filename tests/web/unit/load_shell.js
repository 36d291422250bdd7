// Loads scripts of the page (web/shell) into a fresh context of
// their own, with the given globals, and returns their VideoPoker namespace.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const SHELL = path.join(__dirname, '..', '..', '..', 'web', 'shell');

module.exports = function loadShell(files, globals = {}) {
  const context = vm.createContext(Object.assign({}, globals));
  for (const file of files) {
    vm.runInContext(fs.readFileSync(path.join(SHELL, file), 'utf8'), context, { filename: file });
  }
  return context.VideoPoker;
};
