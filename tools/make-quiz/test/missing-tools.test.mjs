// A machine without the programs or fonts the tools need gets one clear line per missing
// piece, naming the Debian package, and no usage text: nothing is wrong with the command.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, rmSync, symlinkSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { checkFullFonts } from '../lib/fonts.mjs';
import { missingTools } from '../lib/tools.mjs';

const TOOLS = {
  'make-quiz': [fileURLToPath(new URL('../make-quiz.mjs', import.meta.url)), 'source'],
  'the demo generator': [
    fileURLToPath(new URL('../../demo-content/generate.mjs', import.meta.url)),
  ],
};

test('a missing program is named with its package; one that fails to run says so', () => {
  const problems = missingTools([
    ['node', ['--version'], 'nodejs'],
    ['vorn-no-such-program', ['--version'], 'vorn-package'],
    ['node', ['--no-such-option'], 'nodejs'],
  ]);
  assert.equal(problems.length, 2);
  assert.equal(
    problems[0],
    'vorn-no-such-program is missing: install the Debian package vorn-package (scripts/install-deps)',
  );
  assert.match(problems[1], /^node does not run \(.*\): install the Debian package nodejs/);
});

test('each tool on a machine without its programs stops before writing anything', async (t) => {
  const folder = mkdtempSync(join(tmpdir(), 'vorn-no-tools-'));
  try {
    // A PATH that holds node and nothing else.
    const bin = join(folder, 'bin');
    mkdirSync(bin);
    symlinkSync(process.execPath, join(bin, 'node'));
    for (const [name, [script, ...args]] of Object.entries(TOOLS)) {
      await t.test(name, () => {
        const out = join(folder, `out-${args.length}`);
        const run = spawnSync(process.execPath, [script, ...args, out], {
          env: { PATH: bin },
          encoding: 'utf8',
        });
        assert.equal(run.status, 1, run.stderr);
        const lines = run.stderr.trim().split('\n');
        assert.deepEqual(
          lines.map((line) => line.replace(/ is missing: install the Debian package /, ' -> ')),
          [
            'ffmpeg -> ffmpeg (scripts/install-deps)',
            'oggenc -> vorbis-tools (scripts/install-deps)',
            'hb-subset -> libharfbuzz-bin (scripts/install-deps)',
          ],
        );
        assert.doesNotMatch(run.stderr, /usage/);
        assert.ok(!existsSync(out));
      });
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

test('missing fonts are named with their package', () => {
  assert.throws(
    () => checkFullFonts({ regular: '/nonexistent/NotoSansCJK-Regular.ttc' }),
    /NotoSansCJK-Regular\.ttc is missing: install the Debian package fonts-noto-cjk/,
  );
});
