#!/usr/bin/env node
// Turns a quiz's source folder into a complete, checked DATA tree:
//   node make-quiz.mjs SOURCE_FOLDER OUTPUT_FOLDER [--game-tables PATH] [--check-data PATH]
//                      [--debug]
// SOURCE_FOLDER holds quiz.csv, the pictures it names and an optional quiz.toml (see the
// README); OUTPUT_FOLDER/DATA is written, or nothing at all when the source has problems:
// then each is printed as "file:line: what is wrong" and the exit status is 1. game-tables
// and check-data are the C++ tools of the build, found in the build folder when not given.
// An unexpected error is one line; --debug (or VORN_DEBUG=1) adds where it happened.
import { resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { buildQuiz } from './lib/build.mjs';
import { debugWanted, exitOnFailure } from './lib/failure.mjs';
import { findGameTables, findBuiltTool, readGameTables } from './lib/game-tables.mjs';
import { readQuizSource, sortedProblems } from './lib/quiz-source.mjs';
import { CONTENT_TOOLS, missingTools } from './lib/tools.mjs';

const USAGE =
  'usage: node make-quiz.mjs SOURCE_FOLDER OUTPUT_FOLDER [--game-tables PATH] [--check-data PATH] [--debug]';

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
        debug: { type: 'boolean' },
      },
      allowPositionals: true,
    });
  } catch (error) {
    usage(error.message);
  }
  const { values, positionals } = parsed;
  if (positionals.length !== 2) usage('give the source folder and the output folder');
  return {
    source: resolve(positionals[0]),
    out: resolve(positionals[1]),
    gameTables: values['game-tables'],
    checkData: values['check-data'],
  };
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
  const checked = readQuizSource(options.source, tables);
  const result = await buildQuiz({ checked, tables, out: options.out, checkData });
  for (const line of sortedProblems(result.problems)) console.error(line);
  if (result.problems.length > 0) {
    const count = result.problems.length;
    console.error(`${count} problem${count === 1 ? '' : 's'}: nothing was written`);
    process.exit(1);
  }
  const seconds = process.uptime().toFixed(1);
  console.log(`wrote ${result.target} in ${seconds} s; check-data found nothing`);
}

main().catch((error) => exitOnFailure('make-quiz', error, debugWanted(process.argv.slice(2))));
