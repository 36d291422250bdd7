// Where the page's two WebAssembly modules come from. The page opened as one
// file from disk carries them inside, in elements the browser does not run
// (NAME-wasm gzipped, in base64; NAME-js as text); the served page fetches
// them from beside it (NAME.wasm, NAME.js), through the app's worker where
// it runs.
(function (vp) {
  'use strict';

  function decoded(base64) {
    const text = atob(base64.trim());
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i += 1) {
      bytes[i] = text.charCodeAt(i);
    }
    return bytes;
  }

  // The bytes of an element of the page, gzipped there to keep the file small.
  function unpacked(element) {
    if (typeof DecompressionStream !== 'function') {
      return Promise.reject(new Error('this browser cannot unpack the game ' +
        '(no DecompressionStream)'));
    }
    const stream = new Blob([decoded(element.textContent)]).stream()
      .pipeThrough(new DecompressionStream('gzip'));
    return new Response(stream).arrayBuffer();
  }

  function fetched(file, read) {
    return fetch(file).then((response) => {
      if (!response.ok) {
        throw new Error(file + ': ' + response.status + ' ' + response.statusText);
      }
      return read(response);
    });
  }

  // The compiled module's bytes, as an ArrayBuffer.
  vp.moduleBinary = function moduleBinary(name, document = globalThis.document) {
    const inside = document.getElementById(name + '-wasm');
    return inside ? unpacked(inside) : fetched(name + '.wasm', (response) => response.arrayBuffer());
  };

  // The text of the script that defines the module's factory.
  vp.moduleScript = function moduleScript(name, document = globalThis.document) {
    const inside = document.getElementById(name + '-js');
    return inside ? Promise.resolve(inside.textContent) :
      fetched(name + '.js', (response) => response.text());
  };

  // The module's { script, wasm }: what a worker needs to make it.
  vp.moduleParts = function moduleParts(name, document = globalThis.document) {
    return Promise.all([vp.moduleScript(name, document), vp.moduleBinary(name, document)])
      .then(([script, wasm]) => ({ script, wasm }));
  };

  // A factory whose every module starts from one copy of the module's bytes,
  // asked for the first time a module is made.
  vp.factoryWithBinary = function factoryWithBinary(factory, name) {
    let binary = null;
    return (options) => {
      if (binary === null) {
        binary = vp.moduleBinary(name);
      }
      return binary.then((wasmBinary) => factory(Object.assign({}, options, { wasmBinary })));
    };
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
