// The small copies of the fonts draw exactly what the full fonts draw, and cover the text of
// the pictures, so that none of them falls back to the slow full fonts.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { photoFrameSvg, slotFrameSvg, stickyNoteSvg } from '../lib/album-pictures.mjs';
import { fixedPictures } from '../lib/fixed-pictures.mjs';
import { makeSubsetFonts } from '../lib/fonts.mjs';
import { mapSvg } from '../lib/map.mjs';
import { PLACES, placeById } from '../lib/places.mjs';
import { renderPng, svgDocument, useSubsetFonts } from '../lib/svg.mjs';
import { textElement } from '../lib/text.mjs';

let folder;
let subset;

before(() => {
  folder = mkdtempSync(join(tmpdir(), 'vorn-fonts-test-'));
  subset = makeSubsetFonts(folder);
});

after(() => {
  useSubsetFonts(null);
  rmSync(folder, { recursive: true, force: true });
});

function renderWith(fonts, svg) {
  useSubsetFonts(fonts);
  return renderPng(svg);
}

// A text with a character no table holds: drawn with the full fonts all the same.
const rareText = () => svgDocument(200, 40, textElement(10, 30, '鬱蒼とした森', { size: 20 }) +
  textElement(100, 30, '薔薇', { size: 20, weight: 'bold' }));

const PICTURES = [
  ['sticky note of 北海道', () => stickyNoteSvg(placeById(1))],
  ['sticky note of スペイン', () => stickyNoteSvg(placeById(50))],
  ['slot frame of アメリカ合衆国', () => slotFrameSvg(placeById(41))],
  ['photo frame of 鹿児島県', () => photoFrameSvg(placeById(40))],
  ['credit page 2', () => fixedPictures()['credit_scene2.png']()],
  ['title logo', () => fixedPictures()['title_logo.png']()],
  ['locator map of 沖縄県', () => mapSvg(placeById(20))],
  ['text outside the tables', rareText],
];

test('a picture drawn with the subset is byte for byte the one drawn with the full fonts', async (t) => {
  for (const [name, make] of PICTURES) {
    await t.test(name, () => {
      const svg = make();
      assert.ok(svg.includes('<text'), 'the picture has text to draw');
      assert.ok(renderWith(subset, svg).equals(renderWith(null, svg)));
    });
  }
});

test('the subset holds every character the pictures write', () => {
  const characters = new Set(subset.characters);
  const svgs = [
    ...Object.values(fixedPictures()).map((make) => make()),
    ...PLACES.flatMap((place) => [stickyNoteSvg(place), slotFrameSvg(place), photoFrameSvg(place)]),
  ];
  for (const svg of svgs) {
    for (const [, text] of svg.matchAll(/<text[^>]*>([^<]*)<\/text>/g)) {
      for (const ch of text) assert.ok(characters.has(ch), `${ch} of ${text}`);
    }
  }
  assert.ok(!characters.has('鬱'));
});
