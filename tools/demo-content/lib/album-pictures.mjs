// The album's pictures of one place: the slot frame (a print with the name written under it),
// the photo frame of the detail view and the sticky note with the facts.
import { capitalLabel, regionLabel } from './places.mjs';
import { placeColour } from './photo.mjs';
import { hsl, svgDocument } from './svg.mjs';
import { textElement, textWidth, wrap } from './text.mjs';

// The photograph is stretched into 226x169 at (10, 10) of a 255x218 frame; the print itself
// is 246x208 and the last 9 pixels right and below hold its shadow.
export const FRAME_WIDTH = 255;
export const FRAME_HEIGHT = 218;
export const NOTE_WIDTH = 245;
export const NOTE_HEIGHT = 215;

const PRINT_SHADOW = '<filter id="print" x="-5%" y="-5%" width="115%" height="115%">' +
  '<feDropShadow dx="4" dy="5" stdDeviation="2.5" flood-color="#000" flood-opacity="0.4"/></filter>';

function fitSize(text, size, maxWidth) {
  while (size > 10 && textWidth(text, size) > maxWidth) size -= 1;
  return size;
}

function printFrame(caption, captionColour, window) {
  const size = fitSize(caption, 17, 220);
  const body =
    '<rect x="1" y="1" width="244" height="206" rx="2" fill="#fdfcf7" stroke="#d8d3c4" filter="url(#print)"/>' +
    window +
    textElement(123, 201, caption, { size, weight: 'bold', fill: captionColour, anchor: 'middle' });
  return svgDocument(FRAME_WIDTH, FRAME_HEIGHT, body, PRINT_SHADOW);
}

export function slotFrameSvg(place) {
  const window = '<rect x="9" y="9" width="228" height="171" fill="#2b2b2b"/>';
  return printFrame(`No.${place.id}  ${place.name}`, '#1d3f8f', window);
}

// The frame of a slot whose photograph has not been found yet.
export function emptySlotFrameSvg() {
  const window = '<rect x="9" y="9" width="228" height="171" fill="#e9e6dc" stroke="#bdb6a3" stroke-dasharray="6 4"/>' +
    textElement(123, 112, '？', { size: 64, weight: 'bold', fill: '#c9c2ad', anchor: 'middle' });
  return printFrame('まだ見つけていない写真', '#9a927d', window);
}

// The detail view's frame: a wooden mount with a brass plate.
export function photoFrameSvg(place) {
  const { hue } = placeColour(place.id);
  const wood = '<linearGradient id="wood" x1="0" y1="0" x2="1" y2="1">' +
    '<stop offset="0" stop-color="#8a5a32"/><stop offset="0.5" stop-color="#a8743f"/><stop offset="1" stop-color="#6e4424"/></linearGradient>' +
    '<linearGradient id="brass" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f3dc8c"/><stop offset="1" stop-color="#b8913a"/></linearGradient>';
  const caption = `No.${place.id}  ${place.name}`;
  const size = fitSize(caption, 15, 170);
  const body =
    '<rect x="1" y="1" width="244" height="206" rx="4" fill="url(#wood)" filter="url(#print)"/>' +
    '<rect x="6" y="6" width="234" height="196" rx="2" fill="none" stroke="#f0d9a8" stroke-opacity="0.5"/>' +
    `<rect x="8" y="8" width="230" height="173" fill="${hsl(hue, 0.25, 0.9)}"/>` +
    '<rect x="38" y="184" width="170" height="21" rx="3" fill="url(#brass)" stroke="#7d5f1e"/>' +
    textElement(123, 200, caption, { size, weight: 'bold', fill: '#3d2c0c', anchor: 'middle' });
  return svgDocument(FRAME_WIDTH, FRAME_HEIGHT, body, PRINT_SHADOW + wood);
}

const NOTE_COLOURS = ['#fff3a3', '#ffd6e0', '#d4f5c9', '#cfe8ff', '#ffe2b8'];

function noteBase(colour, tilt) {
  return `<g transform="rotate(${tilt} ${NOTE_WIDTH / 2} ${NOTE_HEIGHT / 2})">` +
    `<path d="M10 14 H${NOTE_WIDTH - 12} V${NOTE_HEIGHT - 26} Q${NOTE_WIDTH - 16} ${NOTE_HEIGHT - 12} ${NOTE_WIDTH - 40} ${NOTE_HEIGHT - 10} H10 Z" ` +
    `fill="${colour}" filter="url(#print)"/>` +
    `<rect x="${NOTE_WIDTH / 2 - 38}" y="4" width="76" height="22" fill="#ffffff" fill-opacity="0.55" transform="rotate(-3 ${NOTE_WIDTH / 2} 15)"/>`;
}

// The note's fact lines, wrapped to its width, with where each one goes.
// The lowest baseline that leaves the text a margin above the note's bottom edge (y 205).
export const NOTE_TEXT_BOTTOM = 190;
export function noteFactLines(place) {
  const facts = [
    `${regionLabel(place)}：${place.region}`,
    `${capitalLabel(place)}：${place.capital}`,
    `となり：${place.neighbours}`,
  ];
  const lines = [];
  let y = 94;
  for (const fact of facts) {
    // Continuation lines are indented by one character and end where the first line does.
    for (const [i, text] of wrap(fact, 14, 200, 186).entries()) {
      lines.push({ x: i === 0 ? 24 : 38, y, text });
      y += 19;
    }
    y += 4;
  }
  return lines;
}

export function stickyNoteSvg(place) {
  const colour = NOTE_COLOURS[place.id % NOTE_COLOURS.length];
  const tilt = ((place.id * 7) % 5) - 2;
  const nameSize = fitSize(place.name, 30, 205);
  const parts = [noteBase(colour, tilt)];
  parts.push(textElement(24, 60, place.name, { size: nameSize, weight: 'bold', fill: '#22303f' }));
  parts.push(`<line x1="22" y1="70" x2="${NOTE_WIDTH - 22}" y2="70" stroke="#22303f" stroke-opacity="0.35" stroke-width="1.5"/>`);
  for (const { x, y, text } of noteFactLines(place)) parts.push(textElement(x, y, text, { size: 14, fill: '#2b2b2b' }));
  parts.push('</g>');
  return svgDocument(NOTE_WIDTH, NOTE_HEIGHT, parts.join(''), PRINT_SHADOW);
}

// Shown in place of the note while the question has not been answered right.
export function questionMarkNoteSvg() {
  const parts = [noteBase('#fff3a3', -1)];
  parts.push(textElement(NOTE_WIDTH / 2, 130, '？', { size: 90, weight: 'bold', fill: '#d9b740', anchor: 'middle' }));
  parts.push(textElement(NOTE_WIDTH / 2, 172, '正解するとメモが読めます', { size: 14, fill: '#6b5d2a', anchor: 'middle' }));
  parts.push('</g>');
  return svgDocument(NOTE_WIDTH, NOTE_HEIGHT, parts.join(''), PRINT_SHADOW);
}
