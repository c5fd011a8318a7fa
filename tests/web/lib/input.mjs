// The player's hand: a click or a finger's tap at a point of the 640x480 drawing space,
// mapped through the canvas's place and size in the page (it is scaled by CSS).
import { canvasRect } from './screen.mjs';
import { SCREEN } from './layout.mjs';

// As long as a real click holds the button: several frames see it down.
const HOLD_MS = 60;

export async function pagePoint(page, at) {
  const rect = await canvasRect(page);
  return {
    x: rect.x + ((at.x + 0.5) * rect.width) / SCREEN.width,
    y: rect.y + ((at.y + 0.5) * rect.height) / SCREEN.height,
  };
}

export async function click(page, at) {
  const p = await pagePoint(page, at);
  await page.mouse.move(p.x, p.y);
  await page.mouse.down();
  await page.waitForTimeout(HOLD_MS);
  await page.mouse.up();
}

// A finger on a touch screen: down, held a moment as a real tap is, and up, through the
// browser's own touch input (page.touchscreen.tap would lift the finger at once).
export async function tap(page, at) {
  const p = await pagePoint(page, at);
  const cdp = await page.context().newCDPSession(page);
  const point = { x: p.x, y: p.y, radiusX: 4, radiusY: 4, force: 1, id: 1 };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  await page.waitForTimeout(HOLD_MS);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}
