// Tasks run in the worker threads write what they write when run here, and a failing task
// comes back as an error that names it.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { EFFECTS, wavBytes } from '../lib/sound.mjs';
import { WorkerPool } from '../lib/worker-pool.mjs';

test('two workers share the tasks, and each file is the one the task makes in-process', async () => {
  const root = mkdtempSync(join(tmpdir(), 'vorn-pool-test-'));
  mkdirSync(join(root, 'DATA', 'SOUND', 'SE'), { recursive: true });
  const pool = new WorkerPool(2, { root, scratch: root });
  try {
    const names = Object.keys(EFFECTS);
    await Promise.all(names.map((name) => pool.run({ kind: 'effect', name })));
    for (const name of names) {
      assert.ok(
        readFileSync(join(root, 'DATA', 'SOUND', 'SE', name)).equals(wavBytes(EFFECTS[name]())),
        name,
      );
    }
    // The message says what failed; where it failed in the worker is its cause's stack.
    const failure = await pool.run({ kind: 'nonsense', name: 'x' }).catch((error) => error);
    assert.match(failure.message, /^nonsense x failed: .*no task nonsense/);
    assert.ok(!failure.message.includes('\n'), failure.message);
    assert.match(failure.cause.stack, /\n {4}at .*tasks\.mjs/);
    // The pool goes on after a failed task.
    await pool.run({ kind: 'effect', name: names[0] });
  } finally {
    pool.close();
    rmSync(root, { recursive: true, force: true });
  }
});

test('tasks queued on a closed pool are refused', async () => {
  const pool = new WorkerPool(1, {});
  pool.close();
  await assert.rejects(pool.run({ kind: 'effect', name: 'right.wav' }), /closed/);
});
