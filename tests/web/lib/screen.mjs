// The game's screen as the player sees it: the page's screenshot of the canvas, brought back
// to the 640x480 drawing space (the canvas is scaled by CSS to fit the window), and the
// checks on it the real-window tests make.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { PNG } from 'pngjs';
import { KEPT_SHOTS } from './paths.mjs';
import { SCREEN } from './layout.mjs';

export const near = (a, b, tolerance = 12) =>
  Math.abs(a.r - b.r) <= tolerance &&
  Math.abs(a.g - b.g) <= tolerance &&
  Math.abs(a.b - b.b) <= tolerance;
export const colourText = (c) => `(${c.r}, ${c.g}, ${c.b})`;

export class Screen {
  constructor(rgba, width, height) {
    this.rgba = rgba;
    this.width = width;
    this.height = height;
  }

  // Black outside the picture.
  at(x, y) {
    if (x < 0 || y < 0 || x >= this.width || y >= this.height) return { r: 0, g: 0, b: 0 };
    const i = (y * this.width + x) * 4;
    return { r: this.rgba[i], g: this.rgba[i + 1], b: this.rgba[i + 2] };
  }

  // Whether every pixel of the rectangle is near colour (the fixture's pictures are solid).
  regionIs(x, y, w, h, colour, tolerance = 12) {
    for (let j = y; j < y + h; ++j) {
      for (let i = x; i < x + w; ++i) {
        if (!near(this.at(i, j), colour, tolerance)) return false;
      }
    }
    return true;
  }

  count(x, y, w, h, colour, tolerance = 12) {
    let n = 0;
    for (let j = y; j < y + h; ++j) {
      for (let i = x; i < x + w; ++i) n += near(this.at(i, j), colour, tolerance) ? 1 : 0;
    }
    return n;
  }

  png() {
    const png = new PNG({ width: this.width, height: this.height });
    this.rgba.copy(png.data);
    return PNG.sync.write(png);
  }
}

// Where the canvas stands in the page, in CSS pixels.
export async function canvasRect(page) {
  return page.locator('#screen').evaluate((canvas) => {
    const r = canvas.getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
}

// The canvas as shown, sampled at the middle of each drawing-space pixel.
export async function capture(page) {
  const rect = await canvasRect(page);
  const shot = PNG.sync.read(await page.screenshot({ clip: rect, type: 'png' }));
  const out = Buffer.alloc(SCREEN.width * SCREEN.height * 4);
  for (let y = 0; y < SCREEN.height; ++y) {
    const sy = Math.min(shot.height - 1, Math.floor(((y + 0.5) * shot.height) / SCREEN.height));
    for (let x = 0; x < SCREEN.width; ++x) {
      const sx = Math.min(shot.width - 1, Math.floor(((x + 0.5) * shot.width) / SCREEN.width));
      shot.data.copy(
        out,
        (y * SCREEN.width + x) * 4,
        (sy * shot.width + sx) * 4,
        (sy * shot.width + sx) * 4 + 4,
      );
    }
  }
  return new Screen(out, SCREEN.width, SCREEN.height);
}

export function keepShot(screen, name) {
  mkdirSync(KEPT_SHOTS, { recursive: true });
  const path = join(KEPT_SHOTS, `${name.replace(/[^\w.-]+/g, '_')}.png`);
  writeFileSync(path, screen.png());
  return path;
}

// Captures the canvas until condition holds; on a time-out throws, naming what it waited
// for, and keeps the last capture for a look.
export async function waitForScreen(page, condition, what, timeoutMs = 15000) {
  const deadline = Date.now() + timeoutMs;
  let screen;
  do {
    screen = await capture(page);
    if (condition(screen)) return screen;
    await page.waitForTimeout(50);
  } while (Date.now() < deadline);
  const kept = keepShot(screen, `timeout-${what}`);
  throw new Error(`timed out waiting for ${what} (last screen: ${kept})`);
}

// Asks condition (async) until it holds or the time passes.
export async function waitUntil(condition, what, timeoutMs = 15000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await condition();
    if (value) return value;
    if (Date.now() >= deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}
