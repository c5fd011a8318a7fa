// A phone: the drawing space scaled to the largest size that fits, keeping its shape, centred,
// in either orientation, with the full-screen button beside it; a finger's tap on the scaled canvas is the mouse's click at the
// right point, and a double tap neither zooms nor scrolls the page.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { PHONE } from '../lib/browser.mjs';
import { onStageMap, onTitle, openGame } from '../lib/game.mjs';
import { tap } from '../lib/input.mjs';
import { menuButton, L } from '../lib/layout.mjs';
import { FOLDERS } from '../lib/root.mjs';
import { canvasRect, waitForScreen, waitUntil } from '../lib/screen.mjs';
import { useSession } from '../lib/session.mjs';

const session = useSession();

async function assertFitted(page, what) {
  const { width, height } = page.viewportSize();
  // The canvas may take a moment to follow a new window size.
  const rect = await waitUntil(async () => {
    const r = await canvasRect(page);
    const fits =
      Math.abs(
        Math.min(width / L.screen.width, height / L.screen.height) * L.screen.width - r.width,
      ) <= 1.5;
    return fits ? r : null;
  }, `${what}: the canvas scaled to fit ${width}x${height}`);
  assert.ok(
    Math.abs(rect.width / rect.height - L.screen.width / L.screen.height) < 0.01,
    `${what}: shape kept`,
  );
  assert.ok(Math.abs(rect.x + rect.width / 2 - width / 2) <= 1, `${what}: centred across`);
  assert.ok(Math.abs(rect.y + rect.height / 2 - height / 2) <= 1, `${what}: centred down`);
  // The full-screen button stands beside the drawing space, never over it.
  const button = await page.locator('#fullscreen').boundingBox();
  assert.ok(button, `${what}: a full-screen button`);
  const apart =
    button.x >= rect.x + rect.width ||
    button.x + button.width <= rect.x ||
    button.y >= rect.y + rect.height ||
    button.y + button.height <= rect.y;
  assert.ok(apart, `${what}: the full-screen button outside the picture`);
  return rect;
}

const pageScroll = (page) =>
  page.evaluate(() => ({
    x: window.scrollX,
    y: window.scrollY,
    zoom: window.visualViewport.scale,
    overflows:
      document.documentElement.scrollWidth > window.innerWidth ||
      document.documentElement.scrollHeight > window.innerHeight,
  }));

test('on a phone the canvas fits either way round and a tap is a click', () =>
  session.inContext(async (context) => {
    const page = await context.newPage();
    await openGame(page, session.url(FOLDERS.fixture));
    await assertFitted(page, 'upright');
    await page.setViewportSize({ width: PHONE.viewport.height, height: PHONE.viewport.width });
    await assertFitted(page, 'on its side');
    await waitForScreen(page, onTitle, 'the title on its side');

    // A double tap beside the buttons: no zoom, no scroll, and nothing pressed.
    await tap(page, { x: 20, y: 300 });
    await page.waitForTimeout(80);
    await tap(page, { x: 20, y: 300 });
    await page.waitForTimeout(500);
    assert.deepEqual(await pageScroll(page), { x: 0, y: 0, zoom: 1, overflows: false });
    await waitForScreen(page, onTitle, 'the title after a double tap beside the buttons');

    await tap(page, menuButton('start'));
    await waitForScreen(page, onStageMap, 'the stage map after a tap on the start button');
    const selected = await page.evaluate(() => String(window.getSelection()));
    assert.equal(selected, '', 'no text selected');
  }, PHONE));
