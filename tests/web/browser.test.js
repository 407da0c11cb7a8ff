// The browser build played in headless chromium on a phone's screen (390x844 CSS
// pixels at device pixel ratio 3, touch): the menu, PLAY, steering by a touch
// drag, the level to its reward, the claim, and the raised level still stored
// after a reload. Then one menu frame is held against the desktop build's frame
// of the same scene and frame count. Screenshots go to build-web/shots/.
//
// Needs build-web/ (scripts/build-web) and build/trackfire; run with `node --test tests/web`.

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { site, servePage, launchChromium, phone } = require('./page_server');

const root = path.resolve(__dirname, '..', '..');
const shots = path.join(site, 'shots');
const nativeProgram = process.env.TRACKFIRE_NATIVE || path.join(root, 'build', 'trackfire');

let server;
let base;
let browser;

before(async () => {
  fs.mkdirSync(shots, { recursive: true });
  ({ server, base } = await servePage());
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function openPage(options, query) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (line) => { if (line.type() === 'error' && !line.text().startsWith('error:')) errors.push(line.text()); });
  await page.goto(base + query);
  return { context, page, errors };
}

const sceneOf = (page) => page.evaluate(() => Number(document.body.dataset.scene ?? -1));

async function waitForScene(page, scene, timeout = 60000) {
  await page.waitForFunction((wanted) => Number(document.body.dataset.scene) === wanted, scene, { timeout, polling: 100 });
}

// Where the control shows, in CSS pixels; null when it does not.
async function controlAt(page, name) {
  const [x, y] = await page.evaluate((control) => [0, 1].map((axis) =>
    Module.ccall('trackfireControlCentre', 'number', ['number', 'string', 'number'], [Module.trackfireRun, control, axis])), name);
  return x < 0 ? null : { x, y };
}

async function tapControl(page, name) {
  const at = await controlAt(page, name);
  if (!at) return false;
  await page.touchscreen.tap(at.x, at.y);
  return true;
}

// How far right of the track's middle the rig is drawn, in device pixels.
const rigX = (page) => page.evaluate(() => Module._trackfireRigDrawnOffset(Module.trackfireRun));

// One finger put down, moved sideways in steps a frame or two apart, and lifted.
async function drag(page, cdp, from, dx) {
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: from.x, y: from.y, id: 1 }] });
  for (let step = 1; step <= 10; ++step) {
    await page.waitForTimeout(60);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: from.x + (dx * step) / 10, y: from.y, id: 1 }] });
  }
  await page.waitForTimeout(300);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

const stored = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('trackfire.progress') || '{}'));
const storedLevel = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('trackfire.progress') || '{}').Level ?? 1);

test('a level played by touch raises the stored level, which a reload keeps', { timeout: 240000 }, async () => {
  const { context, page, errors } = await openPage(phone, '?seed=1');
  await waitForScene(page, 1);
  await page.screenshot({ path: path.join(shots, 'menu.png') });
  const levelBefore = await storedLevel(page);

  assert.ok(await tapControl(page, 'PlayButton'), 'PLAY shows in the menu');
  await waitForScene(page, 2);
  await page.waitForFunction(() => Module.ccall('trackfireControlCentre', 'number', ['number', 'string', 'number'],
    [Module.trackfireRun, 'StartButton', 0]) >= 0, null, { timeout: 30000, polling: 100 });
  await page.screenshot({ path: path.join(shots, 'level-start.png') });
  assert.ok(await tapControl(page, 'StartButton'));

  const cdp = await context.newCDPSession(page);
  const startX = await rigX(page);
  await drag(page, cdp, { x: 195, y: 600 }, 120);
  const rightX = await rigX(page);
  await page.screenshot({ path: path.join(shots, 'level-steered.png') });
  assert.ok(rightX - startX > 30, `a drag to the right moves the drawn rig right (from ${startX} to ${rightX})`);
  await drag(page, cdp, { x: 300, y: 600 }, -120);
  assert.ok(await rigX(page) < rightX - 30, 'a drag to the left moves it back');

  // On to the reward: the panels the level shows on its way are answered as a player would,
  // and an ad's card is closed by touch once its countdown has run.
  const deadline = Date.now() + 150000;
  let claimed = false;
  let adsClosed = 0;
  let cardShot = false;
  while (Date.now() < deadline && !(claimed && (await sceneOf(page)) === 1 && !(await controlAt(page, 'AdCard')))) {
    if (!cardShot && (await controlAt(page, 'AdCard'))) {
      await page.screenshot({ path: path.join(shots, 'ad-card.png') });
      cardShot = true;
    }
    if (await controlAt(page, 'AdClose')) {
      await page.screenshot({ path: path.join(shots, 'ad-close.png') });
      await tapControl(page, 'AdClose');
      await page.waitForFunction(() => Module.ccall('trackfireControlCentre', 'number', ['number', 'string', 'number'],
        [Module.trackfireRun, 'AdCard', 0]) < 0, null, { timeout: 5000, polling: 100 });
      ++adsClosed;
      continue;
    }
    if (await tapControl(page, 'NewGunContinueButton')) continue;
    if (!claimed && (await controlAt(page, 'ByAdButton'))) {
      await page.waitForTimeout(1500);
      await page.screenshot({ path: path.join(shots, 'reward.png') });
      claimed = await tapControl(page, 'ByAdButton');
      continue;
    }
    await page.waitForTimeout(250);
  }
  assert.ok(claimed, 'the reward panel showed and its claim was tapped');
  assert.ok(adsClosed >= 1, 'the claim\'s ad showed its card, and a tap on CLOSE took it away');
  await waitForScene(page, 1);
  await page.reload();  // the old page's "pagehide" saves
  await waitForScene(page, 1);
  await page.screenshot({ path: path.join(shots, 'menu-after-reload.png') });
  assert.equal(await storedLevel(page), levelBefore + 1, 'the raised level is in local storage after a reload');
  const storedBefore = await stored(page);
  await page.evaluate(() => dispatchEvent(new Event('pagehide')));  // the reloaded game saves what it read
  assert.deepEqual(await stored(page), storedBefore, 'every stored value reads back as it was written');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a menu frame matches the desktop build\'s frame of the same scene and frame count', { timeout: 120000 }, async () => {
  const frames = 60;
  const nativeShot = path.join(shots, 'menu-native.png');
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'trackfire-web-'));
  execFileSync('xvfb-run', ['-a', nativeProgram, '--screenshot', nativeShot, '--frames', String(frames), '--scene', '1',
    '--seed', '1', '--data-dir', dataDir], { stdio: 'ignore' });
  fs.rmSync(dataDir, { recursive: true, force: true });

  const { context, page } = await openPage({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 1 },
    `?scene=1&frames=${frames}&seed=1&screenshot=/menu.png`);
  await page.waitForFunction((n) => Number(document.body.dataset.frames) >= n, frames, { timeout: 60000, polling: 100 });
  const difference = await page.evaluate(async (nativeBase64) => {
    const pixelsOf = async (bytes) => {
      const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return { width: image.width, height: image.height, data: context.getImageData(0, 0, image.width, image.height).data };
    };
    const web = await pixelsOf(Module.FS.readFile('/menu.png'));
    const native = await pixelsOf(Uint8Array.from(atob(nativeBase64), (c) => c.charCodeAt(0)));
    if (web.width !== native.width || web.height !== native.height)
      return { size: `${web.width}x${web.height} against ${native.width}x${native.height}` };
    let total = 0;
    let far = 0;
    for (let i = 0; i < web.data.length; i += 4) {
      let pixel = 0;
      for (let c = 0; c < 3; ++c) pixel += Math.abs(web.data[i + c] - native.data[i + c]);
      total += pixel / 3;
      if (pixel / 3 > 48) ++far;
    }
    const count = web.data.length / 4;
    return { mean: total / count, farShare: far / count };
  }, fs.readFileSync(nativeShot).toString('base64'));
  fs.writeFileSync(path.join(shots, 'menu-web-540x960.png'), await page.evaluate(() => Array.from(Module.FS.readFile('/menu.png')))
    .then((bytes) => Buffer.from(bytes)));
  assert.equal(difference.size, undefined, `frame sizes: ${difference.size}`);
  assert.ok(difference.mean < 4, `mean difference per channel ${difference.mean.toFixed(2)} of 255`);
  assert.ok(difference.farShare < 0.01, `${(difference.farShare * 100).toFixed(2)}% of pixels differ by more than 48`);
  await context.close();
});
