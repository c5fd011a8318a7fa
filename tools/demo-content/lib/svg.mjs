// SVG to PNG with resvg and the Noto CJK fonts (Japanese text on every picture).
import { existsSync } from 'node:fs';
import { Resvg } from '@resvg/resvg-js';

const REGULAR = '/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc';
const BOLD = '/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc';
const FONT_FILES = [REGULAR, BOLD];

export const FONT = "'Noto Sans CJK JP'";

for (const file of FONT_FILES) {
  if (!existsSync(file)) {
    throw new Error(`${file} is missing: install the Debian package fonts-noto-cjk (scripts/install-deps)`);
  }
}

// System fonts stay unloaded so that every machine draws with the same files. resvg reads
// the font files anew for every picture, and they are large: only those the text needs.
function render(svg) {
  const fontFiles = [];
  if (svg.includes('<text')) {
    if (/<text(?![^>]*font-weight="bold")/.test(svg)) fontFiles.push(REGULAR);
    if (/<text[^>]*font-weight="bold"/.test(svg)) fontFiles.push(BOLD);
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
  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ` +
    `width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">` +
    `<defs>${defs}</defs>${body}</svg>`;
}

export function escapeXml(text) {
  return String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

// A HSL colour as #rrggbb.
export function hsl(h, s, l) {
  const a = s * Math.min(l, 1 - l);
  const f = (n) => {
    const k = (n + h / 30) % 12;
    const c = l - a * Math.max(-1, Math.min(k - 3, 9 - k, 1));
    return Math.round(255 * c).toString(16).padStart(2, '0');
  };
  return `#${f(0)}${f(8)}${f(4)}`;
}
