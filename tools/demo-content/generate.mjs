#!/usr/bin/env node
// Writes the complete demo DATA tree of Vorn Quiz into a folder:
//   node generate.mjs OUTPUT_FOLDER [--game-tables PATH] [--check-data PATH] [--source DIR]
//                     [--debug]
// It draws the demo as a quiz source folder (lib/source-folder.mjs: the sheet, the places'
// photographs and maps, the background) and hands it to make-quiz, which makes, checks and
// moves OUTPUT_FOLDER/DATA into place; nothing is left behind when a step fails, and an
// existing DATA is left alone (it may hold a save). The source folder is a scratch folder, or
// DIR (kept, as an example of a source folder). game-tables and check-data are the C++ tools
// of the build, found in the build folder when no path is given. Two runs give byte-identical
// files: every choice comes from the tables and fixed seeds.
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { availableParallelism, tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { buildQuiz } from 'vorn-make-quiz/lib/build.mjs';
import { debugWanted, exitOnFailure } from 'vorn-make-quiz/lib/failure.mjs';
import { makeSubsetFonts } from 'vorn-make-quiz/lib/fonts.mjs';
import { findBuiltTool, findGameTables, readGameTables } from 'vorn-make-quiz/lib/game-tables.mjs';
import { Progress } from 'vorn-make-quiz/lib/progress.mjs';
import { readQuizSource, sortedProblems } from 'vorn-make-quiz/lib/quiz-source.mjs';
import { CONTENT_TOOLS, missingTools } from 'vorn-make-quiz/lib/tools.mjs';
import { WorkerPool } from 'vorn-make-quiz/lib/worker-pool.mjs';
import { PLACES } from './lib/places.mjs';
import { writeSheetAndSettings } from './lib/source-folder.mjs';

const USAGE =
  'usage: node generate.mjs OUTPUT_FOLDER [--game-tables PATH] [--check-data PATH] [--source DIR] [--debug]';

// One worker per core, up to a few: each holds all the outlines in memory.
const MAX_WORKERS = 4;

function usage(message) {
  console.error(`${message}\n${USAGE}`);
  process.exit(2);
}

function parseArguments(args) {
  let parsed;
  try {
    parsed = parseArgs({
      args,
      options: {
        'game-tables': { type: 'string' },
        'check-data': { type: 'string' },
        source: { type: 'string' },
        debug: { type: 'boolean' },
      },
      allowPositionals: true,
    });
  } catch (error) {
    usage(error.message);
  }
  const { values, positionals } = parsed;
  if (positionals.length !== 1) usage('give one output folder');
  return {
    output: resolve(positionals[0]),
    gameTables: values['game-tables'],
    checkData: values['check-data'],
    source: values.source && resolve(values.source),
  };
}

// The demo's pictures of the source folder, drawn by the worker pool.
async function drawSource(folder, scratch) {
  for (const sub of ['photos', 'maps', 'icons']) mkdirSync(join(folder, sub), { recursive: true });
  writeSheetAndSettings(folder);
  const tasks = [
    { kind: 'background' },
    { kind: 'icon', name: 'japan' },
    { kind: 'icon', name: 'globe' },
    ...PLACES.flatMap((p) => [
      { kind: 'photo', id: p.id },
      { kind: 'map', id: p.id },
    ]),
  ];
  const progress = new Progress(process.stdout, 'drawing the demo places', [
    { key: 'photo', label: 'places drawn', total: PLACES.length, every: 10 },
    { key: 'map', label: 'maps drawn', total: PLACES.length, every: 10 },
    { key: 'background', label: 'background', total: 1 },
    { key: 'icon', label: 'stage pictures', total: 2 },
  ]);
  const fonts = makeSubsetFonts(scratch, ['沖縄']);
  const pool = new WorkerPool(Math.min(MAX_WORKERS, availableParallelism()), {
    root: folder,
    fonts,
    tasks: new URL('./lib/tasks.mjs', import.meta.url).href,
  });
  try {
    await Promise.all(tasks.map((task) => pool.run(task).then(() => progress.tick(task.kind))));
  } finally {
    pool.close();
    progress.finish();
  }
}

async function main() {
  const options = parseArguments(process.argv.slice(2));
  const missing = missingTools(CONTENT_TOOLS);
  if (missing.length > 0) {
    for (const line of missing) console.error(line);
    process.exit(1);
  }
  const tables = readGameTables(findGameTables(options.gameTables));
  const checkData = findBuiltTool('check-data', options.checkData);
  const scratch = mkdtempSync(join(tmpdir(), 'vorn-demo-'));
  const source = options.source ?? join(scratch, 'source');
  try {
    await drawSource(source, scratch);
    const checked = readQuizSource(source, tables);
    const result = await buildQuiz({ checked, tables, out: options.output, checkData });
    if (result.problems.length > 0) {
      throw new Error(sortedProblems(result.problems).join('\n'));
    }
    console.log(`wrote ${result.target} in ${process.uptime().toFixed(1)} s`);
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
}

main().catch((error) => exitOnFailure('generate', error, debugWanted(process.argv.slice(2))));
