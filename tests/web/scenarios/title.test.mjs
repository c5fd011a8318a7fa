// The title screen: the credits turn page by page back to the title, and the end button ends
// the game a second later; the page then says it has ended and starts it again on request.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { outputLevel } from '../lib/audio.mjs';
import { gameState, onTitle, openGame } from '../lib/game.mjs';
import { click } from '../lib/input.mjs';
import { F, menuButton } from '../lib/layout.mjs';
import { FOLDERS } from '../lib/root.mjs';
import { waitForScreen, waitUntil } from '../lib/screen.mjs';
import { useSession } from '../lib/session.mjs';

const session = useSession();

test('the credits turn, and the end button ends the game a second later, then starts again', () =>
  session.inContext(async (context) => {
    const page = await context.newPage();
    await openGame(page, session.url(FOLDERS.fixture));
    await click(page, menuButton('credit'));
    for (let n = 0; n < 3; ++n) {
      await waitForScreen(
        page,
        (s) => s.regionIs(300, 200, 40, 40, F.creditPages[n]),
        `credit page ${n + 1}`,
      );
      await click(page, menuButton('start')); // it only turns the page
    }
    await waitForScreen(page, onTitle, 'the title after the credits');
    assert.equal(await page.locator('#ended').isVisible(), false, 'no ended panel while it runs');

    // Taken before the click: the game cannot start its second any earlier.
    const beforeClick = await page.evaluate(() => performance.now());
    await click(page, menuButton('end'));
    await waitUntil(async () => (await gameState(page)) === 'ended', 'the game ended', 10000);
    const ended = await page.evaluate(() => window.__vornStates.find((s) => s.state === 'ended').t);
    // The game counts whole milliseconds, so its second may be a fraction of one short.
    assert.ok(
      ended - beforeClick >= 999,
      `ended ${Math.round(ended - beforeClick)} ms after the click`,
    );

    assert.equal(await page.locator('#ended').isVisible(), true, 'the page says it has ended');
    assert.match(await page.locator('#ended').innerText(), /\S/);
    assert.equal(await page.locator('#again').isVisible(), true, 'a way to start again');
    await page.waitForTimeout(500);
    const after = await outputLevel(page, 400);
    assert.ok(after.peak < 0.001, `silent once ended (peak ${after.peak})`);

    await page.locator('#again').click();
    await waitUntil(async () => (await gameState(page)) === 'running', 'the game running again');
    await waitForScreen(page, onTitle, 'the title again');
    assert.equal(await page.locator('#ended').isVisible(), false);
  }));
