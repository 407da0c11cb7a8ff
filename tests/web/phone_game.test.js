// The browser build as a phone game, in headless chromium on a phone's screen:
// it pauses in a hidden tab and under the app-open card, installs, plays offline
// from its worker's cache, arrives compressed, and says on screen what went wrong
// (a failed download, no WebGL 2, storage that refuses saves).
//
// Needs build-web/ (scripts/build-web); run with `node --test tests/web`.

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { servePage, launchChromium, phone } = require('./page_server');

let server;
let base;
let browser;

before(async () => {
  ({ server, base } = await servePage());
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
});

const probe = (page, name, ...args) => page.evaluate(([n, a]) => Module['_' + n](Module.trackfireRun, ...a), [name, args]);
const gameSeconds = (page) => probe(page, 'trackfireGameSeconds');

async function controlAt(page, name) {
  const [x, y] = await page.evaluate((control) => [0, 1].map((axis) =>
    Module.ccall('trackfireControlCentre', 'number', ['number', 'string', 'number'], [Module.trackfireRun, control, axis])), name);
  return x < 0 ? null : { x, y };
}

async function waitForControl(page, name, timeout = 30000) {
  await page.waitForFunction((control) => Module.trackfireRun && Module.ccall('trackfireControlCentre', 'number',
    ['number', 'string', 'number'], [Module.trackfireRun, control, 0]) >= 0, name, { timeout, polling: 100 });
}

async function tapControl(page, name) {
  await waitForControl(page, name);
  const at = await controlAt(page, name);
  await page.touchscreen.tap(at.x, at.y);
}

async function waitForScene(page, scene, timeout = 60000) {
  await page.waitForFunction((wanted) => Number(document.body.dataset.scene) === wanted, scene, { timeout, polling: 100 });
}

// The tab hidden or shown, as the browser tells the page when the player switches away.
async function setHidden(page, hidden) {
  await page.evaluate((value) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => value });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (value ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

const stored = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('trackfire.progress') || '{}'));

async function intoRunningLevel(page) {
  await waitForScene(page, 1);
  await tapControl(page, 'PlayButton');
  await waitForScene(page, 2);
  await tapControl(page, 'StartButton');
  await page.waitForTimeout(1000);
}

test('a hidden tab and the app-open card on its return hold the level, which waits for a tap', { timeout: 180000 }, async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await page.goto(base + '?seed=1');
  await intoRunningLevel(page);
  const running = await gameSeconds(page);
  await page.waitForTimeout(500);
  assert.ok(await gameSeconds(page) > running, 'the level runs');

  await setHidden(page, true);
  const hiddenAt = await gameSeconds(page);
  const progress = await stored(page);  // the hidden page saved
  await page.waitForTimeout(2000);
  assert.equal(await gameSeconds(page), hiddenAt, 'no game time in a hidden tab');

  await setHidden(page, false);
  await waitForControl(page, 'AdCard', 10000);
  assert.ok(await controlAt(page, 'PauseCard'), 'TAP TO CONTINUE under the card');
  await page.waitForTimeout(30000);
  assert.equal(await gameSeconds(page), hiddenAt, 'no game time under the app-open card');
  await page.evaluate(() => dispatchEvent(new Event('pagehide')));
  assert.deepEqual(await stored(page), progress, 'progress and cash unchanged after 30 s under the card');

  await tapControl(page, 'AdClose');
  await page.waitForTimeout(1000);
  assert.equal(await gameSeconds(page), hiddenAt, 'closing the card does not continue the level');
  await tapControl(page, 'PauseCard');
  await page.waitForTimeout(1000);
  assert.ok(await gameSeconds(page) > hiddenAt, 'a tap continues the level');
  await context.close();
});

// A profile of its own: chromium installs nothing from an incognito context.
test('the page is installable: its manifest and icons load and chromium finds no fault', { timeout: 60000 }, async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'trackfire-profile-'));
  const context = await launchChromium.persistent(profile, phone);
  const page = context.pages()[0] || await context.newPage();
  await page.goto(base);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const cdp = await context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const icons = await page.evaluate(async () => {
    const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
    const sizes = [];
    for (const icon of [...manifest.icons, { src: document.querySelector('link[rel=icon]').getAttribute('href') }]) {
      const image = await createImageBitmap(await (await fetch(icon.src)).blob());
      sizes.push(`${icon.purpose || 'favicon'} ${image.width}x${image.height}`);
    }
    return { sizes, display: manifest.display, orientation: manifest.orientation, theme: manifest.theme_color };
  });
  assert.deepEqual(icons.sizes, ['any 192x192', 'any 512x512', 'maskable 512x512', 'favicon 48x48']);
  assert.equal(icons.display, 'standalone');
  assert.equal(icons.orientation, 'portrait');
  assert.equal(await page.evaluate(() => document.querySelector('meta[name=theme-color]').content), icons.theme);
  await context.close();
  fs.rmSync(profile, { recursive: true, force: true });
});

test('after one visit the game starts and plays offline, and it arrives compressed', { timeout: 120000 }, async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  let transferred = 0;
  const encodings = {};
  cdp.on('Network.loadingFinished', (event) => { transferred += event.encodedDataLength; });
  cdp.on('Network.responseReceived', (event) => {
    encodings[new URL(event.response.url).pathname] = event.response.headers['content-encoding'] || event.response.headers['Content-Encoding'];
  });
  await page.goto(base + '?seed=1');
  await waitForScene(page, 1);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
  for (const file of ['/trackfire.wasm', '/trackfire.js', '/trackfire.data'])
    assert.match(String(encodings[file]), /^(br|gzip)$/, `${file} comes compressed`);
  console.log(`first visit: ${transferred} bytes transferred`);

  await context.setOffline(true);
  await page.reload();
  await intoRunningLevel(page);
  const at = await gameSeconds(page);
  await page.waitForTimeout(1000);
  assert.ok(await gameSeconds(page) > at, 'the level plays offline');
  await context.close();
});

test('a failed download says so with a retry that loads the game', { timeout: 60000 }, async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await page.route('**/trackfire.wasm', (route) => route.abort('connectionfailed'));
  await page.goto(base + '?scene=1');
  await page.waitForSelector('#retry', { timeout: 20000 });
  assert.match(await page.textContent('#failure'), /could not be loaded.*trackfire\.wasm/);
  await page.unroute('**/trackfire.wasm');
  await page.click('#retry');
  await waitForScene(page, 1);
  await context.close();
});

test('a browser without WebGL 2 is told the game needs it', { timeout: 30000 }, async () => {
  const context = await browser.newContext(phone);
  await context.addInitScript(() => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
    };
  });
  const page = await context.newPage();
  await page.goto(base);
  assert.equal(await page.textContent('#failure'), 'This browser cannot run the game (WebGL 2 is needed).');
  await context.close();
});

test('storage that refuses saves shows its notice once', { timeout: 60000 }, async () => {
  const context = await browser.newContext(phone);
  await context.addInitScript(() => {
    Storage.prototype.setItem = () => { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
  });
  const page = await context.newPage();
  const logged = [];
  page.on('console', (line) => logged.push(line.text()));
  await page.goto(base + '?seed=1');
  await waitForScene(page, 1);
  await tapControl(page, 'PlayButton');  // a level started is saved
  await waitForScene(page, 2);
  await page.waitForSelector('#notice', { timeout: 10000 });
  assert.equal(await page.textContent('#notice'), "Progress can't be saved in this browser: private mode or full storage");
  await page.evaluate(() => { dispatchEvent(new Event('pagehide')); dispatchEvent(new Event('pagehide')); });
  assert.equal(await page.locator('#notice').count(), 1, 'shown once');
  assert.equal(logged.filter((line) => line.includes('refused the save')).length, 1, 'logged once');
  await context.close();
});

test('two tabs of one browser keep each other\'s progress', { timeout: 120000 }, async () => {
  const context = await browser.newContext(phone);
  const first = await context.newPage();
  await first.goto(base + '?seed=1&scene=1');
  await waitForScene(first, 1);
  const second = await context.newPage();
  await second.goto(base + '?seed=2&scene=1');
  await waitForScene(second, 1);
  const cashBefore = (await stored(second)).Cash ?? 100;

  await tapControl(first, 'SettingsButton');  // the first tab turns the sound off
  await tapControl(first, 'SoundSwitch');
  await first.waitForFunction(() => JSON.parse(localStorage.getItem('trackfire.progress') || '{}').Sound === 0, null,
    { timeout: 10000 });
  await tapControl(second, 'BuyButton');  // the second, open since before, buys a box
  await second.waitForFunction((cash) => (JSON.parse(localStorage.getItem('trackfire.progress') || '{}').Cash ?? 100) < cash,
    cashBefore, { timeout: 10000 });
  await first.evaluate(() => dispatchEvent(new Event('pagehide')));
  await second.evaluate(() => dispatchEvent(new Event('pagehide')));

  const both = await stored(first);
  assert.equal(both.Sound, 0, 'the first tab\'s setting stands');
  assert.ok(both.Cash < cashBefore, 'the second tab\'s purchase stands');
  assert.equal(both['My Value 0'], 1, 'with its box');
  await context.close();
});

test('a phone held sideways pauses behind a hint to turn it, and the 3D view keeps to its pixel budget', { timeout: 90000 }, async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await page.goto(base + '?seed=1');
  await intoRunningLevel(page);
  const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  assert.deepEqual(canvas, [780, 1688], 'two pixels a CSS pixel at DPR 3 (1.3 Mpx, not 3.0)');

  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForTimeout(500);
  const turned = await gameSeconds(page);
  await page.waitForTimeout(1500);
  assert.equal(await gameSeconds(page), turned, 'no game time sideways');
  assert.equal(await page.evaluate(() => Module.ccall('trackfirePauseText', 'string', ['number'], [Module.trackfireRun])),
    'TURN YOUR PHONE');
  await page.screenshot({ path: path.join(require('./page_server').site, 'shots', 'sideways.png') });

  await page.setViewportSize({ width: 390, height: 844 });
  await page.waitForTimeout(500);
  assert.equal(await page.evaluate(() => Module.ccall('trackfirePauseText', 'string', ['number'], [Module.trackfireRun])),
    'TAP TO CONTINUE');
  await tapControl(page, 'PauseCard');
  await page.waitForTimeout(1000);
  assert.ok(await gameSeconds(page) > turned, 'the level goes on after the tap');
  await context.close();
});

// The mean of each pixel's channels over two pictures of the page, and how far apart they are.
async function compare(page, first, second) {
  return page.evaluate(async ([a, b]) => {
    const pixels = async (base64) => {
      const image = await createImageBitmap(new Blob([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))]));
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height).data;
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    let brightness = 0, apart = 0;
    for (let i = 0; i < y.length; i += 4)
      for (let c = 0; c < 3; ++c) { brightness += y[i + c]; apart += Math.abs(x[i + c] - y[i + c]); }
    const count = (y.length / 4) * 3;
    return { brightness: brightness / count, apart: apart / count };
  }, [first.toString('base64'), second.toString('base64')]);
}

test('a lost WebGL context comes back and the game draws on', { timeout: 60000 }, async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await page.goto(base + '?seed=1&scene=1');
  await waitForScene(page, 1);
  await page.waitForTimeout(1500);
  const before = await page.screenshot();
  await page.evaluate(() => { window.lose = Module.canvas.getContext('webgl2').getExtension('WEBGL_lose_context'); lose.loseContext(); });
  await page.waitForTimeout(500);
  assert.ok(await page.evaluate(() => Module.canvas.getContext('webgl2').isContextLost()));
  await page.evaluate(() => lose.restoreContext());
  await page.waitForFunction(() => !Module.canvas.getContext('webgl2').isContextLost(), null, { timeout: 10000 });
  const frames = Number(await page.evaluate(() => document.body.dataset.frames));
  await page.waitForTimeout(1500);
  assert.ok(Number(await page.evaluate(() => document.body.dataset.frames)) > frames, 'frames run on');
  const after = await page.screenshot();
  const { brightness, apart } = await compare(page, before, after);
  assert.ok(brightness > 60, `the menu is drawn again (mean ${brightness.toFixed(1)} of 255)`);
  assert.ok(apart < 12, `as it was before the loss (mean difference ${apart.toFixed(1)})`);
  await context.close();
});
