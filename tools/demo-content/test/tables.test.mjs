// The demo's tables as a quiz source: every place with an outline and its facts, each stage
// with its own kind of place, and the sheet and settings the generator writes read by
// make-quiz without a single problem or warning (names, notes and credits that fit).
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { findGameTables, readGameTables } from 'vorn-make-quiz/lib/game-tables.mjs';
import { readQuizSource } from 'vorn-make-quiz/lib/quiz-source.mjs';
import { outlineOf } from '../lib/geo.mjs';
import { PLACES } from '../lib/places.mjs';
import { noteLines, PLACES_PER_STAGE, writeSheetAndSettings } from '../lib/source-folder.mjs';
import { BACKGROUND_FILE, iconFile, mapFile, photoFile } from '../lib/tasks.mjs';

const TABLES = readGameTables(findGameTables(process.env.VORN_GAME_TABLES));

test('every place has an outline, facts and a name of its own', () => {
  assert.equal(PLACES.length, TABLES.album.photoCount);
  assert.equal(new Set(PLACES.map((p) => p.name)).size, 80);
  assert.equal(new Set(PLACES.map((p) => p.shape)).size, 80);
  for (const place of PLACES) {
    assert.ok(outlineOf(place), `${place.id} ${place.name}`);
    for (const fact of [place.region, place.capital, place.neighbours]) {
      assert.ok(fact.length > 0, place.name);
    }
  }
});

test('each stage asks its own kind of place: prefectures in stages 1-2, countries in 3-4', () => {
  for (const stage of TABLES.stages) {
    assert.equal(stage.count, PLACES_PER_STAGE);
    const own = PLACES.slice(stage.firstId - 1, stage.firstId - 1 + stage.count);
    assert.deepEqual(
      [...new Set(own.map((p) => p.kind))],
      [stage.stage <= 2 ? 'prefecture' : 'country'],
    );
  }
});

test('the demo as a source folder has no problem for make-quiz, and its places keep their ids', () => {
  const folder = mkdtempSync(join(tmpdir(), 'vorn-demo-source-'));
  try {
    writeSheetAndSettings(folder);
    // Empty stand-ins: reading the source checks that the files are there, not their pictures.
    const files = [
      BACKGROUND_FILE,
      iconFile('japan'),
      iconFile('globe'),
      ...PLACES.flatMap((p) => [photoFile(p.id), mapFile(p.id)]),
    ];
    for (const file of files) {
      mkdirSync(dirname(join(folder, file)), { recursive: true });
      writeFileSync(join(folder, file), '');
    }
    const { quiz, problems, warnings } = readQuizSource(folder, TABLES);
    assert.deepEqual(problems, []);
    assert.deepEqual(warnings, []);
    for (const place of PLACES) {
      const made = quiz.places.find((p) => p.id === place.id);
      assert.equal(made.name, place.name);
      assert.deepEqual(made.notes, noteLines(place));
    }
    assert.equal(quiz.title, 'Vorn Quiz');
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
