// The album's three views: pages (wrapping both ways), a photograph's detail with its own
// note or the question-mark note, and the photograph enlarged; the album never writes.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { onTitle, openGame, replaceSave } from '../lib/game.mjs';
import { click } from '../lib/input.mjs';
import {
  F,
  menuButton,
  onBack,
  onClose,
  onMap,
  onNext,
  onNote,
  onPlus,
  slot,
} from '../lib/layout.mjs';
import { FOLDERS } from '../lib/root.mjs';
import { SaveRecord, STATUS, readSaveBytes } from '../lib/save.mjs';
import { waitForScreen } from '../lib/screen.mjs';
import { useSession } from '../lib/session.mjs';

const session = useSession();

// Photograph n in slot 1 to 4 of the page on screen.
const photoIn = (s, n, photo) => {
  const at = slot(n);
  return s.regionIs(at.photoX1 + 100, at.photoY1 + 70, 20, 20, F.photoColours[photo - 1], 16);
};

test('album pages, the detail view and the enlarged photograph', () =>
  session.inContext(async (context) => {
    const page = await context.newPage();
    await openGame(page, session.url(FOLDERS.fixture));
    const save = new SaveRecord();
    save.progress = 1;
    save.setStatus(1, STATUS.answeredRight); // page 1, slot 1
    save.setStatus(2, STATUS.shown); // page 1, slot 2
    save.setStatus(60, STATUS.shown); // page 15, slot 4
    await replaceSave(page, save);

    await click(page, menuButton('album'));
    const first = await waitForScreen(page, (s) => photoIn(s, 1, 1), 'album page 1');
    assert.ok(photoIn(first, 2, 2), 'photograph 2 in slot 2');
    const slot3 = slot(3);
    assert.ok(
      first.regionIs(slot3.frameX + 5, slot3.frameY + 2, 8, 8, F.slotFrameEmpty),
      'slot 3 is an empty frame',
    );

    await click(page, onBack); // back from page 1 wraps to page 15
    await waitForScreen(page, (s) => photoIn(s, 4, 60), 'album page 15');
    await click(page, onNext); // next from page 15 wraps to page 1
    await waitForScreen(page, (s) => photoIn(s, 1, 1), 'album page 1 again');

    // Slot 1, away from the photograph's centre.
    await click(page, { x: slot(1).frameX + 200, y: slot(1).frameY + 150 });
    const showsMap = (s) => s.regionIs(onMap.x, onMap.y, 20, 20, F.map);
    const detail = await waitForScreen(page, showsMap, 'the detail view');
    assert.ok(
      detail.regionIs(onNote.x, onNote.y, 20, 20, F.stickyNote),
      'answered right: its own note',
    );
    await click(page, onNext); // the next photograph found: 2, shown only
    await waitForScreen(
      page,
      (s) => s.regionIs(onNote.x, onNote.y, 20, 20, F.questionMarkNote),
      'the question-mark note of photograph 2',
    );

    await click(page, onPlus);
    await waitForScreen(
      page,
      (s) => s.regionIs(0, 0, 640, 480, F.photoColours[1], 16),
      'the enlarged photograph',
    );
    await click(page, { x: 500, y: 300 }); // anywhere
    await waitForScreen(page, showsMap, 'the detail view again');
    await click(page, onClose); // the page that holds photograph 2
    await waitForScreen(
      page,
      (s) => photoIn(s, 1, 1) && photoIn(s, 2, 2),
      'album page 1 after closing',
    );
    await click(page, onClose);
    await waitForScreen(page, onTitle, 'the title');
    assert.deepEqual(await readSaveBytes(page), save.bytes, 'the album never writes the save');
  }));
