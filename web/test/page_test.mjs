// Plays the browser build in headless Chromium: serves the page from its folder, opens it on a
// phone-sized portrait screen with touch, taps a few moves through the real input path and
// checks the screenshot's pixels where the game says its pieces are; reloads the page and
// checks that the settings came back from the browser's storage; then, as a player who has
// finished the tutorial, doubles the daily reward with a simulated ad, sets the game speed in
// the menu's settings, starts a match from the menu, closes the page in the middle of it,
// continues it on the next visit and plays it by touch to its end, and checks the result was
// stored; chooses the expert in the menu and plays a whole match against it to its end panel;
// then checks the page as a home-screen app: its manifest and icons, a start offline from its
// worker's cache, and a second tab that waits while the first holds the stored folder.
//   node web/test/page_test.mjs DIST_FOLDER
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { Browser, findChromium } from './browser.mjs';
import { serveFolder } from './serve.mjs';

const dist = path.resolve(process.argv[2] ?? 'build/web/dist');
const shots = process.env.JACKLINE_WEB_SHOTS;

let failures = 0;
function check(condition, what) {
  console.log(`${condition ? 'ok  ' : 'FAIL'} ${what}`);
  if (!condition) failures++;
  return condition;
}

const server = await serveFolder(dist);
const address = server.address;

const profile = await mkdtemp(path.join(tmpdir(), 'jackline-chromium-'));
const page = await Browser.launch({ executable: findChromium(), profile, width: 390, height: 844, scale: 2 });
const problems = [];
// Every address the page asks for: none may leave for another origin.
const elsewhere = [];
page.onEvent(({ method, params }) => {
  if (method === 'Network.requestWillBeSent' && !/^(data|blob):/.test(params.request.url) &&
      !params.request.url.startsWith(address)) elsewhere.push(params.request.url);
  if (method === 'Runtime.exceptionThrown') problems.push(params.exceptionDetails.exception?.description ?? params.exceptionDetails.text);
  if (method === 'Runtime.consoleAPICalled' && params.type === 'error')
    problems.push(params.args.map((a) => a.value ?? a.description).join(' '));
});

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// The screen shown and the controls drawn in the last frame; nothing before the first frame
// (or while a new page loads).
async function controls() {
  return page.evaluate(`(() => {
    if (!window.jacklineFirstFrameMs) return { controls: [] };
    return JSON.parse(Module.UTF8ToString(Module._jackline_controls()));
  })()`).catch(() => ({ controls: [] }));
}
async function waitFor(what, test, seconds = 20, everyMs = 100) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(everyMs)) {
    const value = await test();
    if (value) return value;
  }
  throw new Error(`gave up waiting for ${what}`);
}
const shown = async (name) => (await controls()).controls.find((c) => c.name === name);
const waitForControl = (name, seconds = 10) => waitFor(`the control ${name}`, () => shown(name), seconds);
const centre = (c) => [c.x + c.w / 2, c.y + c.h / 2];
// Taps the control NAME once it is shown and holds still (panels slide in).
async function tapControl(name) {
  let last = null;
  const control = await waitFor(`the control ${name} to hold still`, async () => {
    const now = await shown(name);
    const still = now && last && ['x', 'y', 'w', 'h'].every((k) => Math.abs(now[k] - last[k]) < 0.5);
    last = now;
    if (!still) await sleep(100);
    return still ? now : null;
  }, 10);
  await page.tap(...centre(control));
}
// The screenshot's pixels, read back in the page: [r, g, b] at points of the page.
async function pixelsAt(points) {
  const shot = (await page.screenshot()).toString('base64');
  const scaled = points.map(([x, y]) => [Math.round(x * page.scale), Math.round(y * page.scale)]);
  return page.evaluate(`(async () => {
    const image = new Image();
    image.src = 'data:image/png;base64,${shot}';
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context2d = canvas.getContext('2d');
    context2d.drawImage(image, 0, 0);
    return ${JSON.stringify(scaled)}.map(([x, y]) => Array.from(context2d.getImageData(x, y, 1, 1).data.slice(0, 3)));
  })()`);
}
async function saveShot(name) {
  if (shots) await writeFile(path.join(shots, `${name}.png`), await page.screenshot());
}
// The settings file as the game last wrote it, or null.
const storedSettings = () => page.evaluate(`(() => {
  const file = '/jackline/settings.json';
  if (!Module.FS || !Module.FS.analyzePath(file).exists) return null;
  return JSON.parse(Module.FS.readFile(file, { encoding: 'utf8' }));
})()`);
const firstFrame = () => waitFor('the first frame', () => page.evaluate('window.jacklineFirstFrameMs').catch(() => 0), 60);

// The PLAY AGAIN controls of the winner panel and of the game over panel.
const endControls = ['wonReplay', 'replayButtonGO'];
const lit = (c) => c.tint[0] > 0.9 && c.tint[1] > 0.85 && c.tint[1] < 0.97 && c.tint[2] < 0.1;
const yellowish = ([r, g, b]) => r > 200 && g > 170 && b < 90;
const handCards = (list) => list.filter((c) => /^card[1-5]$/.test(c.name));
// A Jack lights no cell (it may go on many): the player's bot plays the cards that light theirs.
const isJack = (card) => /^Cards\/j[12]?$/.test(card.image);

// Taps CARD, then the first cell it lights; the tap on the cell is repeated while the
// computer is on turn (a tap there then does nothing, and the selection stays lit), for up to
// half a minute (the computer's thinking at the normal speed), and not once the match has ended
// on the computer's move. Returns the cell played, false when the tap was never taken, or null
// when the card lit nothing (a dead card is exchanged by its tap). The card lights its cells at
// the next frame and a taken tap darkens them at the next, so the waits are short.
async function playCard(card, onLit) {
  await page.tap(...centre(card));
  let cells;
  try {
    cells = await waitFor('lit cells', async () => {
      const now = (await controls()).controls.filter(lit);
      return now.length ? now : null;
    }, 0.6, 40);
  } catch {
    return null;
  }
  const target = cells[0];
  if (onLit) await onLit(card, target);
  for (const end = Date.now() + 30000; Date.now() < end; ) {
    await page.tap(...centre(target));
    const now = await waitFor('the cells to go dark or the match to end', async () => {
      const list = (await controls()).controls;
      return !list.some(lit) || list.some((c) => endControls.includes(c.name)) ? list : null;
    }, 0.3, 40).catch(() => null);
    if (now?.some((c) => endControls.includes(c.name))) return false;
    if (now) return target;
  }
  return false;
}

// Whatever the menu shows on arrival (it may slide in a moment later) is closed as a person
// closes it, until the menu has stayed clear for two seconds: the unfinished match is left for
// later, a prompt is put off, the day's reward is collected (doubled by watching the simulated
// ad to its end when asked: the ad service answers in the page, its overlay runs its five
// seconds, and the reward is paid twice).
async function clearMenu({ doubleDailyReward = false } = {}) {
  for (let clear = 0, i = 0; clear < 20 && i < 200; i++) {
    const list = (await controls()).controls.map((c) => c.name);
    const way = ['continueLater', 'rateLater', 'claim', 'levelPopup', 'storePopup'].find((name) => list.includes(name));
    if (!way) { clear++; await sleep(100); continue; }
    clear = 0;
    if (way === 'claim' && doubleDailyReward) {
      doubleDailyReward = false;
      const ready = await waitFor('the ad to load', async () =>
        (await shown('doubleUp'))?.image === 'Extra/buttonOrange', 5).catch(() => false);
      check(ready, 'the daily reward\'s ad loads in the page');
      await tapControl('doubleUp');
      const coins = await waitFor('the doubled reward', async () =>
        (await storedSettings())?.ints?.['Seq Playercoins'] === 2000, 15).catch(() => false);
      check(coins, 'watching the ad to its end pays the day\'s reward twice (2000 coins stored)');
    }
    await tapControl(way);
    await sleep(600);
  }
}

// A Jack lights nothing: with only Jacks in hand, the bot tries cell after cell until the Jack
// has gone from the hand (a tap where the Jack cannot go keeps it selected).
async function playJack(card) {
  await page.tap(...centre(card));
  const cells = (await controls()).controls.filter((c) => /^\d+$/.test(c.name));
  for (const cell of cells) {
    await page.tap(...centre(cell));
    await sleep(100);
    const now = handCards((await controls()).controls).find((c) => c.name === card.name);
    if (!now || now.image !== card.image) return true;
  }
  return false;
}

// Plays the match on the screen to its end panel as a person does, a card of the hand and then
// a cell it lights, a Jack only when the hand holds nothing else. Returns the end panel's
// control (null if the match had not ended within four minutes), the moves and the seconds.
async function playToTheEnd() {
  const started = Date.now();
  let played = 0, ended = null;
  for (let attempt = 0; !ended && Date.now() - started < 240000; attempt++) {
    const list = (await controls()).controls;
    ended = list.find((c) => endControls.includes(c.name));
    if (ended) break;
    const hand = handCards(list);
    const cards = hand.filter((c) => !isJack(c));
    if (!cards.length) {
      if (hand.length && await playJack(hand[0])) played++;
      else await sleep(100);
      continue;
    }
    if (await playCard(cards[attempt % cards.length])) played++;
  }
  ended ??= await waitFor('the end of the match', async () =>
    (await controls()).controls.find((c) => endControls.includes(c.name)), 10).catch(() => null);
  return { ended, played, seconds: ((Date.now() - started) / 1000).toFixed(1) };
}

// The end panel of ENDED (its PLAY AGAIN control) is drawn once it has come in: green below
// the control's label, where the button's own colour shows. Returns the panel's name.
async function endPanelShown(ended) {
  const panel = ended.name === 'wonReplay' ? 'the winner panel' : 'the game over panel';
  const greenish = ([r, g, b]) => g > r + 40 && g > b + 40;
  let button;
  await waitFor('the PLAY AGAIN control to show green', async () => {
    const now = await shown(ended.name);
    if (now) [button] = await pixelsAt([[now.x + now.w / 2, now.y + now.h * 0.85]]);
    return button && greenish(button);
  }, 3).catch(() => false);
  check(button && greenish(button), `${panel} shows its green PLAY AGAIN control on screen (${button})`);
  return panel;
}

// The stored statistics once they count COUNT results (won, lost and drawn matches together),
// or what they count after five seconds.
async function storedResults(count) {
  let last = { ints: {}, results: 0 };
  return waitFor('the result to be stored', async () => {
    const ints = (await storedSettings())?.ints ?? {};
    const results = (ints['Seq Playerwonof'] ?? 0) + (ints['Seq Playerlostof'] ?? 0) + (ints['Seq Playerdrawof'] ?? 0);
    last = { ints, results };
    return results >= count ? last : null;
  }, 5).catch(() => last);
}

// The width and height of a PNG file's picture, or null when the bytes are not a PNG.
function pngSize(bytes) {
  const signature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
  if (bytes.length < 24 || signature.some((b, i) => bytes[i] !== b)) return null;
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

// The stored folder as the browser's storage holds it (each file's time and size), read
// without the game.
const storedFolder = (tab) => tab.evaluate(`(async () => {
  const db = await new Promise((resolve, reject) => {
    const request = indexedDB.open('/jackline');
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
  if (!db.objectStoreNames.contains('FILE_DATA')) return {};
  const entries = await new Promise((resolve, reject) => {
    const found = {};
    const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
    cursor.onsuccess = () => {
      const at = cursor.result;
      if (!at) { resolve(found); return; }
      found[at.key] = new Date(at.value.timestamp).getTime() + ':' + (at.value.contents?.length ?? '-');
      at.continue();
    };
    cursor.onerror = () => reject(cursor.error);
  });
  db.close();
  return entries;
})()`);

// The page as an app on a phone's home screen: its manifest and icons, a start without the
// network from what the first visit cached, and one tab at a time on the stored folder.
async function asAnInstalledApp() {
  const manifest = await fetch(`${address}manifest.webmanifest`).then((r) => r.json()).catch(() => ({}));
  check(manifest.name === 'Jackline' && manifest.short_name && manifest.start_url &&
        manifest.display === 'standalone' && manifest.orientation === 'portrait' &&
        /^#[0-9a-f]{6}$/.test(manifest.theme_color) && /^#[0-9a-f]{6}$/.test(manifest.background_color),
        `the manifest names the app and starts it standalone in portrait (${JSON.stringify(manifest).slice(0, 160)}...)`);
  const icons = [...(manifest.icons ?? []), { src: 'apple-touch-icon.png', sizes: '180x180' }];
  for (const icon of icons) {
    const bytes = Buffer.from(await fetch(`${address}${icon.src}`).then((r) => r.arrayBuffer()).catch(() => new ArrayBuffer(0)));
    const size = pngSize(bytes);
    check(size && `${size.width}x${size.height}` === icon.sizes,
          `the icon ${icon.src} is a PNG of ${icon.sizes} (${size ? `${size.width}x${size.height}` : 'not a PNG'})`);
  }
  check(manifest.icons?.some((i) => i.purpose === 'maskable') && manifest.icons.some((i) => i.sizes === '192x192'),
        'the manifest has a 192 pixel icon and a maskable one');
  const links = await page.evaluate(`[...document.querySelectorAll('link[rel=manifest], link[rel=apple-touch-icon]')].map((l) => l.rel)`);
  check(links.includes('manifest') && links.includes('apple-touch-icon'), `the page links its manifest and its iOS icon (${links})`);

  // Without the network: the page comes from what its worker cached on the first visit.
  const worker = await waitFor('the offline worker', () => page.evaluate(`(async () => {
    const registration = await navigator.serviceWorker?.getRegistration();
    return Boolean(registration?.active) && Boolean(navigator.serviceWorker.controller);
  })()`), 20).catch(() => false);
  check(worker, 'an offline worker controls the page after its first visit');
  await page.page('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  const served = server.requests;
  await page.goto(`${address}?seed=4&screen=MainGame&mute`);
  const cachedFirstFrame = await firstFrame().catch(() => 0);
  console.log(`first frame from the cache, offline: ${cachedFirstFrame.toFixed(0)} ms after the page started loading`);
  let offlineMove = null;
  for (let attempt = 0; attempt < 10 && !offlineMove; attempt++) {
    const cards = handCards((await waitFor('the hand', async () => {
      const list = handCards((await controls()).controls);
      return list.length === 5 ? (await controls()).controls : null;
    }).catch(() => []))).filter((c) => !isJack(c));
    if (cards.length) offlineMove = await playCard(cards[attempt % cards.length]);
  }
  check(Boolean(offlineMove), `offline, the page starts from its cache and a move is played (${offlineMove?.name})`);
  check(server.requests === served, `nothing was asked of the server while offline (${server.requests - served} requests)`);
  await page.page('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });

  // A second tab while this one plays: it says so and touches nothing stored. The first tab's
  // own writes (the computer's answer, the match saved at the turn) are over first.
  let before = await storedFolder(page);
  for (let still = 0; still < 3; ) {
    await sleep(700);
    const now = await storedFolder(page);
    still = JSON.stringify(now) === JSON.stringify(before) ? still + 1 : 0;
    before = now;
  }
  const second = await page.browser.openTab({ width: 390, height: 844, scale: 2 });
  await second.goto(`${address}?seed=5`);
  const busyText = () => second.evaluate(`(() => {
    const box = document.getElementById('busy');
    return getComputedStyle(box).display === 'none' ? null : document.getElementById('busyText').textContent;
  })()`);
  const message = await waitFor('the other-tab message', busyText, 10).catch(() => null);
  check(message === 'Jackline is open in another tab', `a second tab shows "${message}"`);
  const playHere = await second.evaluate(`(() => { const b = document.getElementById('playHere').getBoundingClientRect();
    return [b.x + b.width / 2, b.y + b.height / 2]; })()`);
  await second.tap(...playHere);
  const still = await waitFor('the message to say the other tab is still open', async () =>
    /still open/.test((await busyText()) ?? ''), 5).catch(() => false);
  check(still, 'tapped while the first tab is open, the second tab says the game is still open there');
  await sleep(500);
  const during = await storedFolder(second);
  check(JSON.stringify(during) === JSON.stringify(before) && Object.keys(before).length > 0,
        `the second tab changed nothing stored (${Object.keys(before).length} files, ${JSON.stringify(during) === JSON.stringify(before) ? 'the same' : 'changed'})`);
  check(!(await second.evaluate('window.jacklineFirstFrameMs')), 'the second tab does not start the game');
  // The first tab plays on (brought to the front: a tab behind another draws no frames).
  await page.page('Page.bringToFront');
  const another = handCards((await controls()).controls).filter((c) => !isJack(c));
  let playedOn = null;
  for (const card of another) if ((playedOn = await playCard(card))) break;
  check(Boolean(playedOn), 'the first tab plays on meanwhile');
  // Once the first tab is closed, the second takes over by a tap.
  await page.closeTab();
  await second.page('Page.bringToFront');
  await sleep(500);
  await second.tap(...playHere);
  const took = await waitFor('the second tab to start', () => second.evaluate('window.jacklineFirstFrameMs'), 30).catch(() => 0);
  check(took > 0 && (await busyText()) === null, 'after the first tab closed, a tap on PLAY HERE starts the game in the second');

  // What a phone downloads on the first visit.
  const { gzipSync } = await import('node:zlib');
  const { readdir, readFile } = await import('node:fs/promises');
  let raw = 0, packed = 0;
  for (const file of await readdir(dist)) {
    const bytes = await readFile(path.join(dist, file));
    raw += bytes.length;
    packed += gzipSync(bytes, { level: 9 }).length;
  }
  console.log(`download: ${raw} bytes, ${packed} bytes with gzip`);
}

let status = 1;
try {
  await page.page('Network.enable');
  // A match opened directly: three moves by touch, each checked on the screen's pixels.
  await page.goto(`${address}?seed=3&screen=MainGame&mute`);
  const firstFrameMs = await firstFrame();
  console.log(`first frame ${firstFrameMs.toFixed(0)} ms after the page started loading`);
  const canvasSize = () => page.evaluate(`(() => {
    const c = document.querySelector('canvas');
    const box = c.getBoundingClientRect();
    return { w: box.width, h: box.height, pw: c.width, ph: c.height };
  })()`);
  const size = await canvasSize();
  check(size.w === 390 && size.h === 844, `the canvas fills the portrait screen (${size.w}x${size.h} points)`);
  check(size.pw === 780 && size.ph === 1688, `the canvas has the screen's pixels (${size.pw}x${size.ph})`);
  // The phone turns to landscape and back: the canvas follows the screen both ways.
  await page.resize(844, 390);
  const turned = await waitFor('the canvas to turn', async () => {
    const now = await canvasSize();
    return now.pw === 1688 && now.ph === 780 ? now : null;
  }, 5).catch(canvasSize);
  check(turned.w === 844 && turned.h === 390 && turned.pw === 1688,
        `turned to landscape, the canvas fills the screen again (${turned.w}x${turned.h} points, ${turned.pw}x${turned.ph} pixels)`);
  await page.resize(390, 844);
  const back = await waitFor('the canvas to turn back', async () => {
    const now = await canvasSize();
    return now.pw === 780 && now.ph === 1688 ? now : null;
  }, 5).catch(canvasSize);
  check(back.pw === 780 && back.ph === 1688, `turned back, the canvas is portrait again (${back.pw}x${back.ph})`);

  const hand = await waitFor('the hand', async () => {
    const cards = handCards((await controls()).controls);
    return cards.length === 5 ? cards : null;
  });
  check(hand.length === 5, 'five hand cards are shown as controls');
  // The phone is taller than 9:16: the match uses its whole height, the hand down at the bottom
  // edge and the way out up at the top, where a 9:16 column would leave bands of cloth.
  const band = (844 - (390 * 16) / 9) / 2;
  const handBottom = Math.max(...hand.map((c) => c.y + c.h));
  const exit = await shown('exitGame');
  check(handBottom > 844 - band && exit && exit.y < band,
        `the match fills the tall screen (the hand reaches ${handBottom.toFixed(0)} of 844 points, the exit control starts at ${exit?.y.toFixed(0)}; a 9:16 column would keep ${band.toFixed(0)} points of cloth at each end)`);

  let moves = 0;
  for (let attempt = 0; attempt < 40 && moves < 3; attempt++) {
    const cards = handCards((await controls()).controls);
    const card = cards[attempt % cards.length];
    if (!card) { await sleep(500); continue; }
    let chipSpot, chipBefore;
    const played = await playCard(card, async (card, target) => {
      // The chip lands a little left of and below the cell's centre.
      chipSpot = [target.x + target.w * 0.42, target.y + target.h * 0.68];
      const [atTarget, before] = await pixelsAt([centre(target), chipSpot]);
      chipBefore = before;
      check(yellowish(atTarget), `move ${moves + 1}: ${card.name} lights cell ${target.name}, drawn yellow there (${atTarget})`);
    });
    if (played === null) continue;  // a card with no free cell: try another one
    if (!check(played, `move ${moves + 1}: the tap on the lit cell is taken`)) break;
    await sleep(1500);  // the chip lands
    const [chipAfter] = await pixelsAt([chipSpot]);
    await saveShot(`move${moves + 1}`);
    const change = chipAfter.reduce((sum, v, i) => sum + Math.abs(v - chipBefore[i]), 0);
    check(change > 90, `move ${moves + 1}: a chip covers cell ${played.name} (${chipBefore} became ${chipAfter})`);
    moves++;
  }
  check(moves === 3, `three moves were played by touch (${moves})`);

  // A mouse click is a tap as well: it selects a card, which lights its cells.
  const cardToClick = await waitFor('a card to click', async () => {
    const list = (await controls()).controls;
    return list.some(lit) ? null : handCards(list)[0];
  });
  await page.click(...centre(cardToClick));
  const clickLit = await waitFor('cells lit by the click', async () => (await controls()).controls.some(lit), 3)
    .catch(() => false);
  check(clickLit, `a mouse click on ${cardToClick.name} selects it like a tap`);
  // The keyboard plays too: a number key picks that card of the hand.
  let keyLit = null;
  for (const key of ['2', '3', '4', '5', '1']) {
    await page.key(key);
    const cells = await waitFor('cells lit by the key', async () => {
      const now = (await controls()).controls.filter(lit);
      return now.length ? now : null;
    }, 2).catch(() => null);
    if (cells) { keyLit = key; break; }
  }
  check(keyLit !== null, `the number key ${keyLit} picks a card of the hand and lights its cells`);
  check(problems.length === 0, `no errors in the page${problems.length ? ': ' + problems.join(' | ') : ''}`);

  // The settings: the main menu records its first start; the file comes back from the
  // browser's storage when the page is opened again. The sound is on from here.
  await page.goto(`${address}?seed=3`);
  await waitFor('the main menu', async () => (await controls()).screen === 'MainMenu', 60);
  const stored = await waitFor('the settings to be stored', () => page.evaluate(`(() => {
    const FS = Module.FS;
    if (!(Module.jacklineStored > 0) || !FS.analyzePath('/jackline/settings.json').exists) return null;
    return { copies: Module.jacklineStored, restored: Module.jacklineRestored, text: FS.readFile('/jackline/settings.json', { encoding: 'utf8' }) };
  })()`), 20).catch(() => ({ copies: 0, text: '' }));
  check(stored.copies > 0 && stored.text.length > 0, `the game stored its settings (${stored.copies} copies, ${stored.text.length} bytes)`);
  await page.reload();
  await firstFrame();
  const restored = await page.evaluate('Module.jacklineRestored');
  check(stored.restored === false && restored === true,
        `the settings file is read back from the browser's storage after a reload, before the game starts (first start ${stored.restored}, after the reload ${restored})`);

  // A player who has finished the tutorial: the welcome no longer covers the menu. The game
  // is on the welcome, which writes nothing, while the file is changed and stored.
  await waitForControl('ssNext');
  await page.evaluate(`(async () => {
    const file = '/jackline/settings.json';
    const settings = JSON.parse(Module.FS.readFile(file, { encoding: 'utf8' }));
    settings.texts['Seq Demo'] = 'Yes';
    Module.FS.writeFile(file, JSON.stringify(settings));
    await new Promise((resolve, reject) => Module.FS.syncfs(false, (error) => error ? reject(error) : resolve()));
  })()`);
  await page.goto(`${address}?seed=5`);
  await waitFor('the main menu', async () => (await controls()).screen === 'MainMenu', 60);
  await clearMenu({ doubleDailyReward: true });
  check(!(await shown('ssNext')), 'the welcome stays away once the tutorial is done');

  // The game speed is chosen in the menu's settings and stored at once.
  await tapControl('setting');
  await sleep(600);  // the settings slide in
  await tapControl('speedInstant');
  const speed = await waitFor('the speed to be stored', async () =>
    (await storedSettings())?.texts?.['Jackline GameSpeed'], 5).catch(() => undefined);
  check(speed === 'instant', `the menu's settings store the game speed "instant" (${speed})`);
  await tapControl('setting');
  await sleep(600);

  // A match against one computer opponent, started from the menu and played to its end.
  await tapControl('singlePlayer');
  await tapControl('player1');
  await tapControl('easy');
  await waitFor('the match', async () => (await controls()).screen === 'MainGame', 20);
  let played = 0, ended = null;
  // A few moves, then the tab is closed (here: the page opened anew) in the middle of the match;
  // the next visit offers to continue it, with the same chips on the board.
  // The board as drawn where each cell's chip lies, and the hand's cards.
  const position = async () => {
    const list = (await controls()).controls;
    const cells = list.filter((c) => /^\d+$/.test(c.name)).sort((a, b) => a.name - b.name);
    const spots = await pixelsAt(cells.map((c) => [c.x + c.w * 0.42, c.y + c.h * 0.68]));
    return { spots, hand: handCards(list).map((c) => c.image).join(' ') };
  };
  const differingCells = (a, b) => a.spots.filter((p, i) =>
    !b.spots[i] || p.reduce((sum, v, k) => sum + Math.abs(v - b.spots[i][k]), 0) > 60).length;
  for (let attempt = 0; attempt < 40 && played < 3; attempt++) {
    const cards = handCards((await controls()).controls).filter((c) => !isJack(c));
    if (!cards.length) { await sleep(100); continue; }
    if (await playCard(cards[attempt % cards.length])) played++;
  }
  // The computer's answer is on the board (and saved) once the board holds still.
  let before = await position();
  for (let still = 0; still < 5; await sleep(300)) {
    const now = await position();
    still = differingCells(now, before) === 0 && now.hand === before.hand ? still + 1 : 0;
    before = now;
  }
  await page.reload();
  // The menu offers the unfinished match (a prompt of this visit may come first).
  for (let i = 0; i < 100 && (await controls()).screen !== 'MainGame'; i++) {
    const list = (await controls()).controls.map((c) => c.name);
    const way = ['rateLater', 'levelPopup', 'storePopup', 'continueMatch'].find((name) => list.includes(name));
    if (way) await tapControl(way);
    await sleep(300);
  }
  await waitFor('the match to continue', async () => {
    const c = await controls();
    return c.screen === 'MainGame' && handCards(c.controls).length === 5;
  }, 20).catch(() => null);
  await sleep(1500);  // the turn's cue comes and goes
  const resumed = await position();
  const moved = differingCells(resumed, before);
  check(moved === 0 && resumed.hand === before.hand,
        `the match closed after ${played} moves continues on the next visit with the same board and hand (${moved} cells differ; hand ${resumed.hand})`);
  const whole = await playToTheEnd();
  played += whole.played;
  ended = whole.ended;
  await saveShot('match-end');
  if (check(Boolean(ended), `a whole match was played by touch to its end panel (${played} moves, ${whole.seconds} s)`)) {
    await endPanelShown(ended);
    const settings = await storedResults(1);
    check(settings.results === 1, `the match's result is counted once in the stored statistics (${JSON.stringify(settings.ints)})`);
    // The end panel leads back to the menu.
    await tapControl(ended.name === 'wonReplay' ? 'wonCancel' : 'closeButtonGO');
    const back = await waitFor('the menu', async () => (await controls()).screen === 'MainMenu', 10).catch(() => false);
    check(back, 'the end panel\'s MENU control leads back to the main menu');
    // The menu's back key quits the window; a page cannot close its tab, so there the game
    // goes on and its next tap opens the statistics.
    await clearMenu();
    await page.key('Escape');
    await sleep(500);
    await tapControl('stats');
    const stats = await waitFor('the statistics', () => shown('backButtonLeader'), 5).catch(() => null);
    check(Boolean(stats), 'after the back key on the menu the page still plays (a tap opens the statistics)');
  }
  // The expert, chosen in the menu by taps: the opponent is stored, and a whole match against it
  // is played to its end at the instant speed and counted with the first.
  await page.goto(`${address}?seed=6&mute`);
  await waitFor('the main menu', async () => (await controls()).screen === 'MainMenu', 60);
  await clearMenu();
  await tapControl('singlePlayer');
  await tapControl('player1');
  await tapControl('expert');
  await waitFor('the match against the expert', async () => (await controls()).screen === 'MainGame', 20);
  const chosen = (await storedSettings())?.texts ?? {};
  check(chosen['Jackline Opponent'] === 'expert' && chosen['Seq Singledifficulty'] === 'hard' && chosen['Seq Singleopponent'] === '2',
        `the menu's EXPERT stores the expert as the one opponent, on the hard cards (opponent "${chosen['Jackline Opponent']}", difficulty "${chosen['Seq Singledifficulty']}", opponents "${chosen['Seq Singleopponent']}")`);
  const expert = await playToTheEnd();
  await saveShot('expert-end');
  if (check(Boolean(expert.ended), `a whole match against the expert was played by touch to its end panel (${expert.played} moves, ${expert.seconds} s)`)) {
    const panel = await endPanelShown(expert.ended);
    const settings = await storedResults(2);
    check(settings.results === 2, `${panel}'s result is counted in the stored statistics after the first match's (${JSON.stringify(settings.ints)})`);
  }
  await asAnInstalledApp();
  check(elsewhere.length === 0, `no request left for another origin${elsewhere.length ? ': ' + elsewhere.join(' ') : ''}`);
  check(problems.length === 0, `no errors in the page${problems.length ? ': ' + problems.join(' | ') : ''}`);
  status = failures === 0 ? 0 : 1;
} catch (error) {
  console.log(`FAIL ${error.message}`);
  const picture = path.join(dist, '..', 'web-test-failure.png');
  await page.screenshot().then((png) => writeFile(picture, png))
    .then(() => console.log(`the page as it was: ${picture}`), () => {});
  if (problems.length) console.log(problems.join('\n'));
} finally {
  await page.close();
  server.close();
  await rm(profile, { recursive: true, force: true });
}
console.log(status === 0 ? 'web test passed' : 'web test failed');
process.exit(status);
