// The browser build's first frame: serves the page, opens it RUNS times in headless Chromium,
// each time in a new browser with an empty profile (nothing cached), and prints the time from
// the page's start to the game's first drawn frame, each run and the median.
//   node bench/web_first_frame.mjs [DIST_FOLDER] [RUNS]
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { Browser, findChromium } from '../web/test/browser.mjs';
import { serveFolder } from '../web/test/serve.mjs';

const dist = path.resolve(process.argv[2] ?? 'build/web/dist');
const runs = Number(process.argv[3] ?? 7);
const server = await serveFolder(dist);
const address = `${server.address}?mute`;

const times = [];
for (let run = 0; run < runs; run++) {
  const profile = await mkdtemp(path.join(tmpdir(), 'jackline-bench-'));
  const page = await Browser.launch({ executable: findChromium(), profile, width: 390, height: 844, scale: 2 });
  await page.goto(address);
  let ms = 0;
  for (let i = 0; i < 600 && !ms; i++) {
    ms = await page.evaluate('window.jacklineFirstFrameMs || 0').catch(() => 0);
    if (!ms) await new Promise((resolve) => setTimeout(resolve, 50));
  }
  await page.close();
  await rm(profile, { recursive: true, force: true });
  times.push(ms);
  console.log(`run ${run + 1}: first frame ${ms.toFixed(0)} ms`);
}
server.close();
const sorted = [...times].sort((a, b) => a - b);
console.log(`median ${sorted[Math.floor(sorted.length / 2)].toFixed(0)} ms over ${runs} runs`);
