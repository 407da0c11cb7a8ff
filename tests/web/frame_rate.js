// Prints the frames a second the page draws in headless chromium on a phone's
// screen (390x844 at DPR 3), in the menu and in a running level, and the bytes
// the first visit transfers up to the menu: the best of five loads each. Needs
// build-web/; run with `node tests/web/frame_rate.js`. Figures to read, not a test.

const { servePage, launchChromium, phone } = require('./page_server');

const kLoads = 5;
const kSeconds = 4;

const framesNow = (page) => page.evaluate(() => Number(document.body.dataset.frames || 0));

async function rate(page) {
  const first = await framesNow(page);
  const started = Date.now();
  await page.waitForTimeout(kSeconds * 1000);
  return ((await framesNow(page)) - first) / ((Date.now() - started) / 1000);
}

async function tap(page, name) {
  await page.waitForFunction((control) => Module.trackfireRun && Module.ccall('trackfireControlCentre', 'number',
    ['number', 'string', 'number'], [Module.trackfireRun, control, 0]) >= 0, name, { timeout: 30000, polling: 100 });
  const [x, y] = await page.evaluate((control) => [0, 1].map((axis) => Module.ccall('trackfireControlCentre', 'number',
    ['number', 'string', 'number'], [Module.trackfireRun, control, axis])), name);
  await page.touchscreen.tap(x, y);
}

async function oneLoad(browser, base) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  let bytes = 0;
  cdp.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; });
  await page.goto(base + '?scene=1&seed=1');
  await page.waitForFunction(() => Number(document.body.dataset.scene) === 1, null, { timeout: 30000, polling: 100 });
  const transferred = bytes;
  await page.waitForTimeout(1000);
  const menu = await rate(page);
  await tap(page, 'PlayButton');
  await page.waitForFunction(() => Number(document.body.dataset.scene) === 2, null, { timeout: 30000, polling: 100 });
  await tap(page, 'StartButton');
  await page.waitForTimeout(500);
  const level = await rate(page);
  await context.close();
  return { menu, level, transferred };
}

(async () => {
  const { server, base } = await servePage();
  const browser = await launchChromium();
  const loads = [];
  for (let i = 0; i < kLoads; ++i) loads.push(await oneLoad(browser, base));
  await browser.close();
  server.close();
  const best = (key, pick) => pick(...loads.map((load) => load[key]));
  const list = (key) => loads.map((load) => Math.round(load[key] * 10) / 10).join(', ');
  console.log(`menu: best ${best('menu', Math.max).toFixed(1)} frames a second (${list('menu')})`);
  console.log(`level: best ${best('level', Math.max).toFixed(1)} frames a second (${list('level')})`);
  console.log(`transferred to the first menu frame: best ${best('transferred', Math.min)} bytes (${list('transferred')})`);
})();
