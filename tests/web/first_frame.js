// Prints how long the page takes from the start of its load to its first frame
// of the main menu, in headless chromium on a phone's screen (the best of five
// loads; the game starts straight in the menu). Needs build-web/; run with
// `node tests/web/first_frame.js`. A figure to read, not a test.

const { servePage, launchChromium, phone } = require('./page_server');

const kLoads = 5;

async function oneLoad(browser, base) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const started = Date.now();
  await page.goto(base + '?scene=1');
  await page.waitForFunction(() => Number(document.body.dataset.scene) === 1, null, { timeout: 30000, polling: 'raf' });
  const milliseconds = Date.now() - started;
  await context.close();
  return milliseconds;
}

(async () => {
  const { server, base } = await servePage();
  const browser = await launchChromium();
  const times = [];
  for (let i = 0; i < kLoads; ++i) times.push(await oneLoad(browser, base));
  await browser.close();
  server.close();
  console.log(`load to first menu frame: best ${Math.min(...times)} ms of ${kLoads} loads (${times.join(', ')} ms)`);
})();
