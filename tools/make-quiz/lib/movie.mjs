// The ending movie: an MPEG-1 program stream (mpeg1video + MP2, 640x480) that opens on the
// quiz's title, pages through the photographs of all its places with their names, to music,
// and ends on a thank-you card. The music is the author's title loop when the quiz has one,
// faded out at the end, otherwise the title theme played through once.
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { endingMusic, wavBytes } from './sound.mjs';
import { renderPng, svgDocument } from './svg.mjs';
import { fittedText } from './text.mjs';

const W = 640;
const H = 480;
const PER_SLIDE = 8;
const TITLE_SECONDS = 3;
const SLIDE_SECONDS = 2;
const THANKS_SECONDS = 4;
const FADE = 0.4;
const MUSIC_FADE = 2;

function paper(inner) {
  const defs =
    '<radialGradient id="bg" cx="0.5" cy="0.5" r="0.8"><stop offset="0" stop-color="#1d3b6e"/><stop offset="1" stop-color="#0a162e"/></radialGradient>';
  return svgDocument(W, H, `<rect width="${W}" height="${H}" fill="url(#bg)"/>${inner}`, defs);
}

function card(title, subtitle) {
  return paper(
    fittedText(320, 230, title, 600, { size: 44, weight: 'bold', fill: '#ffd447' }) +
      fittedText(320, 280, subtitle, 600, { size: 20, fill: '#ffffff' }),
  );
}

// Eight photographs in two rows of four, each with its name under it.
function slide(places, photoOf) {
  const parts = [];
  places.forEach((place, i) => {
    const x = 20 + (i % 4) * 152;
    const y = 70 + Math.floor(i / 4) * 190;
    const jpeg = readFileSync(photoOf(place.id)).toString('base64');
    parts.push(
      `<rect x="${x - 4}" y="${y - 4}" width="148" height="142" fill="#fdfcf7" transform="rotate(${(i % 3) - 1} ${x + 70} ${y + 60})"/>`,
    );
    parts.push(
      `<image x="${x}" y="${y}" width="140" height="105" preserveAspectRatio="none" xlink:href="data:image/jpeg;base64,${jpeg}"/>`,
    );
    parts.push(
      fittedText(x + 70, y + 128, place.name, 140, { size: 14, weight: 'bold', fill: '#1d3f8f' }),
    );
  });
  parts.push(
    fittedText(320, 44, '思い出のアルバム', 600, { size: 24, weight: 'bold', fill: '#ffd447' }),
  );
  return paper(parts.join(''));
}

// quiz: { title, ending, places: [{ id, name }] }; photoOf(id) is the path of a photograph
// already written; authorLoop the author's title loop or null. Writes moviePath.
export function writeEndingMovie({ quiz, photoOf, authorLoop, moviePath, scratchDir }) {
  const places = quiz.places;
  const ending = quiz.ending || `全${places.length}問、おつかれさまでした`;
  const slides = [{ svg: card(quiz.title, ending), seconds: TITLE_SECONDS }];
  for (let i = 0; i < places.length; i += PER_SLIDE) {
    slides.push({ svg: slide(places.slice(i, i + PER_SLIDE), photoOf), seconds: SLIDE_SECONDS });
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
  if (authorLoop) {
    args.push('-stream_loop', '-1', '-i', authorLoop);
  } else {
    const music = join(scratchDir, 'ending.wav');
    writeFileSync(music, wavBytes(endingMusic(seconds)));
    args.push('-i', music);
  }
  const chain = slides.map((_, i) => `[v${i}]`).join('');
  filters.push(`${chain}concat=n=${slides.length}:v=1:a=0,format=yuv420p[v]`);
  // The author's loop runs on past the slides: cut it there, fading out.
  const fade = `afade=t=out:st=${seconds - MUSIC_FADE}:d=${MUSIC_FADE}`;
  filters.push(`[${slides.length}:a]${authorLoop ? `atrim=0:${seconds},${fade}` : 'anull'}[a]`);
  args.push(
    '-filter_complex',
    filters.join(';'),
    '-map',
    '[v]',
    '-map',
    '[a]',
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
    moviePath,
  );
  execFileSync('ffmpeg', args);
  return seconds;
}
