// A whole quiz made from the small source of fixture-source.mjs, twice: once from the sheet in
// UTF-8 and once from the same sheet in Shift-JIS. Both runs must pass check-data (make-quiz
// runs it and fails otherwise) and write byte-identical trees, which also shows that two runs
// give the same files. The UTF-8 tree stays in VORN_MADE_QUIZ_DIR/utf8 for the real-window
// test. Slow (two whole trees), so CTest runs it with the content tests.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { makeSourceFolder } from '../test/fixture-source.mjs';
import { CHECK_DATA, GAME_TABLES, TABLES } from '../test/game-tables-here.mjs';

const MAKE_QUIZ = fileURLToPath(new URL('../make-quiz.mjs', import.meta.url));
const folder = process.env.VORN_MADE_QUIZ_DIR ?? mkdtempSync(join(tmpdir(), 'vorn-made-quiz-'));

function files(root) {
  const found = [];
  const walk = (dir) => {
    for (const name of readdirSync(dir).sort()) {
      const path = join(dir, name);
      if (statSync(path).isDirectory()) walk(path);
      else found.push(relative(root, path));
    }
  };
  walk(root);
  return found;
}

test('the sheet in UTF-8 and in Shift-JIS makes the same checked tree, byte for byte', async () => {
  rmSync(folder, { recursive: true, force: true });
  const trees = {};
  for (const encoding of ['utf8', 'sjis']) {
    const source = join(folder, `source-${encoding}`);
    mkdirSync(source, { recursive: true });
    await makeSourceFolder(source, { encoding });
    const out = join(folder, encoding);
    const run = spawnSync(
      process.execPath,
      [MAKE_QUIZ, source, out, '--game-tables', GAME_TABLES, '--check-data', CHECK_DATA],
      { encoding: 'utf8' },
    );
    assert.equal(run.status, 0, `${encoding}: ${run.stderr}`);
    assert.match(run.stdout, /check-data found nothing/);
    trees[encoding] = out;
  }
  const names = files(trees.utf8);
  assert.deepEqual(files(trees.sjis), names);
  for (const name of names) {
    const a = readFileSync(join(trees.utf8, name));
    assert.ok(a.equals(readFileSync(join(trees.sjis, name))), `${name} differs`);
  }
  // Every file the game's tables name is there, and the choice pictures the sheet asked for.
  for (const photo of TABLES.album.photos) {
    for (const path of [
      photo.photo,
      photo.slotFrame,
      photo.photoFrame,
      photo.map,
      photo.stickyNote,
    ]) {
      assert.ok(names.includes(path), path);
    }
  }
  for (const id of [5, 25, 45, 65]) assert.ok(names.includes(`DATA/CG/CHOICE/choice${id}.jpg`));
  // The author's loops are used as they are; the others are the tool's own.
  const source = join(folder, 'source-utf8', 'music');
  for (const loop of ['title.ogg', 'quiz.ogg']) {
    assert.ok(
      readFileSync(join(source, loop)).equals(
        readFileSync(join(trees.utf8, 'DATA/SOUND/BGM', loop)),
      ),
    );
  }
  assert.ok(
    names.includes('DATA/SOUND/BGM/stage.ogg') && names.includes('DATA/SOUND/BGM/album.ogg'),
  );
  rmSync(join(folder, 'sjis'), { recursive: true, force: true });
});
