// The generator's tables and question rows: what the quiz relies on, checked without drawing.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { NOTE_TEXT_BOTTOM, noteFactLines } from '../lib/album-pictures.mjs';
import { CREDIT_PAGES, CREDIT_TEXT_BOTTOM, CREDIT_TEXT_WIDTH, creditLines } from '../lib/fixed-pictures.mjs';
import { outlineOf } from '../lib/geo.mjs';
import { PLACES, STAGES } from '../lib/places.mjs';
import { csvText, photoPath, questionRows, toCp932 } from '../lib/questions.mjs';
import { textWidth } from '../lib/text.mjs';

test('every place has an outline, facts and a name of its own', () => {
  assert.equal(PLACES.length, 80);
  assert.equal(new Set(PLACES.map((p) => p.name)).size, 80);
  assert.equal(new Set(PLACES.map((p) => p.shape)).size, 80);
  for (const place of PLACES) {
    assert.ok(outlineOf(place), `${place.id} ${place.name}`);
    for (const fact of [place.region, place.capital, place.neighbours]) assert.ok(fact.length > 0, place.name);
  }
});

test('each stage asks its own kind of place: prefectures in stages 1-2, countries in 3-4', () => {
  for (const stage of STAGES) {
    const kinds = new Set(PLACES.slice(stage.firstId - 1, stage.firstId + 19).map((p) => p.kind));
    assert.deepEqual([...kinds], [stage.stage <= 2 ? 'prefecture' : 'country']);
  }
});

test('rows offer the right photograph once among others of the same kind', () => {
  for (const stage of questionRows()) {
    assert.equal(stage.rows.length, 20);
    const answerCounts = new Map();
    for (const row of stage.rows) {
      assert.equal(row.pictures.length, stage.choices);
      assert.equal(new Set(row.pictures).size, stage.choices, `row ${row.id} repeats a picture`);
      assert.equal(row.pictures[row.answer - 1], photoPath(row.id));
      const kind = PLACES[row.id - 1].kind;
      for (const picture of row.pictures) {
        const id = Number(/photo(\d+)\.jpg$/.exec(picture)[1]);
        assert.equal(PLACES[id - 1].kind, kind, `row ${row.id} offers ${picture}`);
      }
      answerCounts.set(row.answer, (answerCounts.get(row.answer) ?? 0) + 1);
    }
    // Every position holds the right answer, about equally often.
    assert.equal(answerCounts.size, stage.choices);
    for (const count of answerCounts.values()) assert.ok(count >= Math.floor(20 / stage.choices));
  }
});

test('question files are Shift-JIS rows that round-trip and hold no comma in a name', () => {
  const decoder = new TextDecoder('shift_jis');
  for (const stage of questionRows()) {
    const text = csvText(stage);
    assert.equal(decoder.decode(toCp932(text)), text);
    const lines = text.split('\r\n').filter(Boolean);
    assert.equal(lines.length, 21);
    for (const line of lines.slice(1)) assert.equal(line.split(',').length, stage.choices + 3);
  }
});

test('the same seed gives the same rows', () => {
  assert.deepEqual(questionRows(), questionRows());
});

test('every sticky note holds its facts within its width and above its bottom edge', () => {
  for (const place of PLACES) {
    const lines = noteFactLines(place);
    // Only a trailing break mark may hang past the text column (x 24 to 224) towards the
    // paper's edge.
    for (const line of lines) {
      const width = textWidth(line.text.replace(/[・、]$/, ''), 14);
      assert.ok(line.x + width <= 224, `${place.name}: ${line.text}`);
    }
    assert.ok(lines.at(-1).y <= NOTE_TEXT_BOTTOM, `${place.name}: ${lines.length} lines`);
  }
});

test('every credit line fits inside the page frame, above the footer', () => {
  for (const [file, page] of Object.entries(CREDIT_PAGES)) {
    const lines = creditLines(page.lines);
    for (const line of lines) assert.ok(textWidth(line.text, line.size) <= CREDIT_TEXT_WIDTH, `${file}: ${line.text}`);
    assert.ok(lines.at(-1).y <= CREDIT_TEXT_BOTTOM, file);
  }
});
