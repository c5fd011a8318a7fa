// The places the tests click and look at, from the game's own layouts (printed by web_layout,
// built with the dev preset), and the colours of the content they play with -- the same
// points as the real-window tests' (tests/e2e/game_e2e_test.cpp).
import { execFileSync } from 'node:child_process';
import { WEB_LAYOUT } from './paths.mjs';

export const L = JSON.parse(execFileSync(WEB_LAYOUT, { encoding: 'utf8' }));
export const F = L.fixture;
export const SCREEN = L.screen;

export const offset = (at, dx, dy) => ({ x: at.x + dx, y: at.y + dy });

// A title button's middle, the fixture's buttons being all of one size.
export const menuButton = (area) =>
  offset(L.title.buttons[area], F.menuButton.width / 2, F.menuButton.height / 2);
export const stageCard = (stage) =>
  offset(L.stageMap.stages[stage - 1], F.stageButton.width / 2, F.stageButton.height / 2);
// The quiz's title button: its click area has a size of its own.
export const quizTitleButton = offset(
  L.quiz.titleButton,
  L.quiz.titleArea.width / 2,
  L.quiz.titleArea.height / 2,
);
export const choiceMiddle = (stage, choice) => {
  const box = L.quiz.stages[stage - 1].boxes[choice];
  return { x: box.x + Math.floor(box.width / 2), y: box.y + Math.floor(box.height / 2) };
};
// Inside the fixture's logo (400x120), the album's buttons (40x40, close 36x36) and plus (32x32).
export const inLogo = offset(L.title.logo, 20, 25);
export const onNext = offset(L.album.next, 20, 20);
export const onBack = offset(L.album.back, 20, 20);
export const onClose = offset(L.album.close, 18, 18);
export const onPlus = offset(L.album.plus, 16, 16);
// Inside the fixture's map (300x200) and sticky notes (220x160).
export const onMap = offset(L.album.mapAt, 85, 63);
export const onNote = offset(L.album.stickyNoteAt, 45, 50);
export const slot = (n) => L.album.slots[n - 1];
