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

export function textElement(
  x,
  y,
  text,
  { size = 16, weight = 'normal', fill = '#000', anchor = 'start', extra = '' } = {},
) {
  return (
    `<text x="${x}" y="${y}" font-family="${FONT}" font-size="${size}" font-weight="${weight}" ` +
    `fill="${fill}" text-anchor="${anchor}" ${extra}>${escapeXml(text)}</text>`
  );
}

// The largest size from size down to minSize at which text is no wider than maxWidth
// (minSize when none is).
export function fittedSize(text, size, minSize, maxWidth) {
  let fitted = size;
  while (fitted > minSize && textWidth(text, fitted) > maxWidth) fitted -= 1;
  return fitted;
}

// Text no wider than maxWidth: drawn smaller down to minSize, and below that squeezed
// sideways, so that a long name never runs off its picture. Centred on x unless the anchor
// says otherwise.
export function fittedText(
  x,
  y,
  text,
  maxWidth,
  { size, minSize = 10, anchor = 'middle', ...style },
) {
  const fitted = fittedSize(text, size, minSize, maxWidth);
  const width = textWidth(text, fitted);
  if (width <= maxWidth) return textElement(x, y, text, { ...style, size: fitted, anchor });
  const squeeze = (maxWidth / width).toFixed(3);
  return (
    `<g transform="translate(${x} ${y}) scale(${squeeze} 1)">` +
    textElement(0, 0, text, { ...style, size: fitted, anchor }) +
    '</g>'
  );
}
