// SVG to PNG with resvg and the Noto CJK fonts (Japanese text on every picture).
import { Resvg } from '@resvg/resvg-js';
import { checkFullFonts, FULL_FONTS } from './fonts.mjs';

export const FONT = "'Noto Sans CJK JP'";

let subset = null;
let fullFontsFound = false;

// The full fonts, checked on their first use: importing this module needs no fonts.
function fullFonts() {
  if (!fullFontsFound) {
    checkFullFonts();
    fullFontsFound = true;
  }
  return FULL_FONTS;
}

// Draw with the small copies of the fonts that makeSubsetFonts (fonts.mjs) wrote; null goes
// back to the full fonts.
export function useSubsetFonts(fonts) {
  subset = fonts && {
    regular: fonts.regular,
    bold: fonts.bold,
    characters: new Set(fonts.characters),
  };
}

function textsOf(svg) {
  return [...svg.matchAll(/<text[^>]*>([^<]*)<\/text>/g)].map((m) => m[1]);
}

function fontsFor(svg) {
  if (!subset) return fullFonts();
  const covered = textsOf(svg).every((text) => [...text].every((ch) => subset.characters.has(ch)));
  return covered ? subset : fullFonts();
}

// System fonts stay unloaded so that every machine draws with the same files; a picture
// loads only the weights its text needs.
function render(svg) {
  const fontFiles = [];
  if (svg.includes('<text')) {
    const fonts = fontsFor(svg);
    if (/<text(?![^>]*font-weight="bold")/.test(svg)) fontFiles.push(fonts.regular);
    if (/<text[^>]*font-weight="bold"/.test(svg)) fontFiles.push(fonts.bold);
  }
  const resvg = new Resvg(svg, {
    font: { fontFiles, loadSystemFonts: false, defaultFontFamily: 'Noto Sans CJK JP' },
    shapeRendering: 2,
    textRendering: 1,
  });
  return resvg.render();
}

export function renderPng(svg) {
  return render(svg).asPng();
}

// Raw RGBA pixels, for pictures that are saved as JPEG.
export function renderPixels(svg) {
  const image = render(svg);
  return { width: image.width, height: image.height, data: image.pixels };
}

export function svgDocument(width, height, body, defs = '') {
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ` +
    `width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">` +
    `<defs>${defs}</defs>${body}</svg>`
  );
}

// Text as XML writes it, in a text node or in an attribute value between either quote: a text
// node needs & and < escaped (and > after "]]"), an attribute its quote as well.
const XML_ESCAPES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&apos;' };
export function escapeXml(text) {
  return String(text).replace(/[&<>"']/g, (ch) => XML_ESCAPES[ch]);
}

// A HSL colour as #rrggbb.
export function hsl(h, s, l) {
  const a = s * Math.min(l, 1 - l);
  const f = (n) => {
    const k = (n + h / 30) % 12;
    const c = l - a * Math.max(-1, Math.min(k - 3, 9 - k, 1));
    return Math.round(255 * c)
      .toString(16)
      .padStart(2, '0');
  };
  return `#${f(0)}${f(8)}${f(4)}`;
}
