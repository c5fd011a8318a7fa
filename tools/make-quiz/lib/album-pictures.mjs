// The album's pictures of one place: the slot frame (a print with the name written under it),
// the photo frame of the detail view and the sticky note with the name and the note lines.
// A place here is { id, name, notes }.
import { hsl, svgDocument } from './svg.mjs';
import { fittedText, textElement, wrap } from './text.mjs';

// The album stretches the photograph into 226x169 at (10, 10) of a slot's 255x218 frame (the
// game's slot layout, which a test holds these to); the print itself is 246x208 and the last
// 9 pixels right and below hold its shadow.
export const FRAME_WIDTH = 255;
export const FRAME_HEIGHT = 218;
export const FRAME_PHOTO = { x: 10, y: 10, width: 226, height: 169 };

// The dark (or dashed) window under the photograph, a pixel larger all round.
function photoWindow(style) {
  const { x, y, width, height } = FRAME_PHOTO;
  return `<rect x="${x - 1}" y="${y - 1}" width="${width + 2}" height="${height + 2}" ${style}/>`;
}
export const NOTE_WIDTH = 245;
export const NOTE_HEIGHT = 215;

const PRINT_SHADOW =
  '<filter id="print" x="-5%" y="-5%" width="115%" height="115%">' +
  '<feDropShadow dx="4" dy="5" stdDeviation="2.5" flood-color="#000" flood-opacity="0.4"/></filter>';

// Every place its own hue, spread by the golden angle and skipping the blues (a sea, a sky),
// so that neighbouring photo frames differ.
const BLUE_HUES = [180, 235];

export function placeHue(id) {
  const gap = BLUE_HUES[1] - BLUE_HUES[0];
  const hue = (id * 137.508 + 20) % (360 - gap);
  return hue >= BLUE_HUES[0] ? hue + gap : hue;
}

function printFrame(caption, captionColour, window) {
  const body =
    '<rect x="1" y="1" width="244" height="206" rx="2" fill="#fdfcf7" stroke="#d8d3c4" filter="url(#print)"/>' +
    window +
    fittedText(123, 201, caption, 220, { size: 17, weight: 'bold', fill: captionColour });
  return svgDocument(FRAME_WIDTH, FRAME_HEIGHT, body, PRINT_SHADOW);
}

export function slotFrameSvg(place) {
  const window = photoWindow('fill="#2b2b2b"');
  return printFrame(`No.${place.id}  ${place.name}`, '#1d3f8f', window);
}

// The frame of a slot whose photograph has not been found yet.
export function emptySlotFrameSvg() {
  const window =
    photoWindow('fill="#e9e6dc" stroke="#bdb6a3" stroke-dasharray="6 4"') +
    textElement(123, 112, '？', { size: 64, weight: 'bold', fill: '#c9c2ad', anchor: 'middle' });
  return printFrame('まだ見つけていない写真', '#9a927d', window);
}

// The detail view's frame: a wooden mount with a brass plate.
export function photoFrameSvg(place) {
  const hue = placeHue(place.id);
  const wood =
    '<linearGradient id="wood" x1="0" y1="0" x2="1" y2="1">' +
    '<stop offset="0" stop-color="#8a5a32"/><stop offset="0.5" stop-color="#a8743f"/><stop offset="1" stop-color="#6e4424"/></linearGradient>' +
    '<linearGradient id="brass" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f3dc8c"/><stop offset="1" stop-color="#b8913a"/></linearGradient>';
  const caption = `No.${place.id}  ${place.name}`;
  const body =
    '<rect x="1" y="1" width="244" height="206" rx="4" fill="url(#wood)" filter="url(#print)"/>' +
    '<rect x="6" y="6" width="234" height="196" rx="2" fill="none" stroke="#f0d9a8" stroke-opacity="0.5"/>' +
    `<rect x="8" y="8" width="230" height="173" fill="${hsl(hue, 0.25, 0.9)}"/>` +
    '<rect x="38" y="184" width="170" height="21" rx="3" fill="url(#brass)" stroke="#7d5f1e"/>' +
    fittedText(123, 200, caption, 170, { size: 15, weight: 'bold', fill: '#3d2c0c' });
  return svgDocument(FRAME_WIDTH, FRAME_HEIGHT, body, PRINT_SHADOW + wood);
}

const NOTE_COLOURS = ['#fff3a3', '#ffd6e0', '#d4f5c9', '#cfe8ff', '#ffe2b8'];

function noteBase(colour, tilt) {
  return (
    `<g transform="rotate(${tilt} ${NOTE_WIDTH / 2} ${NOTE_HEIGHT / 2})">` +
    `<path d="M10 14 H${NOTE_WIDTH - 12} V${NOTE_HEIGHT - 26} Q${NOTE_WIDTH - 16} ${NOTE_HEIGHT - 12} ${NOTE_WIDTH - 40} ${NOTE_HEIGHT - 10} H10 Z" ` +
    `fill="${colour}" filter="url(#print)"/>` +
    `<rect x="${NOTE_WIDTH / 2 - 38}" y="4" width="76" height="22" fill="#ffffff" fill-opacity="0.55" transform="rotate(-3 ${NOTE_WIDTH / 2} 15)"/>`
  );
}

// The note lines, wrapped to the note's width, with where each one goes, and whether they
// end above the note's bottom edge (y 205) with a margin.
export const NOTE_TEXT_BOTTOM = 190;
export function noteLayout(name, notes) {
  const lines = [];
  let y = 94;
  for (const note of notes) {
    // Continuation lines are indented by one character and end where the first line does.
    for (const [i, text] of wrap(note, 14, 200, 186).entries()) {
      lines.push({ x: i === 0 ? 24 : 38, y, text });
      y += 19;
    }
    y += 4;
  }
  return { lines, fits: lines.length === 0 || lines.at(-1).y <= NOTE_TEXT_BOTTOM };
}

export function stickyNoteSvg(place) {
  const colour = NOTE_COLOURS[place.id % NOTE_COLOURS.length];
  const tilt = ((place.id * 7) % 5) - 2;
  const parts = [noteBase(colour, tilt)];
  parts.push(
    fittedText(24, 60, place.name, 205, {
      size: 30,
      weight: 'bold',
      fill: '#22303f',
      anchor: 'start',
    }),
  );
  parts.push(
    `<line x1="22" y1="70" x2="${NOTE_WIDTH - 22}" y2="70" stroke="#22303f" ` +
      'stroke-opacity="0.35" stroke-width="1.5"/>',
  );
  for (const { x, y, text } of noteLayout(place.name, place.notes).lines) {
    parts.push(textElement(x, y, text, { size: 14, fill: '#2b2b2b' }));
  }
  parts.push('</g>');
  return svgDocument(NOTE_WIDTH, NOTE_HEIGHT, parts.join(''), PRINT_SHADOW);
}

// Shown in place of the note while the question has not been answered right.
export function questionMarkNoteSvg() {
  const parts = [noteBase('#fff3a3', -1)];
  parts.push(
    textElement(NOTE_WIDTH / 2, 130, '？', {
      size: 90,
      weight: 'bold',
      fill: '#d9b740',
      anchor: 'middle',
    }),
  );
  parts.push(
    textElement(NOTE_WIDTH / 2, 172, '正解するとメモが読めます', {
      size: 14,
      fill: '#6b5d2a',
      anchor: 'middle',
    }),
  );
  parts.push('</g>');
  return svgDocument(NOTE_WIDTH, NOTE_HEIGHT, parts.join(''), PRINT_SHADOW);
}

// The map card of the detail view, drawn at (315, 37): a paper card whose window shows the
// author's map whole (map: { png, width, height } from author-pictures.mjs), or a card that
// says there is none; the place's name under it.
export const MAP_WIDTH = 280;
export const MAP_HEIGHT = 300;
export const MAP_WINDOW = { x: 12, y: 12, width: 256, height: 252 };

const MAP_SHADOW =
  '<filter id="cardShadow" x="-10%" y="-10%" width="120%" height="120%">' +
  '<feDropShadow dx="2" dy="3" stdDeviation="2" flood-color="#000" flood-opacity="0.35"/></filter>';

export function mapCardSvg(place, map) {
  const { x, y, width, height } = MAP_WINDOW;
  const parts = [
    `<rect x="3" y="3" width="${MAP_WIDTH - 8}" height="${MAP_HEIGHT - 8}" rx="10" ` +
      'fill="#fbf7ec" stroke="#8c7b5a" stroke-width="2" filter="url(#cardShadow)"/>',
  ];
  if (map) {
    const left = x + Math.floor((width - map.width) / 2);
    const top = y + Math.floor((height - map.height) / 2);
    parts.push(
      `<image x="${left}" y="${top}" width="${map.width}" height="${map.height}" ` +
        `clip-path="url(#window)" xlink:href="data:image/png;base64,${map.png.toString('base64')}"/>`,
    );
  } else {
    const cx = x + width / 2;
    parts.push(
      `<rect x="${x + 4}" y="${y + 4}" width="${width - 8}" height="${height - 8}" rx="6" ` +
        'fill="#efe9d8" stroke="#bdb29a" stroke-width="2" stroke-dasharray="7 5"/>',
      // A folded map: three panels, the middle one darker.
      `<g transform="translate(${cx - 36} ${y + 78})" stroke="#a89a7c" stroke-width="2" ` +
        'stroke-linejoin="round"><path d="M0 8 L24 0 L24 56 L0 64 Z" fill="#e2d9c2"/>' +
        '<path d="M24 0 L48 8 L48 64 L24 56 Z" fill="#d3c8ab"/>' +
        '<path d="M48 8 L72 0 L72 56 L48 64 Z" fill="#e2d9c2"/></g>',
      textElement(cx, y + 184, '地図はありません', {
        size: 16,
        weight: 'bold',
        fill: '#9a8d70',
        anchor: 'middle',
      }),
    );
  }
  parts.push(
    fittedText(MAP_WIDTH / 2, MAP_HEIGHT - 16, place.name, MAP_WIDTH - 40, {
      size: 15,
      weight: 'bold',
      fill: '#5a4a2f',
    }),
  );
  const defs =
    MAP_SHADOW +
    `<clipPath id="window"><rect x="${x}" y="${y}" width="${width}" height="${height}" rx="4"/></clipPath>`;
  return svgDocument(MAP_WIDTH, MAP_HEIGHT, parts.join(''), defs);
}
