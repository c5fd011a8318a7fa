// The small copies of the fonts draw exactly what the full fonts draw, and cover the text of
// the pictures and of the quiz, so that none of them falls back to the slow full fonts.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { mapCardSvg, photoFrameSvg, slotFrameSvg, stickyNoteSvg } from '../lib/album-pictures.mjs';
import { fixedPictures } from '../lib/fixed-pictures.mjs';
import { makeSubsetFonts } from '../lib/fonts.mjs';
import { renderPng, svgDocument, useSubsetFonts } from '../lib/svg.mjs';
import { textElement } from '../lib/text.mjs';
import { TABLES } from './game-tables-here.mjs';

// A small quiz whose texts the subset is made for.
const PLACES = [
  { id: 1, name: '紫陽花', notes: ['梅雨のころに咲く', '色：青・紫・桃'] },
  { id: 41, name: 'ｱｻｶﾞｵ（朝顔）', notes: ['夏の朝に開く'] },
];
const QUIZ = {
  title: '学校の庭の花',
  subtitle: '春夏秋冬',
  credits: ['# 写真', '園芸部のみんな'],
  stageNames: ['春', '夏', '秋', '冬'],
  ending: '全問クリア！',
  places: PLACES,
  music: null,
  background: null,
  stagePictures: [],
};
const QUIZ_TEXTS = [
  QUIZ.title,
  QUIZ.subtitle,
  QUIZ.ending,
  ...QUIZ.credits,
  ...QUIZ.stageNames,
  ...PLACES.flatMap((p) => [p.name, ...p.notes]),
];
const fixed = (name) => fixedPictures(QUIZ, TABLES)[`DATA/CG/${name}`]();

let folder;
let subset;

before(() => {
  folder = mkdtempSync(join(tmpdir(), 'vorn-fonts-test-'));
  subset = makeSubsetFonts(folder, QUIZ_TEXTS);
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
const rareText = () =>
  svgDocument(
    200,
    40,
    textElement(10, 30, '鬱蒼とした森', { size: 20 }) +
      textElement(100, 30, '薔薇', { size: 20, weight: 'bold' }),
  );

const PICTURES = [
  ['sticky note of 紫陽花', () => stickyNoteSvg(PLACES[0])],
  ['slot frame of ｱｻｶﾞｵ', () => slotFrameSvg(PLACES[1])],
  ['photo frame of 紫陽花', () => photoFrameSvg(PLACES[0])],
  ['map card without a map', () => mapCardSvg(PLACES[0], null)],
  ['credit page 1', () => fixed('credit_scene1.png')],
  ['credit page 2', () => fixed('credit_scene2.png')],
  ['title logo', () => fixed('title_logo.png')],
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
    ...Object.values(fixedPictures(QUIZ, TABLES)).map((make) => make()),
    ...PLACES.flatMap((place) => [
      stickyNoteSvg(place),
      slotFrameSvg(place),
      photoFrameSvg(place),
      mapCardSvg(place, null),
    ]),
  ];
  for (const svg of svgs) {
    for (const [, text] of svg.matchAll(/<text[^>]*>([^<]*)<\/text>/g)) {
      for (const ch of text) assert.ok(characters.has(ch), `${ch} of ${text}`);
    }
  }
  assert.ok(!characters.has('鬱'));
});
