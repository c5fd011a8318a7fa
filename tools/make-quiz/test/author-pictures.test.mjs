// The author's pictures, as the screens need them: turned as the camera says, cropped to 4:3
// and never stretched, transparency on white, maps whole; a file that is no picture says so.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';
import sharp from 'sharp';
import { fittedMap, writeBackground, writeScreenPhoto } from '../lib/author-pictures.mjs';

const folder = mkdtempSync(join(tmpdir(), 'vorn-author-pictures-'));
after(() => rmSync(folder, { recursive: true, force: true }));

const RED = { r: 230, g: 20, b: 20 };
const GREEN = { r: 20, g: 200, b: 20 };
const BLUE = { r: 20, g: 20, b: 230 };

// A picture of coloured blocks: [{ left, top, width, height, colour }] on a width x height.
function blocks(width, height, parts) {
  return sharp({ create: { width, height, channels: 3, background: '#000' } }).composite(
    parts.map(({ left, top, width: w, height: h, colour }) => ({
      input: { create: { width: w, height: h, channels: 3, background: colour } },
      left,
      top,
    })),
  );
}

async function pixel(path, x, y) {
  const { data, info } = await sharp(path).raw().toBuffer({ resolveWithObject: true });
  const i = (y * info.width + x) * info.channels;
  return { r: data[i], g: data[i + 1], b: data[i + 2], width: info.width, height: info.height };
}

function near(actual, colour, what) {
  for (const c of ['r', 'g', 'b']) {
    assert.ok(Math.abs(actual[c] - colour[c]) < 40, `${what}: ${JSON.stringify(actual)}`);
  }
}

test('a wide photograph is cropped to its middle 4:3, not stretched', async () => {
  // 160x60 in thirds: red, green, blue. Its middle 80x60 is mostly green with a strip of red
  // and blue at the edges; stretched, a quarter of the way in would be red.
  const source = join(folder, 'wide.png');
  await blocks(160, 60, [
    { left: 0, top: 0, width: 53, height: 60, colour: RED },
    { left: 53, top: 0, width: 54, height: 60, colour: GREEN },
    { left: 107, top: 0, width: 53, height: 60, colour: BLUE },
  ])
    .png()
    .toFile(source);
  const target = join(folder, 'wide.jpg');
  await writeScreenPhoto(source, target);
  const left = await pixel(target, 30, 240);
  assert.deepEqual([left.width, left.height], [640, 480]);
  near(left, RED, 'left edge');
  near(await pixel(target, 160, 240), GREEN, 'a quarter in');
  near(await pixel(target, 480, 240), GREEN, 'three quarters in');
  near(await pixel(target, 610, 240), BLUE, 'right edge');
});

test('a camera photograph stored on its side is turned as its EXIF orientation says', async () => {
  // Stored 30 wide and 40 high, red above blue; orientation 6 means "turn 90 degrees
  // clockwise to show", so it shows 40x30 with red on the right and blue on the left.
  const source = join(folder, 'turned.jpg');
  await blocks(30, 40, [
    { left: 0, top: 0, width: 30, height: 20, colour: RED },
    { left: 0, top: 20, width: 30, height: 20, colour: BLUE },
  ])
    .jpeg({ quality: 95 })
    .withMetadata({ orientation: 6 })
    .toFile(source);
  assert.equal((await sharp(source).metadata()).orientation, 6);
  const target = join(folder, 'turned-out.jpg');
  await writeScreenPhoto(source, target);
  near(await pixel(target, 100, 240), BLUE, 'left');
  near(await pixel(target, 540, 240), RED, 'right');
});

test('transparency shows white, in photographs and backgrounds', async () => {
  const source = join(folder, 'clear.png');
  await sharp({
    create: { width: 8, height: 6, channels: 4, background: { r: 0, g: 0, b: 0, alpha: 0 } },
  })
    .png()
    .toFile(source);
  await writeScreenPhoto(source, join(folder, 'clear.jpg'));
  near(await pixel(join(folder, 'clear.jpg'), 320, 240), { r: 255, g: 255, b: 255 }, 'photo');
  await writeBackground(source, join(folder, 'clear-bg.png'));
  const background = await pixel(join(folder, 'clear-bg.png'), 5, 5);
  assert.deepEqual([background.width, background.height], [640, 480]);
  near(background, { r: 255, g: 255, b: 255 }, 'background');
});

test('a map is fitted whole into its window, in either direction', async () => {
  const cases = [
    { size: [30, 40], fitted: [189, 252] },
    { size: [400, 100], fitted: [256, 64] },
    { size: [256, 252], fitted: [256, 252] },
  ];
  for (const { size, fitted } of cases) {
    const source = join(folder, `map-${size.join('x')}.webp`);
    await blocks(size[0], size[1], []).webp().toFile(source);
    const map = await fittedMap(source, 256, 252);
    assert.deepEqual([map.width, map.height], fitted, size.join('x'));
    const meta = await sharp(map.png).metadata();
    assert.deepEqual([meta.format, meta.width, meta.height], ['png', ...fitted]);
  }
});

test('a file that is no picture, or a cut-off JPEG, is refused with the reason', async () => {
  const text = join(folder, 'notes.jpg');
  writeFileSync(text, 'these are notes, not a photograph');
  await assert.rejects(
    writeScreenPhoto(text, join(folder, 'x.jpg')),
    /^Error: cannot be read as a picture \(.+\)$/,
  );
  const whole = await blocks(64, 48, [{ left: 0, top: 0, width: 64, height: 48, colour: GREEN }])
    .jpeg()
    .toBuffer();
  const cut = join(folder, 'cut.jpg');
  writeFileSync(cut, whole.subarray(0, whole.length >> 1));
  await assert.rejects(writeScreenPhoto(cut, join(folder, 'y.jpg')), /cannot be read as a picture/);
});
