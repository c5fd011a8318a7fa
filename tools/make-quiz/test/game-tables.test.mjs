// The game's tables as the tools read them: four stages that share the 80 question ids out
// between them, choice boxes on the screen, and a clear error where game-tables is missing or
// prints something else.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { findGameTables, readGameTables, stageOfId } from '../lib/game-tables.mjs';
import { TABLES } from './game-tables-here.mjs';

test('the stages cover the question ids 1 to 80 in order, each with its own file', () => {
  const { stages, album } = TABLES;
  assert.deepEqual(
    stages.map((s) => [s.stage, s.choices, s.firstId, s.count]),
    [
      [1, 2, 1, 20],
      [2, 3, 21, 20],
      [3, 4, 41, 20],
      [4, 6, 61, 20],
    ],
  );
  assert.equal(album.photoCount, 80);
  assert.equal(new Set(stages.map((s) => s.file)).size, 4);
  for (const id of [1, 20, 21, 40, 41, 60, 61, 80]) {
    assert.equal(stageOfId(TABLES, id).stage, Math.ceil(id / 20), `id ${id}`);
  }
  assert.equal(stageOfId(TABLES, 81), undefined);
});

test('every stage has a letter picture and a box on the screen for each choice', () => {
  for (const stage of TABLES.stages) {
    assert.equal(stage.letterPictures.length, stage.choices);
    assert.equal(stage.boxes.length, stage.choices);
    for (const box of stage.boxes) {
      assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= 640 && box.y + box.height <= 480);
    }
  }
  assert.equal(TABLES.stages.at(-1).endingMovie, 'DATA/MOVIE/ending.mpg');
});

test('a missing game-tables, or one that prints no tables, is an error that says so', () => {
  assert.throws(() => findGameTables('/nonexistent/game-tables'), /game-tables not found at/);
  const folder = mkdtempSync(join(tmpdir(), 'vorn-tables-test-'));
  try {
    const fake = join(folder, 'game-tables');
    writeFileSync(fake, '#!/bin/sh\necho \'{"stages": 3}\'\n', { mode: 0o755 });
    assert.throws(() => readGameTables(fake), /printed no stage and album tables/);
    writeFileSync(fake, '#!/bin/sh\nexit 3\n', { mode: 0o755 });
    assert.throws(() => readGameTables(fake), /did not run/);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
