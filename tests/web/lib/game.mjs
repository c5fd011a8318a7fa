// The game as the real-window tests play it, in a page: which screen shows (from the
// fixture's solid colours at the layouts' places), and the ways through it.
import { click } from './input.mjs';
import {
  F,
  L,
  choiceMiddle,
  inLogo,
  menuButton,
  offset,
  onClose,
  onMap,
  onNext as onNextPoint,
  stageCard,
} from './layout.mjs';
import { waitForScreen, waitUntil } from './screen.mjs';
import { SaveRecord, readSaveBytes, writeSaveBytes } from './save.mjs';

export const onTitle = (s) => s.regionIs(inLogo.x, inLogo.y, 40, 40, F.titleLogo);
export const onStageMap = (s) => {
  const card = stageCard(1);
  return (
    s.regionIs(600, 200, 20, 20, F.background) &&
    s.regionIs(card.x - 5, card.y - 5, 10, 10, F.stageOpen[0])
  );
};
export const inQuiz = (s) => {
  const board = offset(L.quiz.questionBoard, 5, 102);
  return s.regionIs(board.x, board.y, 8, 8, F.questionBanner);
};
// Both marks stand at the same place.
export const showsMark = (s, mark) => {
  const at = offset(L.quiz.rightMark, 5, 5);
  return s.regionIs(at.x, at.y, 10, 10, mark);
};
export const covered = (s, overlay) => s.regionIs(590, 10, 20, 20, overlay);

// The question counter ("n/20問目", white at the counter's place): it stays until the next
// right answer moves it on, so it is what a test waits for after an answer.
export const sameCounter = (a, b) => samePixels(a, b, L.quiz.counter, 110, 25);

function samePixels(a, b, at, width, height) {
  for (let y = at.y; y < at.y + height; ++y) {
    for (let x = at.x; x < at.x + width; ++x) {
      const p = a.at(x, y);
      const q = b.at(x, y);
      if (p.r !== q.r || p.g !== q.g || p.b !== q.b) return false;
    }
  }
  return true;
}

// An album page (not the detail view, which has a map): its next button, and slot 3 framed.
export const albumPage = (s) => {
  const frame3 = L.album.slots[2];
  return (
    s.regionIs(onNextPoint.x - 5, onNextPoint.y - 5, 10, 10, F.nextButton) &&
    !s.regionIs(onMap.x, onMap.y, 20, 20, F.map) &&
    (s.regionIs(frame3.frameX + 5, frame3.frameY + 2, 8, 8, F.slotFrameEmpty) ||
      s.regionIs(frame3.frameX + 5, frame3.frameY + 2, 8, 8, F.slotFrameFound))
  );
};
// The album's counter ("page/pages", black at the counter's place).
export const sameAlbumCounter = (a, b) => samePixels(a, b, L.album.counter, 80, 18);

// The choices whose middle shows the right (green) picture.
export const rightBoxes = (s, stage) => {
  const found = [];
  L.quiz.stages[stage - 1].boxes.forEach((_box, k) => {
    const m = choiceMiddle(stage, k);
    if (s.regionIs(m.x - 3, m.y - 3, 6, 6, F.rightChoice)) found.push(k);
  });
  return found;
};

// The page's game state as page.js mirrors it ("" while a page is loading).
export const gameState = (page) =>
  page.evaluate(() => document.body?.dataset.gameState ?? '').catch(() => '');

// Opens the page and waits for the game to run and show the title.
export async function openGame(page, url) {
  await page.goto(url);
  await waitUntil(async () => (await gameState(page)) === 'running', 'the game running', 30000);
  return waitForScreen(page, onTitle, 'the title', 30000);
}

export async function goToStageMapAndStart(page, stage) {
  await waitForScreen(page, onTitle, 'the title');
  await click(page, menuButton('start'));
  await waitForScreen(page, onStageMap, 'the stage map');
  await click(page, stageCard(stage));
  await waitForScreen(page, inQuiz, 'the quiz');
}

// A question waiting for its answer, with one green picture.
export function waitForQuestion(page, stage) {
  return waitForScreen(
    page,
    (s) =>
      inQuiz(s) &&
      !showsMark(s, F.rightMark) &&
      !showsMark(s, F.wrongMark) &&
      rightBoxes(s, stage).length === 1,
    'a question with one green picture',
  );
}

// Answers one question right and waits for the game to move on to the next (the counter
// changes; a wrong answer would end the stage).
export async function answerRight(page, stage, question) {
  const shot = await waitForQuestion(page, stage);
  const right = rightBoxes(shot, stage);
  if (right.length !== 1) throw new Error(`question ${question}: ${right.length} green pictures`);
  await click(page, choiceMiddle(stage, right[0]));
  await waitForScreen(
    page,
    (s) => inQuiz(s) && !covered(s, F.gameOver) && !sameCounter(s, shot),
    `the counter after question ${question}`,
  );
}

// Answers the next question wrong and waits for the game-over screen; the question's screen.
export async function answerWrong(page, stage) {
  const shot = await waitForScreen(
    page,
    (s) => inQuiz(s) && rightBoxes(s, stage).length === 1,
    'a question',
  );
  await click(page, choiceMiddle(stage, 1 - rightBoxes(shot, stage)[0]));
  await waitForScreen(page, (s) => covered(s, F.gameOver), 'the game-over screen');
  return shot;
}

// The ending movie of the tests' content: a 320x240 test picture centred on black, the stage's
// clear screen gone.
export const inEndingMovie = (s) =>
  s.regionIs(0, 0, 100, 100, { r: 0, g: 0, b: 0 }, 4) &&
  !s.regionIs(300, 220, 40, 40, { r: 0, g: 0, b: 0 }, 4) &&
  !covered(s, F.stageClear);

// Answers all twenty questions right; resolves once the save holds every answer of the
// stage as right.
export async function clearStage(page, stage) {
  for (let question = 1; question <= 19; ++question) await answerRight(page, stage, question);
  const last = await waitForQuestion(page, stage);
  const right = rightBoxes(last, stage);
  if (right.length !== 1) throw new Error(`question 20: ${right.length} green pictures`);
  await click(page, choiceMiddle(stage, right[0]));
  const first = L.quiz.stages[stage - 1].firstId;
  return waitUntilSaved(
    page,
    (save) => {
      for (let id = first; id < first + 20; ++id) {
        if (save.status(id) !== L.save.status.answeredRight) return false;
      }
      return true;
    },
    "the stage's answers saved as right",
  );
}

// Reads the save until condition holds.
export function waitUntilSaved(page, condition, what, timeoutMs = 15000) {
  return waitUntil(
    async () => {
      const bytes = await readSaveBytes(page);
      if (!bytes || bytes.length !== L.save.fileSize) return null;
      const save = new SaveRecord(bytes);
      return condition(save) ? save : null;
    },
    what,
    timeoutMs,
  );
}

// Gives the game a save made to order, as the real-window tests write one before the game
// starts: from the title, the album makes the save (the game's own record in the browser's
// storage); its contents are replaced from another page of the site's folder, while no game
// runs, and the game is opened again, back on the title.
export async function replaceSave(page, save) {
  const game = page.url();
  await waitForScreen(page, onTitle, 'the title');
  await click(page, menuButton('album'));
  await waitUntilSaved(page, () => true, 'the save the album makes');
  await click(page, onClose);
  await waitForScreen(page, onTitle, 'the title after the album');
  await page.goto(new URL('game-files.txt', game).href);
  await writeSaveBytes(page, save.bytes);
  return openGame(page, game);
}
