// The question rows: the right picture once among wrong ones of the same stage, the right
// answer spread over the positions, no two questions of a stage with the same pictures, the
// same rows for the same quiz, and files the game reads as Shift-JIS.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';
import { csvText, questionFileBytes, questionRows } from '../lib/questions.mjs';
import { TABLES } from './game-tables-here.mjs';

const places = (prefix) =>
  Array.from({ length: 80 }, (_, i) => ({ id: i + 1, name: `${prefix}${i + 1}番` }));
const pictureOf = (id) => `DATA/CG/PHOTO/photo${id}.jpg`;
const idOf = (picture) => Number(/photo(\d+)\.jpg$/.exec(picture)[1]);

test('each row offers its own picture once, among others of its stage', () => {
  for (const stage of questionRows(places('場所'), TABLES, pictureOf)) {
    assert.equal(stage.rows.length, stage.count);
    const last = stage.firstId + stage.count - 1;
    for (const row of stage.rows) {
      assert.equal(row.pictures.length, stage.choices);
      assert.equal(new Set(row.pictures).size, stage.choices, `row ${row.id} repeats a picture`);
      assert.equal(row.pictures[row.answer - 1], pictureOf(row.id));
      for (const picture of row.pictures) {
        const id = idOf(picture);
        assert.ok(id >= stage.firstId && id <= last, `row ${row.id} offers ${picture}`);
      }
      assert.equal(row.text, `場所${row.id}番`);
    }
  }
});

test('the right answer stands at every position, as evenly as the count allows', () => {
  for (const stage of questionRows(places('場所'), TABLES, pictureOf)) {
    const counts = Array(stage.choices).fill(0);
    for (const row of stage.rows) counts[row.answer - 1] += 1;
    assert.ok(Math.max(...counts) - Math.min(...counts) <= 1, `stage ${stage.stage}: ${counts}`);
  }
});

test('no two questions of a stage offer the same set of pictures', () => {
  for (const prefix of ['場所', 'ばしょ', 'place', 'X']) {
    for (const stage of questionRows(places(prefix), TABLES, pictureOf)) {
      const sets = stage.rows.map((row) =>
        row.pictures
          .map(idOf)
          .sort((a, b) => a - b)
          .join(' '),
      );
      assert.equal(new Set(sets).size, sets.length, `${prefix}, stage ${stage.stage}`);
    }
  }
});

test('the same quiz gives the same rows; another quiz other rows', () => {
  const rows = questionRows(places('場所'), TABLES, pictureOf);
  assert.deepEqual(questionRows(places('場所'), TABLES, pictureOf), rows);
  assert.notDeepEqual(
    questionRows(places('ばしょ'), TABLES, pictureOf).map((s) => s.rows.map((r) => r.pictures)),
    rows.map((s) => s.rows.map((r) => r.pictures)),
  );
});

test('a question file is a header and one CRLF line per row, in CP932 as iconv reads it', () => {
  for (const stage of questionRows(places('漢字ｶﾅ①'), TABLES, pictureOf)) {
    const text = csvText(stage);
    const decoded = execFileSync('iconv', ['-f', 'CP932', '-t', 'UTF-8'], {
      input: questionFileBytes(stage),
    }).toString('utf8');
    assert.equal(decoded, text);
    const lines = text.split('\r\n');
    assert.equal(lines.pop(), '');
    assert.equal(lines.length, stage.count + 1);
    for (const line of lines.slice(1)) assert.equal(line.split(',').length, stage.choices + 3);
  }
});
