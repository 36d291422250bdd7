'use strict';

// Where the page's modules come from: from inside the page (the module's
// bytes gzipped in base64, its script as text) when it carries them, from
// beside it otherwise, and a file the server refused is an error that says
// which.

const test = require('node:test');
const assert = require('node:assert');
const zlib = require('node:zlib');
const loadShell = require('./load_shell');

const WASM = Buffer.from([0, 97, 115, 109, 1, 0, 0, 0, 7, 7, 7]);

// A page whose elements are given by id, and a server that answers from
// `files` (name -> Buffer or text), 404 for any other; `asked` lists what
// was fetched.
function page(elements, files = {}) {
  const asked = [];
  const document = { getElementById: (id) => elements[id] || null };
  const globals = {
    document,
    atob: (text) => Buffer.from(text, 'base64').toString('latin1'),
    Blob, Response, DecompressionStream, Uint8Array, Promise, Error, Object,
    fetch: (file) => {
      asked.push(file);
      const body = files[file];
      return Promise.resolve(body === undefined ?
        new Response('', { status: 404, statusText: 'Not Found' }) : new Response(body));
    },
  };
  return { vp: loadShell(['module_files.js'], globals), document, asked };
}

const bytesOf = (buffer) => Array.from(new Uint8Array(buffer));

test('a page that carries its modules fetches nothing', async () => {
  const { vp, document, asked } = page({
    'chart_module-wasm': { textContent: '\n' + zlib.gzipSync(WASM).toString('base64') + '\n' },
    'chart_module-js': { textContent: 'var createChartModule = 1;' },
  });
  const parts = await vp.moduleParts('chart_module', document);
  assert.deepStrictEqual(bytesOf(parts.wasm), bytesOf(WASM));
  assert.strictEqual(parts.script, 'var createChartModule = 1;');
  assert.deepStrictEqual(asked, []);
});

test('a served page fetches them from beside it', async () => {
  const { vp, document, asked } = page({}, {
    'chart_module.wasm': WASM, 'chart_module.js': 'var createChartModule = 2;',
  });
  const parts = await vp.moduleParts('chart_module', document);
  assert.deepStrictEqual(bytesOf(parts.wasm), bytesOf(WASM));
  assert.strictEqual(parts.script, 'var createChartModule = 2;');
  assert.deepStrictEqual(asked.sort(), ['chart_module.js', 'chart_module.wasm']);
});

test('a file the server refused rejects with its name and status', async () => {
  const { vp, document } = page({}, {});
  await assert.rejects(vp.moduleBinary('videopoker_module', document),
    /videopoker_module\.wasm: 404 Not Found/);
});

test('every game module starts from the one copy of the bytes, fetched once', async () => {
  const { vp, asked } = page({}, { 'videopoker_module.wasm': WASM });
  const made = [];
  // The factory looks in the page's own document: it carries no module here.
  const factory = vp.factoryWithBinary((options) => {
    made.push(options);
    return Promise.resolve(options);
  }, 'videopoker_module');
  assert.deepStrictEqual(asked, []);
  const first = await factory({ vpPage: 1 });
  const second = await factory({ vpPage: 2 });
  assert.deepStrictEqual(asked, ['videopoker_module.wasm']);
  assert.strictEqual(first.wasmBinary, second.wasmBinary);
  assert.deepStrictEqual([first.vpPage, second.vpPage], [1, 2]);
  assert.deepStrictEqual(bytesOf(first.wasmBinary), bytesOf(WASM));
});
