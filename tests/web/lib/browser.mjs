// Debian's Chromium, headless, driven by playwright-core; each test gets a context of its
// own (its own storage, service workers and caches, as a fresh browser profile has).
import { chromium } from 'playwright-core';
import { CHROMIUM } from './paths.mjs';
import { installAudioMeter, installStateRecorder } from './in-page/probes.mjs';

// A laptop's window, wider than the game: the canvas is scaled to 800x600 and centred.
export const LAPTOP = { viewport: { width: 960, height: 600 } };
// A phone held upright, with a touch screen.
export const PHONE = {
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
};

export function launchBrowser(options = {}) {
  return chromium.launch({ executablePath: CHROMIUM, ...options });
}

// A new context with the tests' probes in every page; what its pages print to the console is
// kept in context.log (for failure messages and for the checks on what the game said).
export async function newContext(browser, options = LAPTOP) {
  return withProbes(await browser.newContext(options));
}

// The browser started with a profile folder of its own, as a pupil's browser keeps its
// storage between starts: its one context.
export async function launchProfile(folder, options = LAPTOP) {
  const context = await chromium.launchPersistentContext(folder, {
    executablePath: CHROMIUM,
    ...options,
  });
  for (const page of context.pages()) watchPage(context.log ?? (context.log = []), page);
  return withProbes(context);
}

async function withProbes(context) {
  await context.addInitScript(installAudioMeter);
  await context.addInitScript(installStateRecorder);
  context.log ??= [];
  context.on('page', (page) => watchPage(context.log, page));
  return context;
}

function watchPage(log, page) {
  page.on('console', (message) => log.push(`[${message.type()}] ${message.text()}`));
  page.on('pageerror', (error) => log.push(`[pageerror] ${error.message}`));
  page.on('crash', () => log.push('[crash] the page crashed'));
}
