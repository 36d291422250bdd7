// Loads scripts of the page (web/shell, or web/page with .page) into a fresh
// context of their own, with the given globals, and returns their VideoPoker
// namespace.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const SHELL = path.join(__dirname, '..', '..', '..', 'web', 'shell');

const PAGE = path.join(__dirname, '..', '..', '..', 'web', 'page');

function loadFrom(folder, files, globals) {
  const context = vm.createContext(Object.assign({}, globals));
  for (const file of files) {
    vm.runInContext(fs.readFileSync(path.join(folder, file), 'utf8'), context, { filename: file });
  }
  return context.VideoPoker;
}

module.exports = function loadShell(files, globals = {}) {
  return loadFrom(SHELL, files, globals);
};
module.exports.page = function loadPage(files, globals = {}) {
  return loadFrom(PAGE, files, globals);
};
