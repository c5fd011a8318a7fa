// Text as the game holds it: which characters Shift-JIS has (as the game's iconv CP932 reads
// them back), how wide the game draws them, and which sheets are UTF-8 or Shift-JIS.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { Blob, Buffer as ShapeBuffer, Face, Font, shape } from 'harfbuzzjs';
import {
  charactersWithoutShiftJis,
  gameTextWidth,
  sheetEncoding,
  sheetText,
  shiftJisBytes,
} from '../lib/shift-jis.mjs';

const fromCp932 = (bytes) =>
  execFileSync('iconv', ['-f', 'CP932', '-t', 'UTF-8'], { input: bytes }).toString('utf8');

test('characters with a Shift-JIS form come back from CP932 as they went in', () => {
  // Kanji, kana of both widths, CP932's own NEC and IBM characters, full-width signs.
  const text = '北海道ひらがなカタカナｶﾀｶﾅ①②Ⅸ髙﨑～－￥、。「」ABC 123';
  assert.deepEqual(charactersWithoutShiftJis(text), []);
  assert.equal(fromCp932(shiftJisBytes(text)), text);
});

test('characters without a Shift-JIS form are named, each once', () => {
  const cases = [
    ['😀 and 😀', ['😀']],
    ['¥100', ['¥']],
    ['한국어', ['한', '국', '어']],
    ['Ünïcode', ['Ü', 'ï']],
    ['普通の文', []],
  ];
  for (const [text, missing] of cases) {
    assert.deepEqual(charactersWithoutShiftJis(text), missing, text);
  }
  assert.throws(() => shiftJisBytes('😀'));
});

test('the game draws a single-byte character half as wide as a double-byte one', () => {
  const cases = [
    ['A', 28, 14],
    ['あ', 28, 28],
    ['ｱ', 28, 14],
    ['Aあｱ1', 16, 40],
    ['', 28, 0],
  ];
  for (const [text, size, width] of cases) assert.equal(gameTextWidth(text, size), width, text);
});

// The font the game draws with (IPAGothic, as its font lookup prefers it) is monospaced, so
// its own advances give the same widths, narrow and wide letters alike.
test('the widths are the advances of the font the game draws with', () => {
  const face = new Face(
    new Blob(readFileSync('/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf')),
  );
  const font = new Font(face);
  const advance = (text) => {
    const buffer = new ShapeBuffer();
    buffer.addText(text);
    buffer.guessSegmentProperties();
    shape(font, buffer);
    return buffer.getGlyphPositions().reduce((sum, p) => sum + p.xAdvance, 0);
  };
  const texts = [
    'iiiiil',
    'WWWMMM',
    'Aa1!~ ',
    '北海道',
    'ｱｻｶﾞｵ',
    '①Ⅸ髙﨑～－、。「」',
    'Tokyo 東京',
  ];
  for (const text of texts) {
    assert.equal(gameTextWidth(text, 28), (advance(text) * 28) / face.upem, text);
  }
});

test('a sheet is UTF-8 with or without its mark, Shift-JIS, or neither', () => {
  const text = 'stage,name\n1,北海道\n';
  const ascii = 'stage,name\n1,a\n';
  const cases = [
    ['UTF-8', Buffer.from(text, 'utf8'), 'UTF8', text],
    ['UTF-8 with a byte order mark', Buffer.from(`\uFEFF${text}`, 'utf8'), 'UTF8', text],
    ['ASCII', Buffer.from(ascii), 'UTF8', ascii],
    ['Shift-JIS', shiftJisBytes(text), 'SJIS', text],
    // ISO-2022-JP starts with an ESC; a sheet with one is still UTF-8 (and its line an error).
    ['UTF-8 with an ESC', Buffer.from(`${text}1,\u001b[1m\n`), 'UTF8', `${text}1,\u001b[1m\n`],
    ['UTF-16', Buffer.from(`\uFEFF${text}`, 'utf16le'), null, null],
  ];
  for (const [what, bytes, encoding, decoded] of cases) {
    assert.equal(sheetEncoding(bytes), encoding, what);
    if (encoding) assert.equal(sheetText(bytes, encoding), decoded, what);
  }
});
