// Text layout for the pictures: widths as the pictures' fonts shape the text, and line
// breaks by width for Japanese text.
import { readFileSync } from 'node:fs';
import { Blob, Buffer, Face, Font, shape } from 'harfbuzzjs';
import { checkFullFonts, FULL_FONTS, JAPANESE_FACE } from './fonts.mjs';
import { escapeXml, FONT } from './svg.mjs';

// HarfBuzz shapes the text as resvg does (resvg's shaper is a port of it, with the same
// default features such as kerning), so a width here is the width drawn. Each weight's font
// is loaded on its first use, and each text is shaped once.
const fonts = new Map();
const widths = new Map();

function fontOf(weight) {
  if (!fonts.has(weight)) {
    checkFullFonts();
    const file = weight === 'bold' ? FULL_FONTS.bold : FULL_FONTS.regular;
    const face = new Face(new Blob(readFileSync(file)), JAPANESE_FACE);
    fonts.set(weight, { font: new Font(face), upem: face.upem });
  }
  return fonts.get(weight);
}

// Width of text in ems.
function emWidth(text, weight) {
  const key = `${weight}\n${text}`;
  let width = widths.get(key);
  if (width === undefined) {
    const { font, upem } = fontOf(weight);
    const buffer = new Buffer();
    buffer.addText(text);
    buffer.guessSegmentProperties();
    shape(font, buffer);
    width = buffer.getGlyphPositions().reduce((sum, p) => sum + p.xAdvance, 0) / upem;
    widths.set(key, width);
  }
  return width;
}

// Width in pixels of text drawn at size in the weight ('normal' or 'bold').
export function textWidth(text, size, weight = 'normal') {
  return text === '' ? 0 : emWidth(text, weight === 'bold' ? 'bold' : 'normal') * size;
}

// Breaks text into lines no wider than maxWidth (the lines after the first no wider than
// nextWidth, for an indented continuation), preferring breaks after "・" and "、".
export function wrap(text, size, maxWidth, nextWidth = maxWidth, weight = 'normal') {
  const lines = [];
  let line = '';
  let lastBreak = -1;
  for (const ch of text) {
    line += ch;
    if (ch === '・' || ch === '、' || ch === ' ') lastBreak = line.length;
    if (textWidth(line, size, weight) > (lines.length === 0 ? maxWidth : nextWidth)) {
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

// The largest size from size down to minSize at which text in the weight is no wider than
// maxWidth (minSize when none is).
export function fittedSize(text, size, minSize, maxWidth, weight = 'normal') {
  let fitted = size;
  while (fitted > minSize && textWidth(text, fitted, weight) > maxWidth) fitted -= 1;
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
  const fitted = fittedSize(text, size, minSize, maxWidth, style.weight);
  const width = textWidth(text, fitted, style.weight);
  if (width <= maxWidth) return textElement(x, y, text, { ...style, size: fitted, anchor });
  const squeeze = (maxWidth / width).toFixed(3);
  return (
    `<g transform="translate(${x} ${y}) scale(${squeeze} 1)">` +
    textElement(0, 0, text, { ...style, size: fitted, anchor }) +
    '</g>'
  );
}
