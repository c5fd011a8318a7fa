// A small quiz source folder made at test time: 80 tiny photographs of known colours, a few
// maps and choice pictures, notes, a quiz.toml with a title, credits and a music folder of
// two short loops, and the sheet in UTF-8 or in Shift-JIS (as Japanese Excel saves it).
import { execFileSync } from 'node:child_process';
import { mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import sharp from 'sharp';
import { wavBytes } from '../lib/sound.mjs';
import { shiftJisBytes } from '../lib/shift-jis.mjs';

const LEVELS = [16, 80, 144, 208, 248];

// The colour of place n (1-80): a point of a 5x5x5 grid, so that any two differ clearly.
export function placeColour(n) {
  const i = n - 1;
  return { r: LEVELS[i % 5], g: LEVELS[Math.floor(i / 5) % 5], b: LEVELS[Math.floor(i / 25) % 5] };
}

export const STAGE_NAMES = ['くだもの', 'やさい', 'はな', 'とり'];
export const WORDS = [
  'りんご',
  'みかん',
  'ぶどう',
  'もも',
  'なし',
  'かき',
  'くり',
  'うめ',
  'びわ',
  'いちご',
];

// The name of place n: a word and a number, with a half-width part, so the widths mix.
export const placeName = (n) => `${WORDS[n % WORDS.length]}${n}号ｶﾅ`;

export const SHEET_HEADER = 'name,stage,photo,note1,note2,map,choice';

// The sheet's lines (without the header): quoted fields where a spreadsheet would quote them.
export function sheetLines() {
  const lines = [];
  for (let n = 1; n <= 80; n += 1) {
    const stage = Math.ceil(n / 20);
    const note2 = n % 7 === 0 ? '"となり：1番, 2番"' : '';
    const map = n % 10 === 1 ? `maps/map${n}.png` : '';
    const choice = n % 20 === 5 ? `choices/choice${n}.webp` : '';
    lines.push(
      [
        placeName(n),
        stage,
        `photos/p${n}.jpg`,
        `${STAGE_NAMES[stage - 1]}の${n}`,
        note2,
        map,
        choice,
      ].join(','),
    );
  }
  return lines;
}

export function sheetText(lines = sheetLines()) {
  return [SHEET_HEADER, ...lines].join('\r\n') + '\r\n';
}

// The sheet with row n (1-80, on line n + 1) changed by edit(fields) -> fields; fields are
// the header's columns. The quoted comma in note2 of every seventh row splits it in two, so
// set(column, value) on those rows reaches only the columns up to note1.
export function editRows(edits) {
  return sheetLines().map((line, i) => {
    const edit = edits[i + 1];
    return edit ? edit(line.split(',')).join(',') : line;
  });
}
export const set = (column, value) => (fields) => {
  const copy = [...fields];
  copy[SHEET_HEADER.split(',').indexOf(column)] = value;
  return copy;
};

export const SETTINGS = [
  'title = "くだものとやさいのクイズ"',
  'subtitle = "テストの庭"',
  'stages = ["くだもの", "やさい", "はな", "とり"]',
  'credits = ["# 写真", "テストのために作った色の写真です。", "", "# 作った人", "テスト係"]',
  'ending = "ぜんぶ クリア！"',
  'music = "music"',
].join('\n');

function loop(frequency) {
  const rate = 44100;
  const buffer = new Float32Array(rate / 2);
  for (let i = 0; i < buffer.length; i += 1) {
    buffer[i] = 0.2 * Math.sin((2 * Math.PI * frequency * i) / rate);
  }
  return wavBytes(buffer);
}

// Writes the whole folder; encoding 'utf8' (with a byte order mark) or 'sjis'.
export async function makeSourceFolder(folder, { encoding = 'utf8', lines } = {}) {
  for (const sub of ['photos', 'maps', 'choices', 'music']) {
    mkdirSync(join(folder, sub), { recursive: true });
  }
  const text = sheetText(lines);
  const bytes =
    encoding === 'sjis'
      ? shiftJisBytes(text)
      : Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from(text, 'utf8')]);
  writeFileSync(join(folder, 'quiz.csv'), bytes);
  writeFileSync(join(folder, 'quiz.toml'), SETTINGS);
  const solid = (n, width, height) =>
    sharp({ create: { width, height, channels: 3, background: placeColour(n) } });
  await Promise.all(
    Array.from({ length: 80 }, async (_, i) => {
      const n = i + 1;
      await solid(n, 40, 30)
        .jpeg({ quality: 95 })
        .toFile(join(folder, 'photos', `p${n}.jpg`));
      if (n % 10 === 1)
        await solid(81 - n, 30, 40)
          .png()
          .toFile(join(folder, 'maps', `map${n}.png`));
      if (n % 20 === 5)
        await solid(81 - n, 32, 24)
          .webp()
          .toFile(join(folder, 'choices', `choice${n}.webp`));
    }),
  );
  for (const [name, frequency] of [
    ['title.ogg', 440],
    ['quiz.ogg', 660],
  ]) {
    const wav = join(folder, 'music', `${name}.wav`);
    writeFileSync(wav, loop(frequency));
    execFileSync('oggenc', ['--quiet', '--serial', '7', '-o', join(folder, 'music', name), wav]);
    rmSync(wav);
  }
}
