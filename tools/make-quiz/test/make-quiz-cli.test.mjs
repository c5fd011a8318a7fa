// make-quiz from the command line with a broken source: every problem in one run, the
// decoding ones among them, exit status 1, and nothing left in the output folder.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { chmodSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { makeSourceFolder, placeName, sheetLines, sheetText } from './fixture-source.mjs';
import { CHECK_DATA, GAME_TABLES } from './game-tables-here.mjs';

const MAKE_QUIZ = fileURLToPath(new URL('../make-quiz.mjs', import.meta.url));
const folder = mkdtempSync(join(tmpdir(), 'vorn-make-quiz-cli-'));
after(() => rmSync(folder, { recursive: true, force: true }));

function makeQuiz(...args) {
  return spawnSync(
    process.execPath,
    [MAKE_QUIZ, ...args, '--game-tables', GAME_TABLES, '--check-data', CHECK_DATA],
    { encoding: 'utf8' },
  );
}

test('a broken source: all its problems, exit 1, and no DATA nor leftovers', async () => {
  const source = join(folder, 'source');
  const lines = sheetLines();
  const edit = (n, column, value) => {
    const fields = lines[n - 1].split(',');
    fields[['name', 'stage', 'photo', 'note1', 'note2', 'map', 'choice'].indexOf(column)] = value;
    lines[n - 1] = fields.join(',');
  };
  edit(2, 'photo', 'photos/broken.jpg');
  edit(3, 'photo', 'photos/missing.jpg');
  edit(5, 'choice', 'photos/broken.jpg');
  edit(22, 'name', placeName(21));
  await makeSourceFolder(source, { lines });
  writeFileSync(join(source, 'photos', 'broken.jpg'), 'not a photograph');
  const out = join(folder, 'out');

  const run = makeQuiz(source, out);
  assert.equal(run.status, 1, run.stderr);
  const problems = run.stderr.split('\n').filter((line) => !line.includes('warning:'));
  const broken =
    /^quiz\.csv:(\d+): the (\w+) "photos\/broken\.jpg" cannot be read as a picture \(.+\)$/;
  assert.deepEqual(
    problems.slice(0, 4).map((line) => broken.exec(line)?.slice(1) ?? line),
    [
      ['3', 'photo'],
      'quiz.csv:4: the photo "photos/missing.jpg" does not exist',
      ['6', 'choice'],
      `quiz.csv:23: "${placeName(21)}" is already a place of stage 2 (line 22)`,
    ],
  );
  assert.deepEqual(problems.slice(4), ['4 problems: nothing was written', '']);
  assert.deepEqual(readdirSync(out), []);
});

test('wrong usage says how to call it', () => {
  for (const args of [[], ['only-one'], ['a', 'b', 'c'], ['a', 'b', '--colour']]) {
    const run = spawnSync(process.execPath, [MAKE_QUIZ, ...args], { encoding: 'utf8' });
    assert.equal(run.status, 2, args.join(' '));
    assert.match(run.stderr, /usage: node make-quiz\.mjs SOURCE_FOLDER OUTPUT_FOLDER/);
  }
});

test('an output folder that holds a DATA already is left alone', () => {
  const out = join(folder, 'taken');
  spawnSync('mkdir', ['-p', join(out, 'DATA', 'SAVE')]);
  writeFileSync(join(out, 'DATA', 'SAVE', 'Save.dat'), "the player's progress");
  const source = join(folder, 'empty-source');
  spawnSync('mkdir', ['-p', source]);
  writeFileSync(join(source, 'quiz.csv'), sheetText([]));
  const run = makeQuiz(source, out);
  assert.equal(run.status, 1);
  assert.match(run.stderr, /DATA exists already; remove it/);
  assert.deepEqual(readdirSync(out), ['DATA']);
  assert.deepEqual(readdirSync(join(out, 'DATA', 'SAVE')), ['Save.dat']);
});

test('an unexpected error is one line and a hint; its stack only when asked for', () => {
  // A game-tables that prints no JSON: nothing an author could have caused.
  const broken = join(folder, 'game tables that print nonsense');
  writeFileSync(broken, '#!/bin/sh\nprintf nonsense\n');
  chmodSync(broken, 0o755);
  const run = (args, env = {}) =>
    spawnSync(process.execPath, [MAKE_QUIZ, 'source', 'out', '--game-tables', broken, ...args], {
      encoding: 'utf8',
      env: { ...process.env, VORN_DEBUG: '', ...env },
    });
  const plain = run([]);
  assert.equal(plain.status, 1);
  const lines = plain.stderr.trimEnd().split('\n');
  assert.equal(lines.length, 2, plain.stderr);
  assert.match(lines[0], /^make-quiz: .*JSON/);
  assert.equal(lines[1], '(run it again with --debug (or VORN_DEBUG=1) to see where it happened)');
  for (const [args, env] of [
    [['--debug'], {}],
    [[], { VORN_DEBUG: '1' }],
  ]) {
    const debug = run(args, env);
    assert.equal(debug.status, 1);
    assert.match(debug.stderr, /^make-quiz: .*JSON/);
    assert.match(debug.stderr, /\n {4}at .*game-tables\.mjs/, 'the stack names the code');
  }
});
