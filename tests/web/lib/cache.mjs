// What the service worker keeps for playing without a network, as the page sees its caches.

// The site's own files (the page's folder itself is index.html).
export const SITE_FILES = [
  '',
  'page.js',
  'site.css',
  'vorn-quiz.js',
  'vorn-quiz.wasm',
  'fonts/ipag.ttf',
];

// The files game-files.txt lists, and those of them and of the site's own files that none
// of the page's caches holds.
export function uncached(page) {
  return page.evaluate(async (siteFiles) => {
    const listed = (await (await fetch('game-files.txt')).text()).split('\n').filter(Boolean);
    const missing = [];
    for (const file of [...siteFiles, ...listed]) {
      const found = await caches.match(new URL(file, location.href).href, { ignoreSearch: true });
      if (!found) missing.push(file);
    }
    return { files: listed, missing };
  }, SITE_FILES);
}
