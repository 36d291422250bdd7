'use strict';

// The page's scripts as assemble_page.py puts them in the page, through the
// minifier the web build uses: every comment and the indentation gone, and
// nothing else changed, not even a template literal's line that reads like a
// comment or its indentation.

const test = require('node:test');
const assert = require('node:assert');
const childProcess = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const vm = require('node:vm');

const ASSEMBLE = path.join(__dirname, '..', '..', '..', 'web', 'assemble_page.py');
const MINIFIER = childProcess.execFileSync('sh', ['-c', 'command -v esbuild'], { encoding: 'utf8' })
  .trim();
const TEMPLATE = '<html><head><link rel="icon" href="@ICON@">@SITE_HEAD@<style>@STYLE@</style>' +
  '</head><body>@SCRIPTS@</body></html>';

// The script as the page carries it.
function assembled(script) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'page-scripts-'));
  try {
    const write = (name, text) => {
      fs.writeFileSync(path.join(dir, name), text);
      return path.join(dir, name);
    };
    const output = path.join(dir, 'page.html');
    childProcess.execFileSync('python3', [ASSEMBLE, '--template', write('page.html.in', TEMPLATE),
      '--output', output, '--icon', write('icon.png', 'png'), '--minifier', MINIFIER,
      '--scripts', write('script.js', script)]);
    const page = fs.readFileSync(output, 'utf8');
    return page.slice(page.indexOf('<script>\n') + 9, page.lastIndexOf('\n</script>'));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

const run = (script) => vm.runInNewContext(script + '\n;result;', {});

// Each script leaves its value in `result`; `gone` are the words of its
// comments, outside any string, which the page must not carry.
const CASES = [
  { name: 'comment lines, indented or not', gone: ['the first line', 'inside a function', 'after code', 'deeply indented'], script: [
    '// the first line',
    'function f(x) {',
    '  // inside a function',
    '  return x + 1;  // after code: kept',
    '}',
    '    // deeply indented',
    'var result = f(1);'] },
  { name: 'an indented template literal keeps its indentation', gone: [], script: [
    '  var result = `one',
    '    two',
    '  ${1 + 1}`;'] },
  { name: "a template literal's line that reads like a comment", gone: ['a comment again'], script: [
    'var result = `one',
    '// two, as text',
    '  // three, as text',
    'four`;',
    '// a comment again'] },
  { name: 'a template with ${} parts, nested', gone: ['a comment'], script: [
    'var n = 2;',
    'var result = `a ${ { k: `b ${n} {` }.k } c',
    '// still text',
    '`;',
    '// a comment'] },
  { name: 'a backtick in a string and in a comment', gone: ['after the string', 'in a block', 'after the block'], script: [
    "var keys = { Backquote: '`~' };",
    '// after the string',
    '/* a backtick ` in a block */ var b = "`";',
    '// after the block',
    'var result = keys.Backquote + b;'] },
  { name: 'a block comment over lines', gone: ['inside the block'], script: [
    '/*',
    '// inside the block',
    '*/',
    'var result = "/* not a comment */ // nor this";'] },
  { name: 'an escaped quote and a url', gone: ['dropped'], script: [
    "var s = 'it\\'s `';",
    '// dropped',
    'var result = s + "http://x/" + `\\``;'] },
];

for (const { name, gone, script } of CASES) {
  test('assembled script: ' + name, () => {
    const source = script.join('\n');
    const carried = assembled(source);
    assert.strictEqual(run(carried), run(source));
    for (const words of gone) {
      assert.ok(!carried.includes(words), words + ' is still in: ' + carried);
    }
  });
}
