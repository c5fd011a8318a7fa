// Keeps the site in the browser so that the whole game plays without a network after one full
// visit. The page's own files are kept when the worker installs; once the title shows, the
// page asks for the rest (the game's script, wasm and font, and every file of game-files.txt),
// which is fetched in the background. Every file of the site is then served from what was
// kept, and fetched (and kept) only when it is not there yet.
// BUILD names the site's contents; scripts/web-site-files writes it. A new BUILD is a new
// service worker: it keeps the new files in a cache of its own and removes the old one.
'use strict';

const BUILD = 'development';

// Two quizzes in two folders of one server are two sites, each with its own caches.
const SCOPE = new URL('./', self.location.href).href;
const CACHE_PREFIX = 'vorn-quiz ' + new URL(SCOPE).pathname + ' ';
const CACHE = CACHE_PREFIX + BUILD;

const PAGE_FILES = [
  './',
  'index.html',
  'page.js',
  'site.css',
  'site.webmanifest',
  'icon.svg',
  'game-files.txt',
];
const GAME_FILES = ['vorn-quiz.js', 'vorn-quiz.wasm', 'fonts/ipag.ttf'];
// Files fetched at the same time in the background: few, so that the files the game is
// waiting for are not held up behind them.
const BACKGROUND_FETCHES = 3;

// A file's address from its path in the site: each part of the path encoded, so that any
// name (a space, "#", Japanese) stays one file's name.
function address(path) {
  return new URL(path.split('/').map(encodeURIComponent).join('/'), SCOPE).href;
}

function keepable(response) {
  return (
    response.ok && response.status === 200 && !response.redirected && response.type === 'basic'
  );
}

async function fetchAndKeep(cache, request) {
  const response = await fetch(request);
  if (keepable(response)) await cache.put(request, response.clone());
  return response;
}

self.addEventListener('install', (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(CACHE);
      await Promise.all(PAGE_FILES.map((path) => fetchAndKeep(cache, address(path))));
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) {
        if (name.startsWith(CACHE_PREFIX) && name !== CACHE) await caches.delete(name);
      }
      // The page of the first visit too: the game's files it fetches from now on are kept.
      await self.clients.claim();
    })(),
  );
});

// The site's files, but not this worker itself, which the browser checks for a new build.
function ofTheSite(url) {
  return url.href.startsWith(SCOPE) && url.href !== address('service-worker.js');
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin || !ofTheSite(url)) return;
  event.respondWith(
    (async () => {
      const cache = await caches.open(CACHE);
      // The page by any of its addresses ("…/", "…/index.html", with a query).
      const key = request.mode === 'navigate' ? address('index.html') : request;
      const kept = await cache.match(key, {
        ignoreSearch: request.mode === 'navigate',
        ignoreVary: true,
      });
      if (kept) return kept;
      try {
        return await fetchAndKeep(cache, request);
      } catch (error) {
        // No network and not kept: for the game, a file that is not there.
        return new Response('', { status: 504, statusText: 'Offline' });
      }
    })(),
  );
});

// The game's files that are not kept yet, fetched a few at a time. Tells the page how many
// could not be fetched (they are fetched again the next time the page asks).
async function keepGame() {
  const cache = await caches.open(CACHE);
  let listed = [];
  try {
    const list =
      (await cache.match(address('game-files.txt'))) ||
      (await fetchAndKeep(cache, address('game-files.txt')));
    if (list.ok) {
      listed = (await list.text())
        .split('\n')
        .map((line) => line.trim())
        .filter((line) => line !== '' && !line.startsWith('#'));
    }
  } catch (error) {
    // Without the list only the script, wasm and font are kept.
  }
  const wanted = [];
  for (const path of GAME_FILES.concat(listed)) {
    const url = address(path);
    if (url.startsWith(SCOPE) && !(await cache.match(url, { ignoreVary: true }))) {
      wanted.push(url);
    }
  }
  let missing = 0;
  let next = 0;
  async function worker() {
    while (next < wanted.length) {
      const url = wanted[next++];
      try {
        const response = await fetchAndKeep(cache, url);
        if (!keepable(response)) missing++;
      } catch (error) {
        missing++;
      }
    }
  }
  const workers = [];
  for (let i = 0; i < BACKGROUND_FETCHES; i++) workers.push(worker());
  await Promise.all(workers);
  return { total: GAME_FILES.length + listed.length, fetched: wanted.length - missing, missing };
}

self.addEventListener('message', (event) => {
  if (!event.data || event.data.type !== 'keep-game') return;
  event.waitUntil(
    (async () => {
      const result = await keepGame();
      if (event.source) event.source.postMessage(Object.assign({ type: 'kept-game' }, result));
    })(),
  );
});
