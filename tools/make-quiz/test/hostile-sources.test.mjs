// A source folder made to do harm, run through make-quiz from the command line: names that
// climb out with "..", absolute names, symbolic links that lead out, FIFOs where files belong,
// control characters, a stage with too many places. Each is refused with its exact lines, all
// in one run, nothing is written, and nothing outside the folder is read: beside each source
// lies a folder "outside" whose files keep their access times (a read would set them) and
// whose FIFO would hang the tool if it were opened.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { cpSync, existsSync, mkdirSync, mkdtempSync, readdirSync } from 'node:fs';
import { readFileSync, rmSync, statSync, symlinkSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import {
  editRows,
  makeSourceFolder,
  set,
  SETTINGS,
  sheetLines,
  sheetText,
} from './fixture-source.mjs';
import { CHECK_DATA, GAME_TABLES } from './game-tables-here.mjs';

const MAKE_QUIZ = fileURLToPath(new URL('../make-quiz.mjs', import.meta.url));
// A name with a space and Japanese characters, as an author's folder may have.
const folder = mkdtempSync(join(tmpdir(), 'vorn hostile ソース-'));
const shared = join(folder, 'shared');
after(() => rmSync(folder, { recursive: true, force: true }));

// Outside files get an access time long past: a read sets it to now (also with relatime).
const LONG_AGO = new Date('2001-02-03T04:05:06Z');
const OUTSIDE_FILES = ['secret.jpg', 'quiz.csv', 'music/title.ogg', 'music/quiz.ogg'];
let accessTimesKept = false;

// Only a guard, so that a tool stuck on a FIFO fails the test instead of the whole suite: a
// run takes seconds.
const HANG_GUARD_MS = 240_000;

const mkfifo = (path) => execFileSync('mkfifo', [path]);

function replace(path, make) {
  rmSync(path);
  make(path);
}

function outsideFolder(outside) {
  mkdirSync(outside);
  cpSync(join(shared, 'photos', 'p80.jpg'), join(outside, 'secret.jpg'));
  cpSync(join(shared, 'quiz.csv'), join(outside, 'quiz.csv'));
  cpSync(join(shared, 'music'), join(outside, 'music'), { recursive: true });
  mkfifo(join(outside, 'fifo'));
  for (const name of OUTSIDE_FILES) utimesSync(join(outside, name), LONG_AGO, new Date());
}

before(async () => {
  await makeSourceFolder(shared);
  // Whether this file system keeps access times at all: when it does not, only the FIFOs
  // outside tell a read.
  const probe = join(folder, 'probe');
  outsideFolder(probe);
  readFileSync(join(probe, 'secret.jpg'));
  accessTimesKept = statSync(join(probe, 'secret.jpg')).atimeMs !== LONG_AGO.getTime();
});

const given = (value, dirs) => (typeof value === 'function' ? value(dirs) : value);

const CASES = [
  {
    name: 'names that climb out of the folder with ".."',
    rows: {
      3: set('photo', '../../../../../../../../etc/shadow'),
      5: set('photo', '../outside/secret.jpg'),
      11: set('map', 'maps/../../outside/secret.jpg'),
      25: set('choice', '../outside/fifo'),
    },
    problems: [
      'quiz.csv:4: the photo "../../../../../../../../etc/shadow" lies outside the quiz folder',
      'quiz.csv:6: the photo "../outside/secret.jpg" lies outside the quiz folder',
      'quiz.csv:12: the map "maps/../../outside/secret.jpg" lies outside the quiz folder',
      'quiz.csv:26: the choice "../outside/fifo" lies outside the quiz folder',
    ],
  },
  {
    name: 'absolute names, of a file outside and of one inside',
    rows: ({ source, outside }) => ({
      3: set('photo', join(outside, 'secret.jpg')),
      4: set('map', join(source, 'maps', 'map1.png')),
    }),
    problems: ({ source, outside }) => [
      `quiz.csv:4: the photo "${join(outside, 'secret.jpg')}" is not relative to the quiz folder`,
      `quiz.csv:5: the map "${join(source, 'maps', 'map1.png')}" is not relative to the quiz folder`,
    ],
  },
  {
    name: 'symbolic links that lead out of the folder, of files, of a folder and in a chain',
    arrange: ({ source, outside }) => {
      symlinkSync(join(outside, 'secret.jpg'), join(source, 'photos', 'absolute-link.jpg'));
      symlinkSync('../../outside/secret.jpg', join(source, 'photos', 'relative-link.jpg'));
      symlinkSync(join(outside, 'fifo'), join(source, 'choices', 'fifo-link.webp'));
      symlinkSync(outside, join(source, 'linked'));
      symlinkSync('chain-2.jpg', join(source, 'photos', 'chain-1.jpg'));
      symlinkSync('../linked/secret.jpg', join(source, 'photos', 'chain-2.jpg'));
    },
    rows: {
      3: set('photo', 'photos/absolute-link.jpg'),
      4: set('photo', 'photos/relative-link.jpg'),
      5: set('choice', 'choices/fifo-link.webp'),
      11: set('map', 'linked/secret.jpg'),
      12: set('photo', 'photos/chain-1.jpg'),
    },
    problems: [
      'quiz.csv:4: the photo "photos/absolute-link.jpg" leads out of the quiz folder through a symbolic link',
      'quiz.csv:5: the photo "photos/relative-link.jpg" leads out of the quiz folder through a symbolic link',
      'quiz.csv:6: the choice "choices/fifo-link.webp" leads out of the quiz folder through a symbolic link',
      'quiz.csv:12: the map "linked/secret.jpg" leads out of the quiz folder through a symbolic link',
      'quiz.csv:13: the photo "photos/chain-1.jpg" leads out of the quiz folder through a symbolic link',
    ],
  },
  {
    name: 'links that cannot be followed, and names of what is not a file',
    arrange: ({ source }) => {
      symlinkSync('loop.jpg', join(source, 'photos', 'loop.jpg'));
      symlinkSync('../../outside/gone.jpg', join(source, 'photos', 'dangling.jpg'));
      mkfifo(join(source, 'photos', 'fifo.jpg'));
    },
    rows: {
      3: set('photo', 'photos/loop.jpg'),
      4: set('photo', 'photos/dangling.jpg'),
      5: set('choice', 'photos/fifo.jpg'),
      6: set('photo', 'photos'),
      8: set('map', 'maps/map\0.png'),
    },
    problems: [
      'quiz.csv:4: the photo "photos/loop.jpg" is a symbolic link that leads round in a circle',
      'quiz.csv:5: the photo "photos/dangling.jpg" does not exist',
      'quiz.csv:6: the choice "photos/fifo.jpg" is a FIFO, not a file',
      'quiz.csv:7: the photo "photos" is a folder, not a file',
      'quiz.csv:9: the map "maps/map<U+0000>.png" does not exist',
    ],
  },
  // The sheet and the settings, each as a FIFO and as a link to a file outside.
  ...['quiz.csv', 'quiz.toml'].flatMap((file) => [
    {
      name: `a FIFO as ${file}`,
      arrange: ({ source }) => replace(join(source, file), mkfifo),
      problems: [`${file}: is a FIFO, not a file`],
    },
    {
      name: `${file} as a link to a file outside`,
      arrange: ({ source, outside }) =>
        replace(join(source, file), (path) => symlinkSync(join(outside, 'quiz.csv'), path)),
      problems: [`${file}: leads out of the quiz folder through a symbolic link`],
    },
  ]),
  {
    name: "quiz.toml's background, stage pictures and music folder outside the folder",
    arrange: ({ source, outside }) => {
      symlinkSync(join(outside, 'secret.jpg'), join(source, 'photos', 'out-link.jpg'));
      mkfifo(join(source, 'photos', 'fifo.png'));
    },
    settings: ({ outside }) =>
      [
        SETTINGS.replace('music = "music"', 'music = "../outside/music"'),
        'background = "../outside/secret.jpg"',
        'stage_pictures = ["photos/p1.jpg", "photos/out-link.jpg", ' +
          `"${join(outside, 'secret.jpg')}", "photos/fifo.png"]`,
      ].join('\n'),
    problems: ({ outside }) => [
      'quiz.toml: the music folder "../outside/music" lies outside the quiz folder',
      'quiz.toml: the background "../outside/secret.jpg" lies outside the quiz folder',
      'quiz.toml: the stage picture "photos/out-link.jpg" leads out of the quiz folder through a symbolic link',
      `quiz.toml: the stage picture "${join(outside, 'secret.jpg')}" is not relative to the quiz folder`,
      'quiz.toml: the stage picture "photos/fifo.png" is a FIFO, not a file',
    ],
  },
  {
    name: 'a music folder that is a link out, and a background that is a folder',
    arrange: ({ source, outside }) => symlinkSync(join(outside, 'music'), join(source, 'out')),
    settings: [SETTINGS.replace('music = "music"', 'music = "out"'), 'background = "maps"'].join(
      '\n',
    ),
    problems: [
      'quiz.toml: the music folder "out" leads out of the quiz folder through a symbolic link',
      'quiz.toml: the background "maps" is a folder, not a file',
    ],
  },
  {
    name: 'loops in the music folder that are a link out and a FIFO',
    arrange: ({ source, outside }) => {
      const music = join(source, 'music');
      replace(join(music, 'title.ogg'), (path) =>
        symlinkSync(join(outside, 'music', 'title.ogg'), path),
      );
      mkfifo(join(music, 'stage.ogg'));
    },
    problems: [
      'quiz.toml: the music "music/title.ogg" leads out of the quiz folder through a symbolic link',
      'quiz.toml: the music "music/stage.ogg" is a FIFO, not a file',
    ],
  },
  {
    name: 'more places than stage 4 asks questions, and than stage 1, with broken pictures',
    arrange: ({ source }) => writeFileSync(join(source, 'photos', 'broken.jpg'), 'no photograph'),
    sheet: sheetText([
      ...sheetLines(),
      'おまけの四,4,photos/broken.jpg,,,,',
      'おまけの一,1,photos/p2.jpg,,,photos/broken.jpg,',
    ]),
    problems: [
      'quiz.csv:82: stage 4 has 21 places; it needs 20, from this line on',
      /^quiz\.csv:82: the photo "photos\/broken\.jpg" cannot be read as a picture \(.+\)$/,
      'quiz.csv:83: stage 1 has 21 places; it needs 20, from this line on',
      /^quiz\.csv:83: the map "photos\/broken\.jpg" cannot be read as a picture \(.+\)$/,
    ],
  },
  {
    name: 'control characters in names, notes, a stage, a column and the settings',
    sheet: sheetText(
      editRows({
        2: set('name', 'ab\0cd'),
        6: set('note1', 'x\ty\u001bz'),
        8: set('stage', '1\u0007'),
        12: set('name', 'ア\u0085イ'),
        13: set('note2', '\u007f'),
      }),
    ).replace(',map,choice', ',map,choice,\u0001'),
    settings: [
      'title = "くだもの\\u0000クイズ"',
      'credits = ["# 作った人", "テスト係\\u001b"]',
      'music = "music"',
    ].join('\n'),
    problems: [
      'quiz.csv:1: unknown column "<U+0001>" (the columns are stage, name, photo, note1, note2, note3, note4, map, choice)',
      'quiz.csv:3: the name "ab<U+0000>cd" holds a control character, which the game cannot show',
      'quiz.csv:7: the note1 "x<U+0009>y<U+001B>z" holds control characters, which the game cannot show',
      'quiz.csv:9: the stage "1<U+0007>" is not 1, 2, 3 or 4',
      'quiz.csv:13: the name "ア<U+0085>イ" holds a control character, which the game cannot show',
      'quiz.csv:14: the note2 "<U+007F>" holds a control character, which the game cannot show',
      'quiz.csv:21: stage 1 has 19 places; it needs 20',
      'quiz.toml: the title "くだもの<U+0000>クイズ" holds a control character, which the game cannot show',
      'quiz.toml: the credits "テスト係<U+001B>" holds a control character, which the game cannot show',
    ],
  },
];

// make-quiz on the source: { status, signal, stderr }; progress on stdout is left out.
function makeQuiz(source, out) {
  const args = [MAKE_QUIZ, source, out, '--game-tables', GAME_TABLES, '--check-data', CHECK_DATA];
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, args, {
      stdio: ['ignore', 'ignore', 'pipe'],
      timeout: HANG_GUARD_MS,
    });
    let stderr = '';
    child.stderr.setEncoding('utf8');
    child.stderr.on('data', (text) => {
      stderr += text;
    });
    child.on('error', reject);
    child.on('close', (status, signal) => resolve({ status, signal, stderr }));
  });
}

async function refused({ name, arrange, rows, sheet, settings, problems }, t) {
  const where = mkdtempSync(join(folder, 'case-'));
  const dirs = { source: join(where, 'source'), outside: join(where, 'outside') };
  const out = join(where, 'out');
  cpSync(shared, dirs.source, { recursive: true });
  outsideFolder(dirs.outside);
  const text = sheet ?? (rows && sheetText(editRows(given(rows, dirs))));
  if (text) writeFileSync(join(dirs.source, 'quiz.csv'), text);
  if (settings) writeFileSync(join(dirs.source, 'quiz.toml'), given(settings, dirs));
  arrange?.(dirs);

  const run = await makeQuiz(dirs.source, out);
  assert.equal(
    run.signal,
    null,
    `${name}: stopped by the guard, hanging on a FIFO?\n${run.stderr}`,
  );
  assert.equal(run.status, 1, run.stderr);
  const lines = run.stderr.trimEnd().split('\n');
  const expected = given(problems, dirs);
  const count = `${expected.length} problem${expected.length === 1 ? '' : 's'}`;
  const told = lines.filter((line) => !line.includes(': warning: '));
  assert.equal(told.length, expected.length + 1, run.stderr);
  expected.forEach((line, i) => {
    if (line instanceof RegExp) assert.match(told[i], line);
    else assert.equal(told[i], line);
  });
  assert.equal(told.at(-1), `${count}: nothing was written`);
  assert.deepEqual(existsSync(out) ? readdirSync(out) : [], [], 'nothing is left in the output');

  if (!accessTimesKept) {
    t.diagnostic('this file system keeps no access times: only the FIFOs outside tell a read');
    return;
  }
  for (const file of OUTSIDE_FILES) {
    const read = statSync(join(dirs.outside, file)).atimeMs !== LONG_AGO.getTime();
    assert.equal(read, false, `${file} outside the folder was read`);
  }
}

// A few runs at a time: each is a process of its own with its own workers.
test(
  'a hostile source is refused line by line, reading nothing outside its folder',
  { concurrency: 3 },
  async (t) => {
    await Promise.all(CASES.map((c) => t.test(c.name, (s) => refused(c, s))));
  },
);
