#!/usr/bin/env node
// Writes the complete demo DATA tree of Vorn Quiz into a folder:
//   node generate.mjs OUTPUT_FOLDER     (makes OUTPUT_FOLDER/DATA)
// The tree is built beside the target and moved into place at the end, so an interrupted run
// never leaves a half-made DATA behind. An existing DATA is left alone (it may hold a save).
// Two runs give byte-identical files: every choice comes from the tables and a fixed seed.
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { fixedPictures } from './lib/fixed-pictures.mjs';
import { writeEndingMovie } from './lib/movie.mjs';
import { PLACES } from './lib/places.mjs';
import { csvText, questionRows, toCp932 } from './lib/questions.mjs';
import { EFFECTS, MUSIC, wavBytes, writeOgg } from './lib/sound.mjs';
import { renderPng } from './lib/svg.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const WORKERS = 2;

function usage(message) {
  console.error(`${message}\nusage: node generate.mjs OUTPUT_FOLDER`);
  process.exit(2);
}

function checkTools() {
  for (const [tool, args, pkg] of [['ffmpeg', ['-version'], 'ffmpeg'], ['oggenc', ['--version'], 'vorbis-tools'], ['iconv', ['--version'], 'libc-bin']]) {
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

// The places' pictures in child processes, ids dealt out alternately so both get a fair share.
function drawPlacesInWorkers(cgDir) {
  const jobs = [];
  for (let w = 0; w < WORKERS; w += 1) {
    const ids = PLACES.filter((_, i) => i % WORKERS === w).map((p) => String(p.id));
    jobs.push(new Promise((done, fail) => {
      const child = spawn(process.execPath, [join(here, 'lib', 'place-worker.mjs'), cgDir, ...ids], { stdio: 'inherit' });
      child.on('error', fail);
      child.on('exit', (code) => (code === 0 ? done() : fail(new Error(`a picture worker failed (exit ${code})`))));
    }));
  }
  return Promise.all(jobs);
}

function writeFixedPictures(cgDir) {
  for (const [name, make] of Object.entries(fixedPictures())) writeFileSync(join(cgDir, name), renderPng(make()));
}

function writeSounds(data, scratch) {
  for (const [name, make] of Object.entries(EFFECTS)) writeFileSync(join(data, 'SOUND', 'SE', name), wavBytes(make()));
  for (const [name, make] of Object.entries(MUSIC)) writeOgg(make(), join(data, 'SOUND', 'BGM', name), join(scratch, 'music.wav'));
}

function writeQuestionFiles(data) {
  for (const stage of questionRows()) writeFileSync(join(data, 'DATABASE', stage.file), toCp932(csvText(stage)));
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
    const cg = join(building, 'CG');
    const places = drawPlacesInWorkers(cg);
    writeQuestionFiles(building);
    writeFixedPictures(cg);
    writeSounds(building, scratch);
    await places;
    const seconds = writeEndingMovie(building, scratch);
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
