// The save in the browser's storage: there after a reload and after the browser is closed and
// started again, read by the game as it left it; and two quizzes in two folders of one server
// keep a save each, and run side by side.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { launchProfile } from '../lib/browser.mjs';
import {
  albumPage,
  answerWrong,
  gameState,
  goToStageMapAndStart,
  onTitle,
  openGame,
  sameAlbumCounter,
  waitUntilSaved,
} from '../lib/game.mjs';
import { click } from '../lib/input.mjs';
import { F, menuButton, onClose, onNext, quizTitleButton, slot } from '../lib/layout.mjs';
import { FOLDERS } from '../lib/root.mjs';
import { STATUS, readSaveBytes } from '../lib/save.mjs';
import { waitForScreen, waitUntil } from '../lib/screen.mjs';
import { useSession, withLog } from '../lib/session.mjs';

const session = useSession();

// Loses stage 1 at its first question; the id of the question that was shown.
async function loseAtTheFirstQuestion(page) {
  await goToStageMapAndStart(page, 1);
  await answerWrong(page, 1);
  const save = await waitUntilSaved(
    page,
    (s) => Array.from({ length: 20 }, (_, i) => s.status(i + 1)).includes(STATUS.shown),
    'the attempt saved',
  );
  await click(page, quizTitleButton);
  await waitForScreen(page, onTitle, 'the title');
  return [...Array(20).keys()].map((i) => i + 1).find((id) => save.status(id) === STATUS.shown);
}

// The album opened at the page of photograph id, which shows it: the game read the save.
async function albumShows(page, id) {
  await click(page, menuButton('album'));
  const pageOf = Math.ceil(id / 4);
  const at = slot(((id - 1) % 4) + 1);
  let shown = await waitForScreen(page, albumPage, 'album page 1');
  for (let p = 2; p <= pageOf; ++p) {
    const before = shown;
    await click(page, onNext);
    shown = await waitForScreen(
      page,
      (s) => albumPage(s) && !sameAlbumCounter(s, before),
      `album page ${p}`,
    );
  }
  await waitForScreen(
    page,
    (s) => s.regionIs(at.photoX1 + 100, at.photoY1 + 70, 20, 20, F.photoColours[id - 1], 16),
    `photograph ${id} on album page ${pageOf}`,
  );
  await click(page, onClose);
  await waitForScreen(page, onTitle, 'the title after the album');
}

test('the save is there after a reload and after the browser is closed and started again', async () => {
  const profile = mkdtempSync(join(tmpdir(), 'vorn-web-profile-'));
  const open = () => launchProfile(profile);
  let context = await open();
  try {
    const page = context.pages()[0] ?? (await context.newPage());
    await openGame(page, session.url(FOLDERS.fixture));
    const id = await loseAtTheFirstQuestion(page);
    const saved = await readSaveBytes(page);

    await page.reload();
    await waitUntil(async () => (await gameState(page)) === 'running', 'the game after the reload');
    await waitForScreen(page, onTitle, 'the title after the reload');
    assert.deepEqual(await readSaveBytes(page), saved, 'the save after the reload');
    await albumShows(page, id);

    await context.close();
    context = await open();
    const again = context.pages()[0] ?? (await context.newPage());
    await openGame(again, session.url(FOLDERS.fixture));
    assert.deepEqual(await readSaveBytes(again), saved, 'the save after the browser started again');
    await albumShows(again, id);
  } catch (error) {
    throw withLog(error, context.log);
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
});

test('two quizzes in two folders of one server keep a save each and run side by side', () =>
  session.inContext(async (context) => {
    const first = await context.newPage();
    await openGame(first, session.url(FOLDERS.fixture));
    await loseAtTheFirstQuestion(first);
    const firstSave = await readSaveBytes(first);

    const second = await context.newPage();
    await openGame(second, session.url(FOLDERS.secondFixture));
    assert.equal(await gameState(first), 'running', 'the first quiz still runs');
    assert.equal(await readSaveBytes(second), null, 'the second quiz has no save yet');
    await click(second, menuButton('album'));
    const fresh = await waitUntilSaved(second, () => true, 'the second quiz\u2019s own save');
    assert.equal(fresh.progress, 1);
    for (let id = 1; id <= 80; ++id) assert.equal(fresh.status(id), STATUS.neverShown, `id ${id}`);
    assert.deepEqual(await readSaveBytes(first), firstSave, 'the first quiz\u2019s save as it was');
  }));
