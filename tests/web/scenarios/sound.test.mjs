// Sound through Web Audio, measured at SDL's output: it starts with the player's first click
// (browsers hold a page's sound until then), the title music plays, a button's sound plays
// over it, and the demo's own music plays too.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { outputLevel } from '../lib/audio.mjs';
import { gameState, openGame } from '../lib/game.mjs';
import { click } from '../lib/input.mjs';
import { F, inLogo, menuButton } from '../lib/layout.mjs';
import { FOLDERS } from '../lib/root.mjs';
import { waitForScreen, waitUntil } from '../lib/screen.mjs';
import { useSession } from '../lib/session.mjs';

const session = useSession();

// The fixture's music is a sine at a tenth of full scale; its sounds one at a fifth.
const MUSIC_PEAK = 0.1;
const SOUND_PEAK = 0.2;

test('after the first click the title music plays, and a button\u2019s sound plays over it', () =>
  session.inContext(async (context) => {
    const page = await context.newPage();
    await openGame(page, session.url(FOLDERS.fixture));
    await click(page, inLogo); // no button there
    const music = await waitUntil(async () => {
      const level = await outputLevel(page, 1000);
      return level.buffers > 0 && level.peak > 0 ? level : null;
    }, 'sound at the output');
    await page.waitForTimeout(1000);
    const steady = await outputLevel(page, 1000);
    assert.ok(
      Math.abs(steady.peak - MUSIC_PEAK) < 0.03,
      `the music's peak ${steady.peak} (first ${music.peak}), a sine at ${MUSIC_PEAK}`,
    );
    assert.ok(steady.rms > (MUSIC_PEAK / Math.SQRT2) * 0.8, `the music's RMS ${steady.rms}`);

    await click(page, menuButton('credit'));
    await waitForScreen(
      page,
      (s) => s.regionIs(300, 200, 40, 40, F.creditPages[0]),
      'credit page 1',
    );
    const withSound = await outputLevel(page, 400);
    assert.ok(
      withSound.peak > MUSIC_PEAK + SOUND_PEAK * 0.7,
      `music and the enter sound together: peak ${withSound.peak}`,
    );
  }));

test('the demo shows its title and plays its music', () =>
  session.inContext(async (context) => {
    const page = await context.newPage();
    await page.goto(session.url(FOLDERS.demo));
    await waitUntil(async () => (await gameState(page)) === 'running', 'the demo running', 30000);
    // A photograph under the logo: most of the screen is not black.
    await waitForScreen(
      page,
      (s) => s.count(0, 0, 640, 480, { r: 0, g: 0, b: 0 }, 8) < 640 * 480 * 0.5,
      'the demo\u2019s title',
    );
    await click(page, { x: 320, y: 200 }); // the photograph under the logo: no button
    const level = await waitUntil(
      async () => {
        const l = await outputLevel(page, 1000);
        return l.rms > 0.01 ? l : null;
      },
      'the demo\u2019s music at the output',
      30000,
    );
    assert.ok(level.peak <= 1, `within full scale: ${level.peak}`);
  }));
