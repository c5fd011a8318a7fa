// A broken source folder is told in full: every problem of the sheet and of quiz.toml, each
// as "file:line: what is wrong", found without decoding a picture. Each case starts from the
// good 80-place sheet of fixture-source.mjs and changes a few of its rows.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, realpathSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { after, before, test } from 'node:test';
import { readQuizSource } from '../lib/quiz-source.mjs';
import { shiftJisBytes } from '../lib/shift-jis.mjs';
import {
  editRows,
  makeSourceFolder,
  placeName,
  set,
  SETTINGS,
  SHEET_HEADER,
  sheetLines,
  sheetText,
} from './fixture-source.mjs';
import { TABLES } from './game-tables-here.mjs';

let shared;
const folders = [];

before(async () => {
  shared = mkdtempSync(join(tmpdir(), 'vorn-source-test-'));
  await makeSourceFolder(shared);
});

after(() => {
  for (const folder of [shared, ...folders]) rmSync(folder, { recursive: true, force: true });
});

// A folder with copies of the shared pictures (a link to them would lead out of the folder)
// and this sheet (bytes or text) and settings.
function folderWith(sheet, settings = SETTINGS) {
  const folder = mkdtempSync(join(tmpdir(), 'vorn-source-case-'));
  folders.push(folder);
  for (const sub of ['photos', 'maps', 'choices', 'music']) {
    cpSync(join(shared, sub), join(folder, sub), { recursive: true });
  }
  writeFileSync(join(folder, 'quiz.csv'), sheet);
  if (settings !== null) writeFileSync(join(folder, 'quiz.toml'), settings);
  return folder;
}

const WIDE = 'あ'.repeat(23); // 23 x 28 = 644 pixels
// The game's font is monospaced: a narrow letter takes half the size like any other
// single-byte character, 46 x 14 = 644 pixels.
const NARROW_WIDE = 'i'.repeat(46);
const LONG = 'い'.repeat(128); // 256 bytes
const MANY_LINES = 'う'.repeat(100); // 14 + 6 x 13 + 8 characters: 8 lines at 14 pixels

// Two rows with a problem each, to see which line they are told on.
const LINE_END_EDITS = editRows({ 4: set('photo', 'photos/none.jpg'), 69: set('name', '') });
const LINE_END_PROBLEMS = [
  'quiz.csv:5: the photo "photos/none.jpg" does not exist',
  'quiz.csv:70: the name is empty',
];

const CASES = [
  {
    name: 'a photo that does not exist',
    sheet: sheetText(editRows({ 3: set('photo', 'photos/none.jpg') })),
    problems: ['quiz.csv:4: the photo "photos/none.jpg" does not exist'],
  },
  {
    name: 'a map and a choice picture that do not exist',
    sheet: sheetText(editRows({ 8: set('map', 'maps/x.png'), 9: set('choice', 'c/y.png') })),
    problems: [
      'quiz.csv:9: the map "maps/x.png" does not exist',
      'quiz.csv:10: the choice "c/y.png" does not exist',
    ],
  },
  {
    name: 'a row without a photo, and one with an absolute path',
    sheet: sheetText(editRows({ 2: set('photo', ''), 6: set('photo', '/etc/hostname') })),
    problems: [
      'quiz.csv:3: no photo is given',
      'quiz.csv:7: the photo "/etc/hostname" is not relative to the quiz folder',
    ],
  },
  {
    name: 'a stage with 19 places',
    sheet: sheetText(sheetLines().filter((_, i) => i + 1 !== 25)),
    problems: ['quiz.csv:40: stage 2 has 19 places; it needs 20'],
  },
  {
    name: 'a place moved from stage 3 to stage 1',
    sheet: sheetText(editRows({ 45: set('stage', '1') })),
    problems: [
      'quiz.csv:46: stage 1 has 21 places; it needs 20, from this line on',
      'quiz.csv:61: stage 3 has 19 places; it needs 20',
    ],
  },
  {
    name: 'a stage that is not one of the four',
    sheet: sheetText(editRows({ 70: set('stage', '5'), 71: set('stage', 'two') })),
    problems: [
      'quiz.csv:71: the stage "5" is not 1, 2, 3 or 4',
      'quiz.csv:72: the stage "two" is not 1, 2, 3 or 4',
      'quiz.csv:81: stage 4 has 18 places; it needs 20',
    ],
  },
  {
    name: 'a name and a note without a Shift-JIS form',
    sheet: sheetText(editRows({ 10: set('name', 'りんご😀'), 11: set('note1', '¥100') })),
    problems: [
      'quiz.csv:11: the name "りんご😀" has characters with no Shift-JIS form: 😀',
      'quiz.csv:12: the note1 "¥100" has characters with no Shift-JIS form: ¥',
    ],
  },
  {
    name: 'a name wider than the screen, a note longer than 255 bytes',
    sheet: sheetText(editRows({ 11: set('name', WIDE), 12: set('note1', LONG) })),
    problems: [
      `quiz.csv:12: the name "${WIDE}" is 644 pixels wide in the quiz's 28-pixel font; the screen is 640`,
      'quiz.csv:13: the note1 is 256 bytes in Shift-JIS; the game holds at most 255',
    ],
  },
  {
    name: "a name of narrow letters wider than the screen in the game's monospaced font",
    sheet: sheetText(editRows({ 11: set('name', NARROW_WIDE), 12: set('name', 'i'.repeat(45)) })),
    problems: [
      `quiz.csv:12: the name "${NARROW_WIDE}" is 644 pixels wide in the quiz's 28-pixel font; the screen is 640`,
    ],
  },
  {
    name: 'notes that run off the sticky note',
    sheet: sheetText(editRows({ 12: set('note1', MANY_LINES) })),
    problems: [
      'quiz.csv:13: the notes take 8 lines on the sticky note and run off its bottom: shorten them',
    ],
  },
  {
    name: 'the same name twice in a stage, and once more in another stage',
    sheet: sheetText(editRows({ 15: set('name', placeName(14)), 30: set('name', placeName(14)) })),
    problems: [`quiz.csv:16: "${placeName(14)}" is already a place of stage 1 (line 15)`],
  },
  {
    name: 'an empty name, and a name over two lines in quotes',
    sheet: sheetText(editRows({ 20: set('name', ''), 40: set('name', '"二行の\n名前"') })),
    problems: [
      'quiz.csv:21: the name is empty',
      'quiz.csv:41: the name "二行の\n名前" runs over more than one line',
    ],
  },
  {
    name: 'columns missing, unknown or twice',
    sheet: sheetText().replace('name,stage,photo,', 'namae,stage,stage,'),
    problems: [
      'quiz.csv:1: unknown column "namae" (the columns are stage, name, photo, note1, note2, note3, note4, map, choice)',
      'quiz.csv:1: the column "stage" stands twice',
      'quiz.csv:1: no column "name"',
      'quiz.csv:1: no column "photo"',
      ...Array.from({ length: 80 }, (_, i) => `quiz.csv:${i + 2}: the name is empty`),
      ...Array.from({ length: 80 }, (_, i) => `quiz.csv:${i + 2}: no photo is given`),
    ].sort(byLine),
  },
  {
    name: 'a row with more fields than columns',
    sheet: sheetText(editRows({ 33: (fields) => [...fields, 'extra'] })),
    problems: ['quiz.csv:34: 8 fields, but the first row names 7 columns'],
  },
  {
    name: 'a quote that is never closed',
    sheet: sheetText(editRows({ 79: set('note1', '"open') })),
    problems: ['quiz.csv:80: a quoted field is never closed: a " is missing'],
  },
  {
    name: 'quotes inside a field, where a spreadsheet would have doubled them',
    sheet: sheetText(editRows({ 9: set('note1', 'a "b" c') })),
    problems: [
      'quiz.csv:10: a " stands inside a field that is not in quotes: put the field in quotes and write the " as ""',
    ],
  },
  {
    name: 'a quoted field that goes on after its closing quote',
    sheet: sheetText(editRows({ 10: set('note1', '"a" b') })),
    problems: [
      'quiz.csv:11: a quoted field goes on after its closing ": put all of the field in quotes and write a " inside it as ""',
    ],
  },
  // Rows are numbered as a spreadsheet shows them, whatever the line ends.
  {
    name: 'lone CR line ends, as "CSV (Macintosh)" saves them',
    sheet: [SHEET_HEADER, ...LINE_END_EDITS].join('\r') + '\r',
    problems: LINE_END_PROBLEMS,
  },
  {
    name: 'CR, LF and CR LF line ends mixed in one sheet',
    sheet: LINE_END_EDITS.reduce(
      (text, line, i) => `${text}${line}${['\r', '\n', '\r\n'][i % 3]}`,
      `${SHEET_HEADER}\r\n`,
    ),
    problems: LINE_END_PROBLEMS,
  },
  {
    name: 'a blank row counts as a row, a line break inside quotes does not',
    sheet: sheetText(
      editRows({
        30: set('note1', '"二行の\nメモ"'),
        50: set('photo', 'photos/none.jpg'),
      }).toSpliced(10, 0, ''),
    ),
    problems: [
      'quiz.csv:32: the note1 "二行の\nメモ" runs over more than one line',
      'quiz.csv:52: the photo "photos/none.jpg" does not exist',
    ],
  },
  {
    name: 'a sheet in UTF-16, as some programs save "Unicode text"',
    sheet: Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(sheetText(), 'utf16le')]),
    problems: [
      'quiz.csv: is neither UTF-8 nor Shift-JIS text: save it as "CSV UTF-8" or as CSV from a Japanese spreadsheet program',
    ],
  },
  {
    name: 'quiz.toml with an unknown key, a wrong type, a long title and no music folder',
    sheet: sheetText(),
    settings: [
      'titel = "typo"',
      'credits = "not a list"',
      `title = "${'長'.repeat(21)}"`,
      'music = "nowhere"',
      'stages = ["one", "two"]',
    ].join('\n'),
    problems: [
      'quiz.toml: unknown key "titel" (the keys are title, subtitle, credits, stages, ending, music, background, stage_pictures)',
      'quiz.toml: credits must be a list of texts: credits = ["…", "…"]',
      'quiz.toml: the music folder "nowhere" does not exist',
      `quiz.toml: the title "${'長'.repeat(21)}" is too long for the title screen`,
      'quiz.toml: stages names 2 stages; the game has 4',
    ],
  },
  // The title screen's font is proportional: 40 narrow letters fit, 25 wide ones do not.
  {
    name: 'a title of 40 narrow letters',
    sheet: sheetText(),
    settings: `title = "${'i'.repeat(40)}"`,
    problems: [],
  },
  {
    name: 'a title of 25 wide letters',
    sheet: sheetText(),
    settings: `title = "${'W'.repeat(25)}"`,
    problems: [`quiz.toml: the title "${'W'.repeat(25)}" is too long for the title screen`],
  },
  {
    name: 'quiz.toml that is not TOML',
    sheet: sheetText(),
    settings: 'title = "a"\ncredits = [\n',
    problems: [/^quiz\.toml:3: /],
  },
];

function byLine(a, b) {
  const line = (text) => Number(/^quiz\.csv:(\d+):/.exec(text)?.[1] ?? 0);
  return line(a) - line(b);
}

test('each broken source is reported in full, each problem on its own line', async (t) => {
  for (const { name, sheet, settings, problems } of CASES) {
    await t.test(name, () => {
      const result = readQuizSource(folderWith(sheet, settings), TABLES);
      assert.equal(result.problems.length, problems.length, result.problems.join('\n'));
      problems.forEach((expected, i) => {
        if (expected instanceof RegExp) assert.match(result.problems[i], expected);
        else assert.equal(result.problems[i], expected);
      });
    });
  }
});

test('the good sheet has no problem, and its places are numbered by stage in sheet order', () => {
  const { quiz, problems } = readQuizSource(folderWith(sheetText()), TABLES);
  assert.deepEqual(problems, []);
  assert.deepEqual(
    quiz.places.map((p) => p.id),
    Array.from({ length: 80 }, (_, i) => i + 1),
  );
  // Rows of the stages interleaved in the sheet keep their order within each stage.
  const lines = sheetLines();
  const mixed = [...lines.slice(20, 40), ...lines.slice(0, 20), ...lines.slice(40)];
  const reordered = readQuizSource(folderWith(sheetText(mixed)), TABLES).quiz;
  assert.equal(reordered.places.find((p) => p.id === 1).name, placeName(1));
  assert.equal(reordered.places.find((p) => p.id === 21).name, placeName(21));
  assert.equal(reordered.places.find((p) => p.id === 1).line, 22);
});

test('a comma in a name or a note is written as "，", with a warning', () => {
  const sheet = sheetText(editRows({ 4: set('name', '"もも, 白"') }));
  const { quiz, problems, warnings } = readQuizSource(folderWith(sheet), TABLES);
  assert.deepEqual(problems, []);
  assert.equal(quiz.places[3].name, 'もも， 白');
  assert.ok(
    warnings.includes(
      'quiz.csv:5: warning: the comma in the name "もも, 白" is written as "，": the game\'s files cannot hold a comma',
    ),
  );
  // The fixture's notes on every seventh row hold a comma too; its music folder has two of
  // the four loops.
  assert.equal(quiz.places[6].notes[1], 'となり：1番， 2番');
  const [commas, others] = [true, false].map((comma) =>
    warnings.filter((line) => line.includes('the comma') === comma),
  );
  assert.equal(commas.length, 1 + 11);
  assert.deepEqual(others, [
    "quiz.toml: warning: the music folder has no stage.ogg: the tool's own plays",
    "quiz.toml: warning: the music folder has no album.ogg: the tool's own plays",
  ]);
});

test('the same sheet in UTF-8 and in Shift-JIS reads as the same quiz', () => {
  const utf8 = readQuizSource(folderWith(sheetText()), TABLES);
  const sjis = readQuizSource(folderWith(shiftJisBytes(sheetText())), TABLES);
  assert.equal(utf8.quiz.encoding, 'UTF8');
  assert.equal(sjis.quiz.encoding, 'SJIS');
  const strip = ({ quiz }) =>
    quiz.places.map(({ photo, map, choice, ...rest }) => ({
      ...rest,
      files: [photo, map, choice].map((f) => f && f.split('/').slice(-2).join('/')),
    }));
  assert.deepEqual(strip(sjis), strip(utf8));
  assert.deepEqual(sjis.problems, []);
});

test('links and ".." that stay inside the folder lead to the file they name', () => {
  // The folder itself is reached through a link too; ".." goes where the system takes it,
  // from the folder the link leads to.
  const folder = folderWith(sheetText());
  const link = `${folder}-link`;
  folders.push(link);
  symlinkSync(folder, link);
  symlinkSync('p1.jpg', join(folder, 'photos', 'alias.jpg'));
  symlinkSync(join(link, 'photos'), join(folder, 'pictures'));
  const rows = {
    2: set('photo', 'photos/alias.jpg'),
    3: set('photo', 'pictures/p3.jpg'),
    4: set('photo', 'maps/../photos/p5.jpg'),
    5: set('photo', `../${basename(folder)}/photos/p6.jpg`),
  };
  writeFileSync(join(folder, 'quiz.csv'), sheetText(editRows(rows)));
  const { quiz, problems } = readQuizSource(link, TABLES);
  assert.deepEqual(problems, []);
  assert.deepEqual(
    quiz.places.slice(1, 5).map((p) => p.photo),
    ['p1.jpg', 'p3.jpg', 'p5.jpg', 'p6.jpg'].map((name) =>
      realpathSync(join(folder, 'photos', name)),
    ),
  );
});
