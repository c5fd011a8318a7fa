// The quiz: stage 1 cleared with every answer in the save, a wrong answer and the way home,
// and the last stage's clear with the ending movie and its sound.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { outputLevel } from '../lib/audio.mjs';
import {
  answerWrong,
  clearStage,
  goToStageMapAndStart,
  inEndingMovie,
  onStageMap,
  onTitle,
  openGame,
  replaceSave,
  waitUntilSaved,
} from '../lib/game.mjs';
import { click } from '../lib/input.mjs';
import { F, quizTitleButton, stageCard } from '../lib/layout.mjs';
import { FOLDERS } from '../lib/root.mjs';
import { SaveRecord, STATUS, UNLOCK, readSaveBytes } from '../lib/save.mjs';
import { waitForScreen } from '../lib/screen.mjs';
import { useSession } from '../lib/session.mjs';

const session = useSession();

// How many of stage 1's questions the save has as shown (not answered right).
const shownOfStage1 = (save) =>
  Array.from({ length: 20 }, (_, i) => save.status(i + 1)).filter((v) => v === STATUS.shown).length;

test('clearing stage 1 opens stage 2 and saves every answer', () =>
  session.inContext(async (context) => {
    const page = await context.newPage();
    await openGame(page, session.url(FOLDERS.fixture));
    await goToStageMapAndStart(page, 1);
    await clearStage(page, 1);
    const map = await waitForScreen(page, onStageMap, 'the stage map after the clear');
    const card2 = stageCard(2);
    assert.ok(map.regionIs(card2.x - 5, card2.y - 5, 10, 10, F.stageOpen[1]), 'stage 2 drawn open');
    // Announced by the map, which wrote it back.
    const save = await waitUntilSaved(
      page,
      (s) => s.unlockPending === UNLOCK.announced,
      'the unlock announced',
    );
    assert.equal(save.progress, 2);
    for (let id = 1; id <= 20; ++id) {
      assert.equal(save.status(id), STATUS.answeredRight, `id ${id}`);
      assert.equal(save.name(id), `問題${id}`, `id ${id}`);
    }
    assert.equal(save.status(21), STATUS.neverShown);
  }));

test('a wrong answer ends the stage, and the title button leads home', () =>
  session.inContext(async (context) => {
    const page = await context.newPage();
    await openGame(page, session.url(FOLDERS.fixture));
    await goToStageMapAndStart(page, 1);
    await answerWrong(page, 1);
    const save = await waitUntilSaved(page, (s) => shownOfStage1(s) > 0, 'the attempt saved');
    for (let id = 1; id <= 20; ++id) {
      assert.notEqual(save.status(id), STATUS.answeredRight, `id ${id}`);
    }
    assert.equal(shownOfStage1(save), 1, 'the question answered wrongly is recorded as shown');
    assert.equal(save.progress, 1);
    await click(page, quizTitleButton);
    await waitForScreen(page, onTitle, 'the title');
  }));

test('clearing the last stage plays the ending movie with its sound, then the title', () =>
  session.inContext(async (context) => {
    const page = await context.newPage();
    await openGame(page, session.url(FOLDERS.fixture));
    await startTheFinalStage(page);
    await clearStage(page, 4);
    // The movie: a 320x240 test picture centred on black, with a 440 Hz tone.
    await waitForScreen(page, inEndingMovie, 'the ending movie');
    const during = await outputLevel(page, 300);
    await waitForScreen(page, onTitle, 'the title after the movie');
    assert.ok(during.buffers > 0 && during.peak > 0.05, `the movie's sound (peak ${during.peak})`);
    const after = new SaveRecord(await readSaveBytes(page));
    assert.equal(after.progress, 4);
    assert.equal(after.unlockPending, UNLOCK.announced);
    for (let id = 61; id <= 80; ++id)
      assert.equal(after.status(id), STATUS.answeredRight, `id ${id}`);
  }));

// Every stage open (the last opening announced already), and the final stage's quiz begun.
async function startTheFinalStage(page) {
  const save = new SaveRecord();
  save.progress = 4;
  save.unlockPending = UNLOCK.announced;
  await replaceSave(page, save);
  await goToStageMapAndStart(page, 4);
}
