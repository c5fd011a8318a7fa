#!/usr/bin/env node
// Writes the complete demo DATA tree of Vorn Quiz into a folder:
//   node generate.mjs OUTPUT_FOLDER [--game-tables PATH]     (makes OUTPUT_FOLDER/DATA)
// The question files' names and stages come from the game's own tables (game-tables, a C++
// tool of the build: found in the build folder when no path is given).
// The tree is built beside the target and moved into place at the end, so an interrupted run
// never leaves a half-made DATA behind. An existing DATA is left alone (it may hold a save).
// Two runs give byte-identical files: every choice comes from the tables and a fixed seed, and
// every task (tasks.mjs) writes the same files whichever worker runs it.
import { existsSync, mkdirSync, mkdtempSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { availableParallelism, tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { makeSubsetFonts } from './lib/fonts.mjs';
import { findGameTables, readGameTables } from './lib/game-tables.mjs';
import { Progress } from './lib/progress.mjs';
import { csvText, questionRows, toCp932 } from './lib/questions.mjs';
import { pictureAndSoundTasks } from './lib/tasks.mjs';
import { missingTools } from './lib/tools.mjs';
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
  console.error(`${message}\nusage: node generate.mjs OUTPUT_FOLDER [--game-tables PATH]`);
  process.exit(2);
}

function parseArguments(args) {
  const { values, positionals } = parseArgs({
    args,
    options: { 'game-tables': { type: 'string' } },
    allowPositionals: true,
  });
  if (positionals.length !== 1) usage('give one output folder');
  return { output: positionals[0], gameTables: values['game-tables'] };
}

// A game file's path ("DATA/...") inside the DATA folder being built.
function inData(data, gamePath) {
  if (!gamePath.startsWith('DATA/')) throw new Error(`${gamePath} is not a path under DATA/`);
  return join(data, gamePath.slice('DATA/'.length));
}

function checkTools() {
  const problems = missingTools(TOOLS);
  if (problems.length === 0) return;
  for (const problem of problems) console.error(problem);
  process.exit(1);
}

function makeFolders(data) {
  for (const sub of [
    'CG/PHOTO',
    'CG/FRAME',
    'CG/PHOTOFRAME',
    'CG/MAP',
    'CG/HUSEN',
    'SOUND/SE',
    'SOUND/BGM',
    'MOVIE',
    'DATABASE',
    'SAVE',
  ]) {
    mkdirSync(join(data, sub), { recursive: true });
  }
}

function writeQuestionFiles(data, tables, progress) {
  for (const stage of questionRows(tables)) {
    writeFileSync(inData(data, stage.file), toCp932(csvText(stage)));
    progress.tick('questions');
  }
}

// Every task through the pool; the movie as soon as the last photograph is written, ahead of
// what is still queued. A place counts as drawn once its photograph is; its album pictures
// (map, frames and sticky note) follow.
async function buildTree(data, scratch, fonts, tables) {
  const tasks = pictureAndSoundTasks();
  const count = (kind) => tasks.filter((t) => t.kind === kind).length;
  const progress = new Progress(process.stdout, [
    { key: 'photo', label: 'places drawn', total: count('photo'), every: 10 },
    { key: 'album', label: 'maps and notes', total: count('album'), every: 20 },
    { key: 'picture', label: 'other pictures', total: count('picture') },
    { key: 'effect', label: 'sounds', total: count('effect') },
    { key: 'music', label: 'music', total: count('music') },
    { key: 'movie', label: 'movie', total: 1 },
    { key: 'questions', label: 'question files', total: tables.stages.length },
  ]);
  const pool = new WorkerPool(Math.min(MAX_WORKERS, availableParallelism()), {
    data,
    scratch,
    fonts,
  });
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
    writeQuestionFiles(data, tables, progress);
    return seconds;
  } finally {
    pool.close();
    progress.finish();
  }
}

async function main() {
  const { output, gameTables } = parseArguments(process.argv.slice(2));
  checkTools();
  const tables = readGameTables(findGameTables(gameTables));
  const target = join(resolve(output), 'DATA');
  if (existsSync(target)) usage(`${target} exists already; remove it first to make it anew`);
  mkdirSync(resolve(output), { recursive: true });

  const started = Date.now();
  const building = mkdtempSync(join(resolve(output), '.DATA-building-'));
  const scratch = mkdtempSync(join(tmpdir(), 'vorn-demo-'));
  try {
    makeFolders(building);
    const seconds = await buildTree(building, scratch, makeSubsetFonts(scratch), tables);
    renameSync(building, target);
    console.log(
      `wrote ${target} in ${((Date.now() - started) / 1000).toFixed(1)} s (movie ${seconds} s)`,
    );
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
