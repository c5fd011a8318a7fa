// Progress on a terminal rewrites one line; in a log it prints plain lines now and then. Both
// name the phase, so that counts that start again from 0 read as a new phase.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Progress } from '../lib/progress.mjs';

function stream(isTTY, columns) {
  return {
    isTTY,
    columns,
    text: '',
    write(chunk) {
      this.text += chunk;
    },
  };
}

const STEPS = [
  { key: 'photo', label: 'places drawn', total: 20, every: 10 },
  { key: 'music', label: 'music', total: 2 },
];

function runAll(progress) {
  for (let i = 0; i < 20; i += 1) progress.tick('photo');
  progress.tick('music');
  progress.tick('music');
  progress.finish();
}

test('on a terminal every update rewrites the same line, and the line is cleared at the end', () => {
  const out = stream(true, 80);
  runAll(new Progress(out, 'drawing', STEPS));
  assert.ok(!out.text.includes('\n'), 'no line is ever ended');
  const updates = out.text.split('\r').filter(Boolean);
  assert.equal(updates.length, 1 + 22 + 1); // the first draw, each tick, the clearing
  for (const update of updates) assert.ok(update.endsWith('\x1b[K'), JSON.stringify(update));
  assert.match(updates[0], /^\[\d+ s\] drawing: places drawn 0\/20 · music 0\/2/);
  assert.match(updates[10], /^\[\d+ s\] drawing: places drawn 10\/20 · music 0\/2/);
  // eslint-disable-next-line no-control-regex -- the terminal's erase-to-end-of-line
  assert.match(updates[21], /\] drawing: music 1\/2\x1b\[K$/, 'a finished step leaves the line');
  assert.equal(updates.at(-1), '\x1b[K');
});

test('on a terminal the line is cut to its width, and an unknown width counts as 80', () => {
  const steps = [{ key: 'a', label: 'x'.repeat(200), total: 1 }];
  for (const [columns, width] of [
    [40, 39],
    [0, 79],
    [undefined, 79],
  ]) {
    const out = stream(true, columns);
    new Progress(out, 'drawing', steps);
    const line = out.text.replace('\r', '').replace('\x1b[K', '');
    assert.equal([...line].length, width, `columns ${columns}`);
    assert.ok(line.endsWith('…'));
  }
});

test('without a terminal, plain lines: the phase, every tenth place and each finished step', () => {
  const out = stream(false);
  runAll(new Progress(out, 'drawing', STEPS));
  const lines = out.text.split('\n').filter(Boolean);
  for (const line of lines) assert.match(line, /^\[\d+ s\] /);
  assert.deepEqual(
    lines.map((l) => l.replace(/^\[\d+ s\] /, '')),
    ['drawing', 'drawing: places drawn 10/20', 'drawing: places drawn 20/20', 'drawing: music 2/2'],
  );
  assert.ok(!out.text.includes('\r') && !out.text.includes('\x1b'));
});
