#!/usr/bin/env node
// Writes the complete demo DATA tree of Vorn Quiz into a folder:
//   node generate.mjs OUTPUT_FOLDER     (makes OUTPUT_FOLDER/DATA)
// The tree is built beside the target and moved into place at the end, so an interrupted run
// never leaves a half-made DATA behind. An existing DATA is left alone (it may hold a save).
// Two runs give byte-identical files: every choice comes from the tables and a fixed seed, and
// every task (tasks.mjs) writes the same files whichever worker runs it.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { availableParallelism, tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { makeSubsetFonts } from './lib/fonts.mjs';
import { Progress } from './lib/progress.mjs';
import { csvText, questionRows, toCp932 } from './lib/questions.mjs';
import { pictureAndSoundTasks } from './lib/tasks.mjs';
import { WorkerPool } from './lib/worker-pool.mjs';

const TOOLS = [
  ['ffmpeg', ['-version'], 'ffmpeg'],
  ['oggenc', ['--version'], 'vorbis-tools'],
  ['iconv', ['--version'], 'libc-bin'],
  ['hb-subset', ['--version'], 'libharfbuzz-bin'],
];

// One worker per core, up to a few: each holds all the outlines in memory.
const MAX_WORKERS = 4;

function usage(message) {
  console.error(`${message}\nusage: node generate.mjs OUTPUT_FOLDER`);
  process.exit(2);
}

function checkTools() {
  for (const [tool, args, pkg] of TOOLS) {
    try {
      execFileSync(tool, args, { stdio: 'ignore' });
    } catch {
      usage(`${tool} is missing: install the Debian package ${pkg} (scripts/install-deps)`);
    }
  }
}

function makeFolders(data) {
  for (const sub of ['CG/PHOTO', 'CG/FRAME', 'CG/PHOTOFRAME', 'CG/MAP', 'CG/HUSEN', 'SOUND/SE', 'SOUND/BGM', 'MOVIE', 'DATABASE', 'SAVE']) {
    mkdirSync(join(data, sub), { recursive: true });
  }
}

function writeQuestionFiles(data, progress) {
  for (const stage of questionRows()) {
    writeFileSync(join(data, 'DATABASE', stage.file), toCp932(csvText(stage)));
    progress.tick('questions');
  }
}

// Every task through the pool; the movie as soon as the last photograph is written, ahead of
// what is still queued. A place counts as drawn once its photograph is; its album pictures
// (map, frames and sticky note) follow.
async function buildTree(data, scratch, fonts) {
  const tasks = pictureAndSoundTasks();
  const count = (kind) => tasks.filter((t) => t.kind === kind).length;
  const progress = new Progress(process.stdout, [
    { key: 'photo', label: 'places drawn', total: count('photo'), every: 10 },
    { key: 'album', label: 'maps and notes', total: count('album'), every: 20 },
    { key: 'picture', label: 'other pictures', total: count('picture') },
    { key: 'effect', label: 'sounds', total: count('effect') },
    { key: 'music', label: 'music', total: count('music') },
    { key: 'movie', label: 'movie', total: 1 },
    { key: 'questions', label: 'question files', total: 4 },
  ]);
  const pool = new WorkerPool(Math.min(MAX_WORKERS, availableParallelism()), { data, scratch, fonts });
  try {
    const photos = [];
    const finished = tasks.map((task) => {
      const running = pool.run(task).then(() => progress.tick(task.kind));
      if (task.kind === 'photo') photos.push(running);
      return running;
    });
    const movie = Promise.all(photos)
      .then(() => pool.run({ kind: 'movie' }, { first: true }))
      .then((seconds) => {
        progress.tick('movie');
        return seconds;
      });
    const [, seconds] = await Promise.all([Promise.all(finished), movie]);
    writeQuestionFiles(data, progress);
    return seconds;
  } finally {
    pool.close();
    progress.finish();
  }
}

async function main() {
  const [output] = process.argv.slice(2);
  if (!output) usage('no output folder given');
  checkTools();
  const target = join(resolve(output), 'DATA');
  if (existsSync(target)) usage(`${target} exists already; remove it first to make it anew`);
  mkdirSync(resolve(output), { recursive: true });

  const started = Date.now();
  const building = mkdtempSync(join(resolve(output), '.DATA-building-'));
  const scratch = mkdtempSync(join(tmpdir(), 'vorn-demo-'));
  try {
    makeFolders(building);
    const seconds = await buildTree(building, scratch, makeSubsetFonts(scratch));
    renameSync(building, target);
    console.log(`wrote ${target} in ${((Date.now() - started) / 1000).toFixed(1)} s (movie ${seconds} s)`);
  } catch (error) {
    rmSync(building, { recursive: true, force: true });
    throw error;
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error.message ?? error);
  process.exit(1);
});
