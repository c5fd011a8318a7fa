// Makes the DATA tree of a quiz from its source folder (quiz-source.mjs): checks the source,
// makes the author's pictures (which finds the ones that do not decode), then draws the rest,
// writes the question files and checks the tree with check-data. The tree is built beside
// OUT/DATA and moved into place only when all of it is made and checked, so a failed run
// leaves nothing behind in OUT.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, renameSync, rmSync } from 'node:fs';
import { writeFileSync } from 'node:fs';
import { availableParallelism, tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { visible } from './control-characters.mjs';
import { makeSubsetFonts } from './fonts.mjs';
import { fixedPictures } from './fixed-pictures.mjs';
import { photoFiles } from './game-tables.mjs';
import { Progress } from './progress.mjs';
import { questionFileBytes, questionRows } from './questions.mjs';
import { located, SETTINGS_NAME } from './quiz-source.mjs';
import { SHEET_NAME } from './sheet.mjs';
import { EFFECTS, MUSIC } from './sound.mjs';
import { choicePath, effectPath, musicPath, placeMade } from './tasks.mjs';
import { WorkerPool } from './worker-pool.mjs';

// One worker per core, up to a few.
const MAX_WORKERS = 4;

// Whether a file is Ogg Vorbis: the first page's capture pattern and the Vorbis header.
export function isOggVorbis(path) {
  const head = readFileSync(path).subarray(0, 64);
  return head.subarray(0, 4).toString('latin1') === 'OggS' && head.includes('vorbis', 0, 'latin1');
}

// The author's music (the loops that quiz-source.mjs found): a problem for each that is not
// Ogg Vorbis.
export function checkMusic(quiz) {
  return Object.entries(quiz.musicLoops)
    .filter(([, path]) => !isOggVorbis(path))
    .map(([name]) => located(SETTINGS_NAME, 0, `the music ${name} is not an Ogg Vorbis file`));
}

// Every text the pictures may write, for the font subset.
function quizTexts(quiz) {
  return [
    quiz.title,
    quiz.subtitle,
    quiz.ending,
    ...quiz.credits,
    ...quiz.stageNames,
    ...quiz.places.flatMap((p) => [p.name ?? '', ...p.notes]),
  ];
}

function makeFolders(root, tables, quiz) {
  const paths = [
    ...tables.stages.map((s) => s.file),
    ...tables.album.photos.flatMap((p) => [
      p.photo,
      p.slotFrame,
      p.photoFrame,
      p.map,
      p.stickyNote,
    ]),
    tables.stages.at(-1).endingMovie,
    effectPath('x'),
    musicPath('x'),
    'DATA/SAVE/x',
  ];
  if (quiz.places.some((p) => p.choice)) paths.push(choicePath(1));
  for (const folder of new Set(paths.map(dirname)))
    mkdirSync(join(root, folder), { recursive: true });
}

// The author's pictures: the tasks that decode them, and what to call a problem with one.
// Every picture the sheet names is decoded, also on a row that has other problems, so that
// all of them are told in one run; a row without a map still gets its "no map" card.
function authorPictureTasks(quiz) {
  const tasks = [];
  for (const place of quiz.places) {
    const { id, line } = place;
    if (place.photo) tasks.push({ kind: 'photo', id, line });
    if (place.choice) tasks.push({ kind: 'choice', id, line });
    if (place.map || placeMade(place)) tasks.push({ kind: 'map', id, line });
  }
  if (quiz.background) tasks.push({ kind: 'background', line: 0 });
  quiz.stagePictures.forEach((path, index) => {
    if (path) tasks.push({ kind: 'stageIcon', index, line: 0 });
  });
  return tasks;
}

function pictureProblem(task, { what, source, problem }) {
  const file = task.line === 0 ? SETTINGS_NAME : SHEET_NAME;
  return located(file, task.line, `the ${what} "${visible(source)}" ${problem}`);
}

// check-data's lines about the tree in root, empty when it found nothing.
function checkTree(checkData, root) {
  try {
    execFileSync(checkData, [root], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
    return [];
  } catch (error) {
    if (error.status !== 1) throw new Error(`${checkData} did not run: ${error.message}`);
    return error.stdout.trim().split('\n');
  }
}

// Builds OUT/DATA. checked: { quiz, problems, warnings } from readQuizSource. Returns
// { problems, warnings, target }: nothing is written when problems is not empty.
// Warnings are printed on stderr as soon as they are known; problems are returned.
export async function buildQuiz({
  checked,
  tables,
  out,
  checkData,
  stdout = process.stdout,
  stderr = process.stderr,
}) {
  const { quiz } = checked;
  const warnings = [...checked.warnings];
  const problems = [...checked.problems];
  if (quiz) problems.push(...checkMusic(quiz));
  for (const line of warnings) stderr.write(`${line}\n`);
  if (!quiz) return { problems, warnings };

  const target = join(resolve(out), 'DATA');
  if (existsSync(target)) {
    problems.push(`${target} exists already; remove it (or choose another folder) to make it anew`);
    return { problems, warnings };
  }
  mkdirSync(resolve(out), { recursive: true });
  const building = mkdtempSync(join(resolve(out), '.quiz-building-'));
  const scratch = mkdtempSync(join(tmpdir(), 'vorn-make-quiz-'));
  let progress = null;
  let pool = null;
  try {
    makeFolders(building, tables, quiz);
    const fonts = makeSubsetFonts(scratch, quizTexts(quiz));
    const context = { root: building, scratch, fonts, tables, quiz };
    pool = new WorkerPool(Math.min(MAX_WORKERS, availableParallelism()), context);

    const pictures = authorPictureTasks(quiz);
    const count = (kind) => pictures.filter((t) => t.kind === kind).length;
    progress = new Progress(stdout, "reading the quiz's pictures", [
      { key: 'photo', label: 'photos', total: count('photo'), every: 20 },
      { key: 'choice', label: 'choice pictures', total: count('choice'), every: 20 },
      { key: 'map', label: 'maps', total: count('map'), every: 20 },
      { key: 'background', label: 'background', total: count('background') },
      { key: 'stageIcon', label: 'stage pictures', total: count('stageIcon') },
    ]);
    const found = await Promise.all(
      pictures.map((task) =>
        pool.run(task).then((result) => {
          progress.tick(task.kind);
          return result && pictureProblem(task, result);
        }),
      ),
    );
    progress.finish();
    problems.push(...found.filter(Boolean));
    if (problems.length > 0) return { problems, warnings };

    const fixed = Object.keys(fixedPictures(quiz, tables));
    const effects = Object.keys(EFFECTS);
    const loops = Object.keys(MUSIC);
    progress = new Progress(stdout, "making the game's pictures, sounds and movie", [
      { key: 'album', label: 'frames and notes', total: quiz.places.length, every: 20 },
      { key: 'picture', label: 'other pictures', total: fixed.length },
      { key: 'effect', label: 'sounds', total: effects.length },
      { key: 'music', label: 'music', total: loops.length },
      { key: 'movie', label: 'movie', total: 1 },
    ]);
    const tasks = [
      { kind: 'movie' },
      ...loops.map((name) => ({ kind: 'music', name })),
      ...quiz.places.map((p) => ({ kind: 'album', id: p.id })),
      ...fixed.map((path) => ({ kind: 'picture', path })),
      ...effects.map((name) => ({ kind: 'effect', name })),
    ];
    await Promise.all(tasks.map((task) => pool.run(task).then(() => progress.tick(task.kind))));
    progress.finish();
    progress = null;

    const pictureOf = (id) =>
      quiz.places.find((p) => p.id === id).choice ? choicePath(id) : photoFiles(tables, id).photo;
    for (const stage of questionRows(quiz.places, tables, pictureOf)) {
      writeFileSync(join(building, stage.file), questionFileBytes(stage));
    }

    const found2 = checkTree(checkData, building);
    if (found2.length > 0) {
      problems.push(...found2.map((line) => `check-data found in what was made: ${line}`));
      return { problems, warnings };
    }
    renameSync(join(building, 'DATA'), target);
    return { problems, warnings, target };
  } finally {
    progress?.finish();
    pool?.close();
    rmSync(building, { recursive: true, force: true });
    rmSync(scratch, { recursive: true, force: true });
  }
}
