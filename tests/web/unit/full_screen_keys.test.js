'use strict';

const test = require('node:test');
const assert = require('node:assert');
const loadShell = require('./load_shell');

const vp = loadShell(['full_screen_keys.js']);

// The user agents of the three engines as Debian ships them, and of the
// browsers on a Mac and an iPhone.
const CHROMIUM = 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) ' +
  'Chrome/120.0.0.0 Safari/537.36';
const FIREFOX = 'Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0';
const WEBKIT = 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko) ' +
  'Version/60.5 Safari/605.1.15';
const SAFARI = 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 ' +
  '(KHTML, like Gecko) Version/17.0 Safari/605.1.15';
const IPHONE_CHROME = 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) ' +
  'AppleWebKit/605.1.15 (KHTML, like Gecko) CriOS/120.0 Mobile/15E148 Safari/604.1';

// name, navigator, whether F11 reaches the page
const CASES = [
  ['Chromium on Linux', { userAgent: CHROMIUM, platform: 'Linux x86_64' }, true],
  ['Chromium telling its platform apart', { userAgent: CHROMIUM, platform: 'Linux x86_64',
    userAgentData: { platform: 'Linux' } }, true],
  ['Firefox on Linux', { userAgent: FIREFOX, platform: 'Linux x86_64' }, true],
  ['Firefox on Windows', { userAgent: FIREFOX, platform: 'Win32' }, true],
  ['WebKitGTK', { userAgent: WEBKIT, platform: 'Linux x86_64' }, false],
  ['Safari on a Mac', { userAgent: SAFARI, platform: 'MacIntel' }, false],
  ['Chrome on a Mac', { userAgent: CHROMIUM, platform: 'MacIntel',
    userAgentData: { platform: 'macOS' } }, false],
  ['Firefox on a Mac', { userAgent: FIREFOX, platform: 'MacIntel' }, false],
  ['Chrome on an iPhone (WebKit)', { userAgent: IPHONE_CHROME, platform: 'iPhone' }, false],
  ['nothing known', {}, true],
];

test('F11 is named only where the page receives it', () => {
  for (const [name, navigator, f11] of CASES) {
    assert.strictEqual(vp.f11ReachesPage(navigator), f11, name);
    const text = vp.fullScreenKeysText(navigator);
    assert.strictEqual(text.includes('F11'), f11, name);
    assert.ok(text.includes('Full screen button'), name);
  }
});

test('the key line shows the text for the browser at hand', () => {
  const element = { textContent: 'F11 or the Full screen button: full screen' };
  vp.showFullScreenKeys(element, { userAgent: WEBKIT, platform: 'Linux x86_64' });
  assert.strictEqual(element.textContent, 'the Full screen button: full screen');
  vp.showFullScreenKeys(null, {});  // a page without a key line
});
