// After one visit the whole game plays without a network: every file it may open is kept by
// the service worker, and with the server gone and the browser offline the page opens again
// and plays the credits, the album, the stage map, the last stage and its ending movie.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  clearStage,
  goToStageMapAndStart,
  inEndingMovie,
  onTitle,
  openGame,
  replaceSave,
} from '../lib/game.mjs';
import { uncached } from '../lib/cache.mjs';
import { click } from '../lib/input.mjs';
import { F, menuButton, onClose } from '../lib/layout.mjs';
import { FOLDERS, siteUrl, testRoot } from '../lib/root.mjs';
import { SaveRecord, UNLOCK } from '../lib/save.mjs';
import { startServer } from '../lib/server.mjs';
import { waitForScreen, waitUntil } from '../lib/screen.mjs';
import { useSession } from '../lib/session.mjs';

const session = useSession();

test('after one visit the whole game plays offline', async () => {
  // A server of this test's own, stopped half way.
  const server = await startServer(testRoot());
  try {
    await session.inContext(async (context) => {
      const page = await context.newPage();
      const url = siteUrl(server, FOLDERS.fixture);
      await openGame(page, url);
      await waitUntil(
        () => page.evaluate(() => document.body.dataset.offline === 'ready'),
        'the page to say that the whole game is kept',
        60000,
      );
      const cached = await waitUntil(
        async () => {
          const state = await uncached(page);
          return state.missing.length === 0 ? state : null;
        },
        'every file of the game in the cache',
        60000,
      ).catch(async (error) => {
        error.message += `; still missing: ${(await uncached(page)).missing.slice(0, 20).join(', ')}`;
        throw error;
      });
      for (const file of [
        'DATA/CG/bg.png',
        'DATA/CG/PHOTO/photo80.jpg',
        'DATA/CG/QUIZ/right.png',
        'DATA/DATABASE/VornData6.csv',
        'DATA/SOUND/BGM/title.ogg',
        'DATA/MOVIE/ending.mpg',
      ]) {
        assert.ok(cached.files.includes(file), `game-files.txt lists ${file}`);
      }
      // Stage 4 open, for the ending movie.
      const save = new SaveRecord();
      save.progress = 4;
      save.unlockPending = UNLOCK.announced;
      await replaceSave(page, save);

      await server.stop();
      await context.setOffline(true);
      const failed = [];
      context.on('requestfailed', (r) => failed.push(new URL(r.url()).pathname));
      await page.reload();
      await waitForScreen(page, onTitle, 'the title, offline', 30000);

      await click(page, menuButton('credit'));
      for (let n = 0; n < 3; ++n) {
        await waitForScreen(
          page,
          (s) => s.regionIs(300, 200, 40, 40, F.creditPages[n]),
          `credit page ${n + 1}`,
        );
        await click(page, menuButton('start'));
      }
      await waitForScreen(page, onTitle, 'the title after the credits');
      await click(page, menuButton('album'));
      await waitForScreen(
        page,
        (s) => s.regionIs(60, 20, 8, 8, F.slotFrameEmpty),
        'the album page, offline',
      );
      await click(page, onClose);
      await goToStageMapAndStart(page, 4);
      await clearStage(page, 4);
      await waitForScreen(page, inEndingMovie, 'the ending movie, offline');
      await waitForScreen(page, onTitle, 'the title after the movie');
      assert.deepEqual(
        failed.filter((path) => !path.endsWith('/service-worker.js')),
        [],
        'nothing the game needed was missing',
      );
    });
  } finally {
    await server.stop();
  }
});
