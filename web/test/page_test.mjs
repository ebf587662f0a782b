// Plays the browser build in headless Chromium: serves the page from its folder, opens it on a
// phone-sized portrait screen with touch, taps a few moves through the real input path and
// checks the screenshot's pixels where the game says its pieces are, then reloads the page and
// checks that the settings came back from the browser's storage.
//   node web/test/page_test.mjs DIST_FOLDER
import { createServer } from 'node:http';
import { readFile, mkdtemp, rm } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

const dist = path.resolve(process.argv[2] ?? 'build/web/dist');
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };

function findChromium() {
  if (process.env.JACKLINE_CHROMIUM) return process.env.JACKLINE_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    for (const folder of (process.env.PATH ?? '').split(':')) {
      const candidate = path.join(folder, name);
      if (folder && existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no chromium on PATH (Debian package chromium), nor JACKLINE_CHROMIUM set');
}

let failures = 0;
function check(condition, what) {
  console.log(`${condition ? 'ok  ' : 'FAIL'} ${what}`);
  if (!condition) failures++;
  return condition;
}

const server = createServer(async (request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
  const file = path.join(dist, name === '/' ? 'index.html' : name);
  if (!file.startsWith(dist)) { response.writeHead(403).end(); return; }
  try {
    const body = await readFile(file);
    response.writeHead(200, { 'content-type': types[path.extname(file)] ?? 'application/octet-stream' });
    response.end(body);
  } catch {
    response.writeHead(404).end();
  }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const address = `http://127.0.0.1:${server.address().port}/`;

const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
              '--disable-background-networking', '--disable-component-update', '--disable-sync'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const profile = await mkdtemp(path.join(tmpdir(), 'jackline-chromium-'));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: findChromium(), args, headless: true,
  viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
});
const page = context.pages()[0] ?? await context.newPage();
const problems = [];
page.on('pageerror', (error) => problems.push(String(error)));
page.on('console', (message) => {
  if (message.type() === 'error') problems.push(message.text());
});

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
async function controls() {
  return page.evaluate(() => {
    // The program answers once it has drawn its first frame.
    if (!window.jacklineFirstFrameMs) return { controls: [] };
    return JSON.parse(Module.UTF8ToString(Module._jackline_controls()));
  });
}
async function waitFor(what, test, seconds = 20) {
  for (let i = 0; i < seconds * 10; i++) {
    const value = await test();
    if (value) return value;
    await sleep(100);
  }
  throw new Error(`gave up waiting for ${what}`);
}
// The screenshot's pixels, read back in the page: [r, g, b] at CSS points.
async function pixelsAt(points) {
  const shot = (await page.screenshot({ scale: 'css' })).toString('base64');
  return page.evaluate(async ({ shot, points }) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + shot;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context2d = canvas.getContext('2d');
    context2d.drawImage(image, 0, 0);
    return points.map(([x, y]) => Array.from(context2d.getImageData(Math.round(x), Math.round(y), 1, 1).data.slice(0, 3)));
  }, { shot, points });
}
const centre = (c) => [c.x + c.w / 2, c.y + c.h / 2];
const lit = (c) => c.tint[0] > 0.9 && c.tint[1] > 0.85 && c.tint[1] < 0.97 && c.tint[2] < 0.1;
const yellowish = ([r, g, b]) => r > 200 && g > 170 && b < 90;

let status = 1;
try {
  await page.goto(`${address}?seed=3&screen=MainGame&mute`);
  const firstFrame = await waitFor('the first frame', () => page.evaluate(() => window.jacklineFirstFrameMs), 60);
  console.log(`first frame ${firstFrame.toFixed(0)} ms after the page started loading`);
  const size = await page.evaluate(() => {
    const c = document.querySelector('canvas');
    const box = c.getBoundingClientRect();
    return { w: box.width, h: box.height, pw: c.width, ph: c.height };
  });
  check(size.w === 390 && size.h === 844, `the canvas fills the portrait screen (${size.w}x${size.h} points)`);
  check(size.pw === 780 && size.ph === 1688, `the canvas has the screen's pixels (${size.pw}x${size.ph})`);

  const hand = await waitFor('the hand', async () => {
    const shown = (await controls()).controls.filter((c) => /^card[1-5]$/.test(c.name));
    return shown.length === 5 ? shown : null;
  });
  check(hand.length === 5, 'five hand cards are shown as controls');

  let moves = 0;
  for (let attempt = 0; attempt < 40 && moves < 3; attempt++) {
    const before = (await controls()).controls;
    const cards = before.filter((c) => /^card[1-5]$/.test(c.name));
    const card = cards[attempt % cards.length];
    if (!card) { await sleep(500); continue; }
    await page.touchscreen.tap(...centre(card));
    let cells;
    try {
      cells = await waitFor('lit cells', async () => {
        const now = (await controls()).controls.filter(lit);
        return now.length ? now : null;
      }, 3);
    } catch {
      continue;  // a card with no free cell: try another one
    }
    const target = cells[0];
    // The chip lands a little left of and below the cell's centre.
    const chipSpot = [target.x + target.w * 0.42, target.y + target.h * 0.68];
    const [atTarget, chipBefore] = await pixelsAt([centre(target), chipSpot]);
    check(yellowish(atTarget), `move ${moves + 1}: ${card.name} lights cell ${target.name}, drawn yellow there (${atTarget})`);
    // A tap during the computer's turn is refused; the selection stays, so tap again later.
    let played = false;
    for (let tries = 0; tries < 10 && !played; tries++) {
      await page.touchscreen.tap(...centre(target));
      played = await waitFor('the cells to go dark', async () => !(await controls()).controls.some(lit), 3)
        .catch(() => false);
    }
    if (!check(played, `move ${moves + 1}: the tap on cell ${target.name} is taken`)) break;
    await sleep(1500);  // the chip lands
    const [chipAfter] = await pixelsAt([chipSpot]);
    if (process.env.JACKLINE_WEB_SHOTS) await page.screenshot({ path: `${process.env.JACKLINE_WEB_SHOTS}/move${moves + 1}.png` });
    const change = chipAfter.reduce((sum, v, i) => sum + Math.abs(v - chipBefore[i]), 0);
    check(change > 90, `move ${moves + 1}: a chip covers cell ${target.name} (${chipBefore} became ${chipAfter})`);
    moves++;
  }
  check(moves === 3, `three moves were played by touch (${moves})`);

  // A mouse click is a tap as well.
  const menuLike = (await controls()).controls.find((c) => /^card[1-5]$/.test(c.name));
  await page.mouse.click(...centre(menuLike));
  await sleep(300);
  check(problems.length === 0, `no errors in the page${problems.length ? ': ' + problems.join(' | ') : ''}`);

  // The settings: the main menu records its first start; the file comes back from the
  // browser's storage when the page is opened again.
  await page.goto(`${address}?seed=3&mute`);
  await waitFor('the main menu', async () => (await controls()).screen === 'MainMenu', 60);
  const stored = await waitFor('the settings to be stored', () => page.evaluate(() => {
    const FS = Module.FS;
    if (!(Module.jacklineStored > 0) || !FS.analyzePath('/jackline/settings.json').exists) return null;
    return { copies: Module.jacklineStored, restored: Module.jacklineRestored, text: FS.readFile('/jackline/settings.json', { encoding: 'utf8' }) };
  }), 20).catch(() => ({ copies: 0, text: '' }));
  check(stored.copies > 0 && stored.text.length > 0, `the game stored its settings (${stored.copies} copies, ${stored.text.length} bytes)`);
  await page.reload();
  await waitFor('the first frame after the reload', () => page.evaluate(() => window.jacklineFirstFrameMs), 60);
  const restored = await page.evaluate(() => Module.jacklineRestored);
  check(stored.restored === false && restored === true,
        `the settings file is read back from the browser's storage after a reload, before the game starts (first start ${stored.restored}, after the reload ${restored})`);
  status = failures === 0 ? 0 : 1;
} catch (error) {
  console.log(`FAIL ${error.message}`);
  const picture = path.join(dist, '..', 'web-test-failure.png');
  await page.screenshot({ path: picture }).then(() => console.log(`the page as it was: ${picture}`), () => {});
  if (problems.length) console.log(problems.join('\n'));
} finally {
  await context.close();
  server.close();
  await rm(profile, { recursive: true, force: true });
}
console.log(status === 0 ? 'web test passed' : 'web test failed');
process.exit(status);
