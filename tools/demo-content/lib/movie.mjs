// The ending movie: an MPEG-1 program stream (mpeg1video + MP2, 640x480) that pages through
// the photographs of all 80 places with their names, to music, and ends on a thank-you card.
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { PLACES } from './places.mjs';
import { endingMusic, wavBytes } from './sound.mjs';
import { renderPng, svgDocument } from './svg.mjs';
import { textElement } from './text.mjs';

const W = 640;
const H = 480;
const PER_SLIDE = 8;
const TITLE_SECONDS = 3;
const SLIDE_SECONDS = 2;
const THANKS_SECONDS = 4;
const FADE = 0.4;

function paper(inner) {
  const defs =
    '<radialGradient id="bg" cx="0.5" cy="0.5" r="0.8"><stop offset="0" stop-color="#1d3b6e"/><stop offset="1" stop-color="#0a162e"/></radialGradient>';
  return svgDocument(W, H, `<rect width="${W}" height="${H}" fill="url(#bg)"/>${inner}`, defs);
}

function card(title, subtitle) {
  return paper(
    textElement(320, 230, title, { size: 44, weight: 'bold', fill: '#ffd447', anchor: 'middle' }) +
      textElement(320, 280, subtitle, { size: 20, fill: '#ffffff', anchor: 'middle' }),
  );
}

// Eight photographs in two rows of four, each with its name under it.
function slide(places, photoDir) {
  const parts = [];
  places.forEach((place, i) => {
    const x = 20 + (i % 4) * 152;
    const y = 70 + Math.floor(i / 4) * 190;
    const jpeg = readFileSync(join(photoDir, `photo${place.id}.jpg`)).toString('base64');
    parts.push(
      `<rect x="${x - 4}" y="${y - 4}" width="148" height="142" fill="#fdfcf7" transform="rotate(${(i % 3) - 1} ${x + 70} ${y + 60})"/>`,
    );
    parts.push(
      `<image x="${x}" y="${y}" width="140" height="105" preserveAspectRatio="none" xlink:href="data:image/jpeg;base64,${jpeg}"/>`,
    );
    parts.push(
      textElement(x + 70, y + 128, place.name, {
        size: 14,
        weight: 'bold',
        fill: '#1d3f8f',
        anchor: 'middle',
      }),
    );
  });
  parts.push(
    textElement(320, 44, '旅の思い出', {
      size: 24,
      weight: 'bold',
      fill: '#ffd447',
      anchor: 'middle',
    }),
  );
  return paper(parts.join(''));
}

export function writeEndingMovie(dataDir, scratchDir) {
  const photoDir = join(dataDir, 'CG', 'PHOTO');
  const slides = [
    { svg: card('Vorn Quiz', '80か所をめぐる旅、おつかれさまでした'), seconds: TITLE_SECONDS },
  ];
  for (let i = 0; i < PLACES.length; i += PER_SLIDE) {
    slides.push({ svg: slide(PLACES.slice(i, i + PER_SLIDE), photoDir), seconds: SLIDE_SECONDS });
  }
  slides.push({
    svg: card('あそんでくれて ありがとう！', 'Thank you for playing'),
    seconds: THANKS_SECONDS,
  });

  const args = ['-v', 'error', '-y'];
  const filters = [];
  slides.forEach((s, i) => {
    const file = join(scratchDir, `slide${i}.png`);
    writeFileSync(file, renderPng(s.svg));
    args.push('-loop', '1', '-framerate', '25', '-t', String(s.seconds), '-i', file);
    filters.push(
      `[${i}:v]fade=t=in:st=0:d=${FADE},fade=t=out:st=${s.seconds - FADE}:d=${FADE}[v${i}]`,
    );
  });
  const seconds = slides.reduce((sum, s) => sum + s.seconds, 0);
  const music = join(scratchDir, 'ending.wav');
  writeFileSync(music, wavBytes(endingMusic(seconds)));
  args.push('-i', music);
  const chain = slides.map((_, i) => `[v${i}]`).join('');
  filters.push(`${chain}concat=n=${slides.length}:v=1:a=0,format=yuv420p[v]`);
  args.push(
    '-filter_complex',
    filters.join(';'),
    '-map',
    '[v]',
    '-map',
    `${slides.length}:a`,
    '-c:v',
    'mpeg1video',
    '-b:v',
    '2500k',
    '-c:a',
    'mp2',
    '-b:a',
    '192k',
    '-ac',
    '2',
    '-fflags',
    '+bitexact',
    '-flags',
    '+bitexact',
    '-f',
    'mpeg',
    join(dataDir, 'MOVIE', 'ending.mpg'),
  );
  execFileSync('ffmpeg', args);
  return seconds;
}
