// The drawn pictures against the screens that show them: frames sized and windowed as the
// album's slots, letter badges inside their choice boxes, credit pages that hold their lines,
// and texts that never run off their pictures.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { FRAME_HEIGHT, FRAME_PHOTO, FRAME_WIDTH } from '../lib/album-pictures.mjs';
import {
  authorCreditLines,
  CREDIT_TEXT_WIDTH,
  creditLines,
  creditLinesFit,
  creditPages,
  fixedPictures,
} from '../lib/fixed-pictures.mjs';
import { fittedText, textWidth } from '../lib/text.mjs';
import { TABLES } from './game-tables-here.mjs';

const QUIZ = {
  title: 'とても長いクイズの題名がここに入ります',
  subtitle: '',
  credits: [],
  stageNames: ['春の野草と木の花', '夏の野草と木の花', '秋の野草と木の実', '冬の野鳥と冬芽'],
  ending: '',
  places: [],
  music: '/somewhere',
  background: null,
  stagePictures: [],
};

test("a slot frame is the size of the slot's click area, its window where the photo goes", () => {
  const { slotArea, slots } = TABLES.album;
  assert.deepEqual([FRAME_WIDTH, FRAME_HEIGHT], [slotArea.width, slotArea.height]);
  for (const slot of slots) {
    assert.deepEqual(FRAME_PHOTO, {
      x: slot.photo.x1 - slot.frame.x,
      y: slot.photo.y1 - slot.frame.y,
      width: slot.photo.x2 - slot.photo.x1,
      height: slot.photo.y2 - slot.photo.y1,
    });
  }
});

test('every letter badge fits inside the top-left corner of its choice box', () => {
  const pictures = fixedPictures(QUIZ, TABLES);
  for (const stage of TABLES.stages) {
    stage.letterPictures.forEach((path, k) => {
      const svg = pictures[path]();
      const [width, height] = /width="(\d+)" height="(\d+)"/.exec(svg).slice(1).map(Number);
      const box = stage.boxes[k];
      assert.ok(width <= box.width / 3 && height <= box.height / 3, `${path}: ${width}x${height}`);
    });
  }
});

test("the tool's own credit pages hold their lines, with four stage names", () => {
  for (const [name, page] of Object.entries(creditPages(QUIZ, TABLES))) {
    if (name === 'credit_scene2.png') continue; // the author's page, checked from quiz.toml
    assert.ok(creditLinesFit(page.lines), name);
    for (const line of creditLines(page.lines)) {
      assert.ok(textWidth(line.text, line.size) <= CREDIT_TEXT_WIDTH, `${name}: ${line.text}`);
    }
  }
});

test("the author's credits: headings, gaps, long lines wrapped, and whether they fit", () => {
  const long = 'あ'.repeat(50);
  assert.deepEqual(authorCreditLines(['# 写真', 'みんな', '', long]), [
    ['head', '写真'],
    ['text', 'みんな'],
    ['gap'],
    ['text', 'あ'.repeat(37)],
    ['text', 'あ'.repeat(13)],
  ]);
  assert.ok(creditLinesFit(authorCreditLines(Array(12).fill('一行'))));
  assert.ok(!creditLinesFit(authorCreditLines(Array(14).fill('一行'))));
});

test('a text too wide for its place is drawn smaller, then squeezed, never wider', () => {
  const cases = [
    { text: 'みじかい', max: 200, size: 20, drawn: 'font-size="20"', squeezed: false },
    { text: 'ちょっとながいなまえ', max: 150, size: 20, drawn: 'font-size="15"', squeezed: false },
    {
      text: 'とてもとてもとてもながいなまえです',
      max: 100,
      size: 20,
      drawn: 'font-size="10"',
      squeezed: true,
    },
  ];
  for (const { text, max, size, drawn, squeezed } of cases) {
    const svg = fittedText(50, 20, text, max, { size });
    assert.ok(svg.includes(drawn), `${text}: ${svg}`);
    const scale = /scale\(([\d.]+) 1\)/.exec(svg);
    assert.equal(Boolean(scale), squeezed, text);
    if (scale) assert.ok(Math.abs(textWidth(text, 10) * Number(scale[1]) - max) < 1);
  }
});
