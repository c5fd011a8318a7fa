// A site put up without its DATA folder: the game says so on its screen, in its console
// text at the top, and in the browser's console, naming where it looked, as the desktop game
// does in its window and on its terminal.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { FOLDERS } from '../lib/root.mjs';
import { waitForScreen, waitUntil } from '../lib/screen.mjs';
import { useSession } from '../lib/session.mjs';

const session = useSession();
const WHITE = { r: 255, g: 255, b: 255 };
const BLACK = { r: 0, g: 0, b: 0 };

test('without DATA the page says where it looked', () =>
  session.inContext(async (context) => {
    const page = await context.newPage();
    const url = session.url(FOLDERS.noData);
    await page.goto(url);
    // The console's white text in its first row, and nothing far below.
    await waitForScreen(
      page,
      (s) => s.count(0, 0, 640, 16, WHITE, 40) > 100 && s.regionIs(0, 200, 640, 280, BLACK, 4),
      'the message on the screen',
    );
    const said = await waitUntil(
      () => context.log.find((line) => /no DATA/.test(line)),
      'the message in the console',
    );
    const folder = new URL(url).pathname;
    assert.ok(
      [url, folder, decodeURIComponent(folder)].some((where) => said.includes(where)),
      `names the page's folder: ${said}`,
    );
  }));
