#!/usr/bin/env node
// How long make-quiz takes on camera photographs: writes a source folder of 80 photographs of
// 4032x3024 (a phone camera's 12 megapixels, JPEG with fine grain, several MB each; every
// fifth stored on its side with an EXIF orientation), each a simple scene of its own colour,
// then runs make-quiz on it RUNS times and prints the time of each run and the median.
//   node bench/camera-photos.mjs WORK_FOLDER [RUNS]    (the source stays in WORK_FOLDER/source)
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import sharp from 'sharp';
import { renderPng, svgDocument } from '../lib/svg.mjs';
import { shiftJisBytes } from '../lib/shift-jis.mjs';
import { STAGE_NAMES, WORDS } from '../test/fixture-source.mjs';

const WIDTH = 4032;
const HEIGHT = 3024;

// A scene: sky, ground and a round thing of the photo's own hue, with shading.
function sceneSvg(n) {
  const hue = (n * 137.508) % 360;
  const x = 240 + ((n * 53) % 160);
  return svgDocument(
    640,
    480,
    `<rect width="640" height="300" fill="url(#sky)"/><rect y="300" width="640" height="180" fill="#6d8b4e"/>` +
      `<ellipse cx="${x + 10}" cy="372" rx="120" ry="22" fill="#000" fill-opacity="0.25"/>` +
      `<circle cx="${x}" cy="270" r="110" fill="hsl(${hue.toFixed(0)}, 70%, 52%)"/>` +
      `<circle cx="${x}" cy="270" r="110" fill="url(#shade)"/>` +
      `<path d="M${x} 160 q8 -40 30 -46" stroke="#5b3a1a" stroke-width="9" fill="none"/>`,
    '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8fc1ea"/>' +
      '<stop offset="1" stop-color="#e8f2f8"/></linearGradient>' +
      '<radialGradient id="shade" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#fff" ' +
      'stop-opacity="0.55"/><stop offset="0.5" stop-color="#fff" stop-opacity="0"/>' +
      '<stop offset="1" stop-color="#000" stop-opacity="0.35"/></radialGradient>',
  );
}

// Fine grain as a camera sensor leaves it, so that the JPEG is as large as a real one.
function grain(seed) {
  const data = Buffer.alloc(WIDTH * HEIGHT);
  let a = seed >>> 0;
  for (let i = 0; i < data.length; i += 1) {
    a = (Math.imul(a, 1664525) + 1013904223) >>> 0;
    data[i] = 128 + ((a >>> 24) % 48) - 24;
  }
  return sharp(data, { raw: { width: WIDTH, height: HEIGHT, channels: 1 } })
    .png()
    .toBuffer();
}

async function writePhoto(n, path) {
  const sideways = n % 5 === 0;
  let image = sharp(renderPng(sceneSvg(n)))
    .resize(WIDTH, HEIGHT, { kernel: 'cubic' })
    .composite([{ input: await grain(n), blend: 'overlay' }]);
  if (sideways) image = sharp(await image.png().toBuffer()).rotate(-90);
  await image
    .jpeg({ quality: 92 })
    .withMetadata(sideways ? { orientation: 6 } : {})
    .toFile(path);
}

async function writeSource(folder) {
  mkdirSync(join(folder, 'photos'), { recursive: true });
  const lines = ['stage,name,photo,note1'];
  for (let n = 1; n <= 80; n += 1) {
    const path = join(folder, 'photos', `IMG_${1000 + n}.jpg`);
    if (!existsSync(path)) await writePhoto(n, path);
    const stage = Math.ceil(n / 20);
    const name = `${WORDS[n % WORDS.length]}の${n}番`;
    lines.push(`${stage},${name},photos/IMG_${1000 + n}.jpg,${STAGE_NAMES[stage - 1]}の写真 ${n}`);
  }
  writeFileSync(join(folder, 'quiz.csv'), shiftJisBytes(lines.join('\r\n') + '\r\n'));
  writeFileSync(
    join(folder, 'quiz.toml'),
    [
      'title = "くだものクイズ"',
      'subtitle = "ためしに作ったクイズ"',
      `stages = ${JSON.stringify(STAGE_NAMES)}`,
    ].join('\n'),
  );
}

const [work, runsText = '3'] = process.argv.slice(2);
if (!work) {
  console.error('usage: node bench/camera-photos.mjs WORK_FOLDER [RUNS]');
  process.exit(2);
}
const source = join(work, 'source');
let started = Date.now();
await writeSource(source);
const sizes = Array.from(
  { length: 80 },
  (_, i) => statSync(join(source, 'photos', `IMG_${1001 + i}.jpg`)).size,
);
console.log(
  `source: 80 photographs of ${WIDTH}x${HEIGHT}, ${(sizes.reduce((a, b) => a + b) / 80 / 1e6).toFixed(1)} MB ` +
    `on average (written in ${((Date.now() - started) / 1000).toFixed(0)} s)`,
);
const seconds = [];
for (let run = 1; run <= Number(runsText); run += 1) {
  const out = join(work, `out${run}`);
  rmSync(out, { recursive: true, force: true });
  started = Date.now();
  const made = spawnSync(
    process.execPath,
    [fileURLToPath(new URL('../make-quiz.mjs', import.meta.url)), source, out],
    {
      encoding: 'utf8',
    },
  );
  if (made.status !== 0) {
    console.error(made.stderr);
    process.exit(1);
  }
  seconds.push((Date.now() - started) / 1000);
  console.log(`run ${run}: ${seconds.at(-1).toFixed(1)} s`);
}
seconds.sort((a, b) => a - b);
console.log(`median of ${seconds.length}: ${seconds[Math.floor(seconds.length / 2)].toFixed(1)} s`);
