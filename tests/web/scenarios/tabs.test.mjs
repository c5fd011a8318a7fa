// One copy at a time: a second tab of the same quiz says that the game is open in another tab
// and plays nothing, while the first plays on.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { outputLevel } from '../lib/audio.mjs';
import { gameState, onStageMap, onTitle, openGame } from '../lib/game.mjs';
import { click } from '../lib/input.mjs';
import { menuButton } from '../lib/layout.mjs';
import { FOLDERS } from '../lib/root.mjs';
import { capture, waitForScreen, waitUntil } from '../lib/screen.mjs';
import { useSession } from '../lib/session.mjs';

const session = useSession();

test('a second tab says the game is open in another tab and plays nothing', () =>
  session.inContext(async (context) => {
    const first = await context.newPage();
    const url = session.url(FOLDERS.fixture);
    await openGame(first, url);

    const second = await context.newPage();
    const fetched = [];
    second.on('request', (r) => fetched.push(new URL(r.url()).pathname));
    await second.goto(url);
    await waitUntil(
      async () => (await gameState(second)) === 'already-open',
      'the second tab to find the game open',
    );
    // A click, which would let its sound start, and time to start anything it should not.
    await second.mouse.click(200, 200);
    await second.waitForTimeout(1500);
    const notice = second.locator('#already-open');
    assert.equal(await notice.isVisible(), true, 'the page says why it plays nothing');
    assert.match(await notice.innerText(), /べつの\s*タブ/);
    assert.ok(!onTitle(await capture(second)), 'no title screen in the second tab');
    const sound = await outputLevel(second, 1500);
    assert.equal(sound.peak, 0, 'no sound from the second tab');
    assert.deepEqual(
      fetched.filter((path) => /\/DATA\/(CG|SOUND|MOVIE)\//.test(path)),
      [],
      'the second tab fetches none of the pictures, sounds and music the game shows and plays',
    );

    // The first tab plays on.
    await first.bringToFront();
    assert.equal(await gameState(first), 'running');
    await click(first, menuButton('start'));
    await waitForScreen(first, onStageMap, 'the stage map in the first tab');
  }));
