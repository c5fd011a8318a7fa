// Text layout for the pictures: line breaks by width for Japanese text.
import { escapeXml, FONT } from './svg.mjs';

// Width of a character in ems: narrow for ASCII, full for Japanese.
function charWidth(ch) {
  return ch.charCodeAt(0) < 0x100 ? 0.55 : 1;
}

export function textWidth(text, size) {
  let w = 0;
  for (const ch of text) w += charWidth(ch);
  return w * size;
}

// Breaks text into lines no wider than maxWidth (the lines after the first no wider than
// nextWidth, for an indented continuation), preferring breaks after "・" and "、".
export function wrap(text, size, maxWidth, nextWidth = maxWidth) {
  const lines = [];
  let line = '';
  let lastBreak = -1;
  for (const ch of text) {
    line += ch;
    if (ch === '・' || ch === '、' || ch === ' ') lastBreak = line.length;
    if (textWidth(line, size) > (lines.length === 0 ? maxWidth : nextWidth)) {
      const cut = lastBreak > 0 ? lastBreak : line.length - 1;
      lines.push(line.slice(0, cut));
      line = line.slice(cut);
      lastBreak = -1;
    }
  }
  if (line) lines.push(line);
  return lines;
}

export function textElement(x, y, text, { size = 16, weight = 'normal', fill = '#000', anchor = 'start', extra = '' } = {}) {
  return `<text x="${x}" y="${y}" font-family="${FONT}" font-size="${size}" font-weight="${weight}" ` +
    `fill="${fill}" text-anchor="${anchor}" ${extra}>${escapeXml(text)}</text>`;
}
