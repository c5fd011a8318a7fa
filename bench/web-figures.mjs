// Figures of the browser build (not a test: it prints, it does not judge), with the conditions
// they were taken in: the site's sizes; a first visit over an emulated school link (bytes
// fetched before the title shows and in all, time to the title); a return visit; a still
// title screen's CPU in Chromium beside the desktop game's; the page's memory at the title
// and through the ending movie. Run through bench/web-figures, which builds and serves the
// site; VORN_WEB_ROOT names the served root (demo/ and a movie/ copy, see there).
//   node bench/web-figures.mjs SERVER_URL DESKTOP_GAME [--runs N] [--still-seconds S]
//     [--only visits|still|movie]
import { spawn, execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { cpus, tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { LAPTOP, launchBrowser, newContext } from '../tests/web/lib/browser.mjs';
import { uncached } from '../tests/web/lib/cache.mjs';
import { SCHOOL_LINK, emulateLink } from '../tests/web/lib/network.mjs';
import { startLink } from './web-figures-link.mjs';
import { click } from '../tests/web/lib/input.mjs';
import { capture, waitUntil } from '../tests/web/lib/screen.mjs';
import {
  chromiumKind,
  cpuShares,
  descendants,
  loadAverage,
  memoryMb,
} from './web-figures-processes.mjs';

const [serverUrl, desktopGame, ...options] = process.argv.slice(2);
if (!serverUrl || !desktopGame) {
  console.error(
    'usage: node bench/web-figures.mjs SERVER_URL DESKTOP_GAME [--runs N] [--still-seconds S] ' +
      '[--only visits|still|movie]',
  );
  process.exit(2);
}
const option = (name, fallback) => {
  const i = options.indexOf(name);
  return i >= 0 ? Number(options[i + 1]) : fallback;
};
const RUNS = option('--runs', 3);
// --only visits|still|movie: one part of the figures.
const only = options.includes('--only') ? options[options.indexOf('--only') + 1] : null;
const wanted = (part) => only === null || only === part;
const STILL_SECONDS = option('--still-seconds', 10);
const ROOT = process.env.VORN_WEB_ROOT;
const SITE = join(ROOT, 'demo');
const demoUrl = new URL('demo/', serverUrl).href;
const link = `${SCHOOL_LINK.megabitsPerSecond} Mbit/s each way, ${SCHOOL_LINK.latencyMs} ms round trip`;
const movieUrl = new URL('movie/', serverUrl).href;
const silentUrl = new URL('silent/', serverUrl).href;

const mb = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
const kb = (bytes) => `${Math.round(bytes / 1e3)} KB`;
const s = (ms) => `${(ms / 1000).toFixed(2)} s`;
const pct = (share) => `${(share * 100).toFixed(1)} %`;
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const range = (list, format) =>
  `median ${format(median(list))} of ${list.length} (${format(Math.min(...list))}\u2013${format(Math.max(...list))})`;

function siteSizes() {
  const size = (file) => statSync(join(SITE, file)).size;
  const code = ['vorn-quiz.js', 'vorn-quiz.wasm'].map((f) => readFileSync(join(SITE, f)));
  const brotli = code.reduce(
    (sum, b) =>
      sum +
      brotliCompressSync(b, {
        params: { [constants.BROTLI_PARAM_QUALITY]: 11 },
      }).length,
    0,
  );
  const gzip = code.reduce((sum, b) => sum + gzipSync(b, { level: 9 }).length, 0);
  let dataBytes = 0;
  let dataFiles = 0;
  const walk = (folder) => {
    for (const entry of readdirSync(folder, { withFileTypes: true })) {
      const path = join(folder, entry.name);
      if (entry.isDirectory()) walk(path);
      else {
        dataBytes += statSync(path).size;
        dataFiles += 1;
      }
    }
  };
  walk(join(SITE, 'DATA'));
  console.log(
    `site: vorn-quiz.js ${kb(size('vorn-quiz.js'))}, vorn-quiz.wasm ${kb(size('vorn-quiz.wasm'))}; ` +
      `the two after brotli -11 ${kb(brotli)}, after gzip -9 ${kb(gzip)}; ` +
      `fonts/ipag.ttf ${kb(size('fonts/ipag.ttf'))}; DATA ${dataFiles} files, ${mb(dataBytes)}`,
  );
}

// Every request of a context (the page's and its service worker's), with its size on the
// wire and when it finished; those that failed in .failed. A page's request answered by the service worker is not counted:
// the worker's own fetch, if it made one, is.
function recordRequests(context) {
  const done = [];
  done.failed = [];
  context.on('requestfailed', (request) =>
    done.failed.push({ url: request.url(), error: request.failure()?.errorText }),
  );
  context.on('requestfinished', async (request) => {
    const at = Date.now();
    const response = await request.response();
    if (!response || response.fromServiceWorker()) return;
    const sizes = await request.sizes();
    done.push({
      url: request.url(),
      worker: request.serviceWorker() !== null,
      bytes: sizes.responseBodySize + sizes.responseHeadersSize,
      at,
    });
  });
  return done;
}

// When the game said it runs, in this machine's clock, and whether the screen shows more than
// black then.
async function titleShown(page) {
  await waitUntil(
    () => page.evaluate(() => window.__vornStates.some((x) => x.state === 'running')),
    'the game running',
    60000,
  );
  const { origin, t } = await page.evaluate(() => ({
    origin: performance.timeOrigin,
    t: window.__vornStates.find((x) => x.state === 'running').t,
  }));
  const screen = await capture(page);
  const lit = screen.count(0, 0, 640, 480, { r: 0, g: 0, b: 0 }, 8) < 640 * 480 * 0.5;
  if (!lit) throw new Error('the game runs but its screen is mostly black');
  return { at: origin + t, sinceNavigation: t };
}

const sum = (list) => list.reduce((a, r) => a + r.bytes, 0);

// First visits in fresh profiles, each followed by return visits in new tabs: over the link
// given (base: the server's address, or the shaping proxy's), with Chromium's emulation of the
// page's own requests or without.
async function visits(browser, { what, base, emulate }) {
  const url = new URL('demo/', base).href;
  const first = { title: [], before: [], beforeCount: [], all: [], allCount: [], allTime: [] };
  const back = { title: [], bytes: [] };
  for (let run = 0; run < RUNS; ++run) {
    const context = await newContext(browser, LAPTOP);
    const requests = recordRequests(context);
    const page = await context.newPage();
    if (emulate) await emulateLink(page, SCHOOL_LINK);
    const start = Date.now();
    await page.goto(url, { waitUntil: 'commit' });
    const title = await titleShown(page);
    const before = requests.filter((r) => r.at <= title.at);
    first.title.push(title.sinceNavigation);
    first.before.push(sum(before));
    first.beforeCount.push(before.length);
    // The worker says when it has kept every file, or that some could not be fetched.
    const offline = await waitUntil(
      () =>
        page.evaluate(() =>
          ['ready', 'incomplete'].includes(document.body.dataset.offline)
            ? document.body.dataset.offline
            : null,
        ),
      'the service worker to keep the whole game',
      180000,
    );
    const { missing } = await uncached(page);
    if (offline !== 'ready' || missing.length > 0) {
      throw new Error(
        `the page says "${offline}" and ${missing.length} files are not kept ` +
          `(${missing.slice(0, 5).join(', ')}); failed requests: ` +
          `${requests.failed.map((f) => `${f.url} ${f.error}`).join('; ') || 'none'}`,
      );
    }
    first.allTime.push(Date.now() - start);
    first.all.push(sum(requests));
    first.allCount.push(requests.length);
    if (run === 0) {
      const groups = new Map();
      for (const r of before) {
        const path = new URL(r.url).pathname.slice(new URL(url).pathname.length);
        const group = path.startsWith('DATA/') ? 'DATA' : path || 'index.html';
        groups.set(group, (groups.get(group) ?? 0) + r.bytes);
      }
      first.beforeGroups = [...groups]
        .filter(([, b]) => b >= 1000)
        .map(([g, b]) => `${g} ${kb(b)}`)
        .join(', ');
    }
    await page.close();
    for (let again = 0; again < RUNS; ++again) {
      const seen = requests.length;
      const tab = await context.newPage();
      if (emulate) await emulateLink(tab, SCHOOL_LINK);
      await tab.goto(url, { waitUntil: 'commit' });
      const shown = await titleShown(tab);
      back.title.push(shown.sinceNavigation);
      back.bytes.push(sum(requests.slice(seen).filter((r) => r.at <= shown.at)));
      await tab.close();
    }
    await context.close();
  }
  console.log(`${what}; ${RUNS} first visits, each in a fresh profile:`);
  console.log(`  time to the title: ${range(first.title, s)}`);
  console.log(
    `  fetched before the title: ${range(first.before, mb)} in ${median(first.beforeCount)} ` +
      `requests (in the first visit: ${first.beforeGroups})`,
  );
  console.log(
    `  fetched in all, until the whole game was kept for offline: ${range(first.all, mb)} in ` +
      `${median(first.allCount)} requests, done ${range(first.allTime, s)} after the start`,
  );
  console.log(
    `  return visits, a new tab in the same profile (${back.title.length}): time to the title ` +
      `${range(back.title, s)}, fetched ${mb(median(back.bytes))} before it`,
  );
}

// The browser's processes by part, with the pids of each.
function browserProcesses() {
  const parts = new Map();
  for (const pid of descendants(process.pid)) {
    const kind = chromiumKind(pid);
    if (!kind) continue;
    if (!parts.has(kind)) parts.set(kind, []);
    parts.get(kind).push(pid);
  }
  return parts;
}

// A still title's CPU over STILL_SECONDS, the page's renderer and the GPU process together and
// the rest of the browser apart, in a browser of its own so that its processes are the page's;
// once the service worker has kept the whole game (its fetching is not the screen's cost), and
// after a click beside the buttons when asked (the browser holds a page's sound until then).
async function stillTitle(url, what, { clickFirst }) {
  const browser = await launchBrowser();
  try {
    const context = await newContext(browser, LAPTOP);
    const page = await context.newPage();
    // A plain page of the site first, in the renderer the game's page then takes over.
    await page.goto(new URL('licenses/README.txt', url).href);
    await page.waitForTimeout(1000);
    const plain = biggestRenderer(browserProcesses());
    await page.goto(url);
    await titleShown(page);
    await waitUntil(
      () => page.evaluate(() => document.body.dataset.offline === 'ready'),
      'the whole game kept for offline',
      120000,
    );
    if (clickFirst) await click(page, { x: 320, y: 200 }); // the photograph: no button
    await page.waitForTimeout(3000); // past the first frames and the music's start
    const parts = browserProcesses();
    const { shares, threads } = await cpuShares(
      [...parts.values()].flat(),
      STILL_SECONDS,
      parts.get('renderer') ?? [],
    );
    const partShare = (kind) => (parts.get(kind) ?? []).reduce((a, p) => a + shares.get(p), 0);
    const others = [...parts.keys()]
      .filter((k) => k !== 'renderer' && k !== 'gpu')
      .map((k) => `${k} ${pct(partShare(k))}`)
      .join(', ');
    const renderer = partShare('renderer');
    const gpu = partShare('gpu');
    const busiest = threads
      .slice(0, 4)
      .map(([name, share]) => `${name} ${pct(share)}`)
      .join(', ');
    console.log(
      `still title screen over ${STILL_SECONDS} s, ${what}: renderer ${pct(renderer)} + GPU ` +
        `process ${pct(gpu)} = ${pct(renderer + gpu)} of a core (the renderer's busiest threads: ` +
        `${busiest}); the rest of the browser: ${others}`,
    );
    return { page, parts, plain, close: () => browser.close() };
  } catch (error) {
    await browser.close();
    throw error;
  }
}

async function stillAndMemory() {
  await (
    await stillTitle(demoUrl, 'the demo before any click (its sound held)', { clickFirst: false })
  ).close();
  const title = await stillTitle(demoUrl, 'the demo after a click, its music playing', {
    clickFirst: true,
  });
  try {
    console.log(
      `memory at the title: ${await pageMemory(title.page, title.parts)}; the same renderer on ` +
        `a plain text page of the site before: RSS ${title.plain.rss.toFixed(0)} MB, PSS ` +
        `${title.plain.pss.toFixed(0)} MB`,
    );
  } finally {
    await title.close();
  }
  await (
    await stillTitle(silentUrl, 'the demo without its music files, after a click', {
      clickFirst: true,
    })
  ).close();
  console.log(`  ${await desktopStill()}`);
}

// The wasm memory's size (the script's globals are the window's: it is not a module).
function wasmHeap(page) {
  return page.evaluate(() => {
    const memory = window.wasmMemory?.buffer ?? window.Module?.HEAP8?.buffer;
    return memory ? memory.byteLength : 0;
  });
}

// The renderer holding the most: the page's (the others are spares).
function biggestRenderer(parts) {
  return (parts.get('renderer') ?? []).map((p) => memoryMb(p)).sort((a, b) => b.rss - a.rss)[0];
}

// The page's JavaScript heap (the files the game fetched live there, in its file system).
async function jsHeap(page) {
  const cdp = await page.context().newCDPSession(page);
  const { usedSize } = await cdp.send('Runtime.getHeapUsage');
  await cdp.detach();
  return usedSize;
}

async function pageMemory(page, parts) {
  const renderers = parts.get('renderer') ?? [];
  const biggest = biggestRenderer(parts);
  const gpu = (parts.get('gpu') ?? []).map((p) => memoryMb(p))[0] ?? {
    rss: 0,
    pss: 0,
  };
  return (
    `the page's renderer RSS ${biggest.rss.toFixed(0)} MB, PSS ${biggest.pss.toFixed(0)} MB ` +
    `(of ${renderers.length} renderer${renderers.length === 1 ? '' : 's'}); GPU process RSS ${gpu.rss.toFixed(0)} MB, ` +
    `PSS ${gpu.pss.toFixed(0)} MB; wasm heap ${mb(await wasmHeap(page))}, JavaScript heap in use ` +
    `${mb(await jsHeap(page))}`
  );
}

// The desktop game's still title: the build given, under an Xvfb of its own with SDL's dummy
// sound driver, its one-copy lock in a folder of its own.
async function desktopStill() {
  const folder = mkdtempSync(join(tmpdir(), 'vorn-desktop-'));
  cpSync(join(SITE, 'DATA'), join(folder, 'DATA'), { recursive: true });
  const xvfb = spawn(
    'Xvfb',
    ['-displayfd', '3', '-screen', '0', '1024x768x24', '-nolisten', 'tcp'],
    {
      stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
    },
  );
  const display = await new Promise((resolve) =>
    xvfb.stdio[3].once('data', (d) => resolve(String(d).trim())),
  );
  const env = {
    ...process.env,
    DISPLAY: `:${display}`,
    SDL_AUDIODRIVER: 'dummy',
    XDG_RUNTIME_DIR: folder,
  };
  const game = spawn(desktopGame, [], { cwd: folder, env, stdio: 'ignore' });
  try {
    await waitUntil(
      () => {
        try {
          return execFileSync('xdotool', ['search', '--name', '^Vorn Quiz$'], {
            env,
            encoding: 'utf8',
          });
        } catch {
          return null;
        }
      },
      'the desktop game window',
      30000,
    );
    await new Promise((resolve) => setTimeout(resolve, 3000));
    const share = (await cpuShares([game.pid], STILL_SECONDS)).shares.get(game.pid);
    const memory = memoryMb(game.pid);
    return (
      `beside it, the desktop game (${desktopGame}; Xvfb, SDL's dummy sound driver): ${pct(share)} of a core; ` +
      `RSS ${memory.rss.toFixed(0)} MB, PSS ${memory.pss.toFixed(0)} MB`
    );
  } finally {
    game.kill();
    xvfb.kill();
    rmSync(folder, { recursive: true, force: true });
  }
}

// The ending movie (the demo's, 640x480 MPEG-1) played by a copy of the site whose quiz the
// harness knows how to answer (the tests' solid-colour content): the renderer's and the wasm
// heap's peak while it plays.
async function movieMemory(browser) {
  const { clearStage, goToStageMapAndStart, onTitle, openGame, replaceSave } =
    await import('../tests/web/lib/game.mjs');
  const { SaveRecord, UNLOCK } = await import('../tests/web/lib/save.mjs');
  const context = await newContext(browser, LAPTOP);
  const page = await context.newPage();
  await openGame(page, movieUrl);
  const save = new SaveRecord();
  save.progress = 4;
  save.unlockPending = UNLOCK.announced;
  await replaceSave(page, save);
  await goToStageMapAndStart(page, 4);
  await clearStage(page, 4);
  const peak = { rss: 0, pss: 0, gpu: 0, heap: 0, js: 0 };
  const start = Date.now();
  for (;;) {
    const parts = browserProcesses();
    for (const pid of parts.get('renderer') ?? []) {
      const m = memoryMb(pid);
      peak.rss = Math.max(peak.rss, m.rss);
      peak.pss = Math.max(peak.pss, m.pss);
    }
    for (const pid of parts.get('gpu') ?? []) peak.gpu = Math.max(peak.gpu, memoryMb(pid).rss);
    peak.heap = Math.max(peak.heap, await wasmHeap(page));
    peak.js = Math.max(peak.js, await jsHeap(page));
    if (Date.now() - start > 5000 && onTitle(await capture(page))) break;
    if (Date.now() - start > 120000) throw new Error('the movie did not end within 2 minutes');
    await page.waitForTimeout(250);
  }
  console.log(
    `memory through the ending movie (the demo's, 640x480 MPEG-1 with MP2 sound, ${s(Date.now() - start)} ` +
      `to the title): renderer peak RSS ${peak.rss.toFixed(0)} MB, PSS ${peak.pss.toFixed(0)} MB; GPU process ` +
      `peak RSS ${peak.gpu.toFixed(0)} MB; wasm heap ${mb(peak.heap)}, JavaScript heap ${mb(peak.js)}`,
  );
  await context.close();
}

const browser = await launchBrowser();
try {
  console.log(
    `Browser figures: Chromium ${browser.version()} headless (Debian's, playwright-core), ` +
      `the site from scripts/serve-web on 127.0.0.1; ${cpus().length} cores, load average ${loadAverage()}`,
  );
  siteSizes();
  if (wanted('visits')) {
    const shaped = await startLink(serverUrl, SCHOOL_LINK);
    try {
      await visits(browser, {
        what: `a school's link (${link}) emulated for every connection by a shaping proxy`,
        base: shaped.url,
        emulate: false,
      });
    } finally {
      await shaped.close();
    }
    await visits(browser, {
      what:
        `Chromium's network emulation (${link}) of the page, which leaves the service worker's ` +
        `fetches at loopback speed`,
      base: serverUrl,
      emulate: true,
    });
  }
  if (wanted('still')) await stillAndMemory();
  if (wanted('movie')) await movieMemory(browser);
  console.log(`load average at the end ${loadAverage()}`);
} finally {
  await browser.close();
}
