// The browser program's folder served on a free loopback port, and Debian's
// chromium started headless: what the browser test and the load-time figure share.

const { execFileSync, spawn } = require('node:child_process');
const path = require('node:path');
const { chromium } = require('playwright-core');

const site = path.resolve(__dirname, '..', '..', 'build-web');
const serveWeb = path.resolve(__dirname, '..', '..', 'scripts', 'serve-web');

// The program's own server (scripts/serve-web, as `./play --web` runs it) on a free
// loopback port; resolves to { server, base } once it listens.
async function servePage() {
  const server = spawn('python3', [serveWeb, '0', site], { stdio: ['ignore', 'pipe', 'inherit'] });
  const base = await new Promise((resolve, reject) => {
    server.stdout.once('data', (line) => resolve(line.toString().trim()));
    server.once('exit', (code) => reject(new Error(`scripts/serve-web stopped (${code})`)));
  });
  return { server: { close: () => server.kill() }, base };
}

const chromiumPath = () => execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();

function launchChromium() {
  return chromium.launch({ executablePath: chromiumPath(), headless: true });
}

// A browser with a profile of its own in `folder`, as a player's is; one context.
launchChromium.persistent = (folder, options) =>
  chromium.launchPersistentContext(folder, { executablePath: chromiumPath(), headless: true, ...options });

const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

module.exports = { site, servePage, launchChromium, phone };
