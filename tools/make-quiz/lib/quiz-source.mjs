// A quiz's source folder: quiz.csv (the places, see sheet.mjs), the pictures it names and an
// optional quiz.toml. Reads and checks everything that can be checked without decoding a
// picture, and returns the quiz with every problem and warning, each as "file:line: text".
// Only files inside the folder are read (source-files.mjs).
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { parse as parseToml } from 'smol-toml';
import { noteLayout } from './album-pictures.mjs';
import { hasControlCharacters, visible } from './control-characters.mjs';
import { authorCreditLines, creditLinesFit, titleFits } from './fixed-pictures.mjs';
import { NOTE_COLUMNS, readSheet, SHEET_NAME } from './sheet.mjs';
import { charactersWithoutShiftJis, gameTextWidth, shiftJisBytes } from './shift-jis.mjs';
import { MUSIC } from './sound.mjs';
import { realFolder, sourceEntry } from './source-files.mjs';

export const SETTINGS_NAME = 'quiz.toml';
export const DEFAULT_TITLE = 'Vorn Quiz';

// The quiz draws the name centred at 28 pixels on the 640-pixel screen; the game's files hold
// 255 bytes of a text.
const NAME_FONT_SIZE = 28;
const SCREEN_WIDTH = 640;
const MAX_TEXT_BYTES = 255;

// What quiz.toml may hold: each key with the kind of value it takes.
const SETTINGS = {
  title: 'text',
  subtitle: 'text',
  credits: 'list',
  stages: 'list',
  ending: 'text',
  music: 'text',
  background: 'text',
  stage_pictures: 'list',
};

export function located(file, line, message) {
  return line > 0 ? `${file}:${line}: ${message}` : `${file}: ${message}`;
}

// Problems in the order an author fixes them: the sheet's by line, then quiz.toml's, then the
// rest, each group in the order found.
export function sortedProblems(problems) {
  const key = (text) => {
    const match = /^(quiz\.csv|quiz\.toml)(?::(\d+))?: /.exec(text);
    if (!match) return [2, 0];
    return [match[1] === SHEET_NAME ? 0 : 1, Number(match[2] ?? 0)];
  };
  return problems
    .map((text, i) => ({ text, i, key: key(text) }))
    .sort((a, b) => a.key[0] - b.key[0] || a.key[1] - b.key[1] || a.i - b.i)
    .map(({ text }) => text);
}

class Findings {
  constructor() {
    this.problems = [];
    this.warnings = [];
  }

  problem(file, line, message) {
    this.problems.push(located(file, line, message));
  }

  warning(file, line, message) {
    this.warnings.push(located(file, line, `warning: ${message}`));
  }
}

function controlProblem(what, text) {
  const count = [...text].filter(hasControlCharacters).length;
  const held = count === 1 ? 'a control character' : 'control characters';
  return `the ${what} "${visible(text)}" holds ${held}, which the game cannot show`;
}

// A text that goes into the game's files: commas become "，" (the files cannot hold them),
// and it must have a Shift-JIS form of at most 255 bytes on one line.
function gameText(what, raw, line, findings) {
  let text = raw;
  if (text.includes(',')) {
    text = text.replaceAll(',', '，');
    findings.warning(
      SHEET_NAME,
      line,
      `the comma in the ${what} "${raw}" is written as "，": the game's files cannot hold a comma`,
    );
  }
  if (/[\r\n]/.test(text)) {
    findings.problem(SHEET_NAME, line, `the ${what} "${text}" runs over more than one line`);
    return null;
  }
  if (hasControlCharacters(text)) {
    findings.problem(SHEET_NAME, line, controlProblem(what, text));
    return null;
  }
  const missing = charactersWithoutShiftJis(text);
  if (missing.length > 0) {
    findings.problem(
      SHEET_NAME,
      line,
      `the ${what} "${text}" has characters with no Shift-JIS form: ${missing.join(' ')}`,
    );
    return null;
  }
  const bytes = shiftJisBytes(text).length;
  if (bytes > MAX_TEXT_BYTES) {
    findings.problem(
      SHEET_NAME,
      line,
      `the ${what} is ${bytes} bytes in Shift-JIS; the game holds at most ${MAX_TEXT_BYTES}`,
    );
    return null;
  }
  return text;
}

// A file that the source names, relative to the folder (root, with its links followed) and
// inside it: its path with the links followed, or null and a problem of file and line.
function sourceFile(root, what, value, [file, line], findings, wanted = 'file') {
  const { path, problem } = sourceEntry(root, value, wanted);
  if (problem) findings.problem(file, line, `the ${what} "${visible(value)}" ${problem}`);
  return path ?? null;
}

function readPlace(root, { line, values }, stages, findings) {
  const stageNumber = /^\d+$/.test(values.stage ?? '') ? Number(values.stage) : NaN;
  const stage = stages.find((s) => s.stage === stageNumber);
  if (!stage) {
    const numbers = stages.map((s) => s.stage);
    findings.problem(
      SHEET_NAME,
      line,
      `the stage "${visible(values.stage ?? '')}" is not ${numbers.slice(0, -1).join(', ')} or ${numbers.at(-1)}`,
    );
  }
  let name = null;
  if (!values.name) {
    findings.problem(SHEET_NAME, line, 'the name is empty');
  } else {
    name = gameText('name', values.name, line, findings);
    const width = name && gameTextWidth(name, NAME_FONT_SIZE);
    if (width > SCREEN_WIDTH) {
      findings.problem(
        SHEET_NAME,
        line,
        `the name "${name}" is ${width} pixels wide in the quiz's ${NAME_FONT_SIZE}-pixel ` +
          `font; the screen is ${SCREEN_WIDTH}`,
      );
      name = null;
    }
  }
  const notes = [];
  for (const column of NOTE_COLUMNS) {
    if (values[column]) notes.push(gameText(column, values[column], line, findings));
  }
  if (name && notes.every(Boolean)) {
    const layout = noteLayout(name, notes);
    if (!layout.fits) {
      findings.problem(
        SHEET_NAME,
        line,
        `the notes take ${layout.lines.length} lines on the sticky note and run off its ` +
          `bottom: shorten them`,
      );
    }
  }
  let photo = null;
  if (!values.photo) findings.problem(SHEET_NAME, line, 'no photo is given');
  else photo = sourceFile(root, 'photo', values.photo, [SHEET_NAME, line], findings);
  const optional = (column) =>
    values[column] ? sourceFile(root, column, values[column], [SHEET_NAME, line], findings) : null;
  return {
    line,
    stage: stage?.stage ?? null,
    name,
    notes: notes.filter(Boolean),
    photo,
    photoName: values.photo,
    map: optional('map'),
    mapName: values.map || null,
    choice: optional('choice'),
    choiceName: values.choice || null,
  };
}

// Gives each place its question id: the places of a stage in the order of the sheet, from
// the stage's first id on. A stage must have exactly as many places as it asks questions;
// those past its count get no id, since the ids after it belong to the next stage (or to
// nothing, after the last).
function numberPlaces(places, stages, findings) {
  for (const stage of stages) {
    const own = places.filter((p) => p.stage === stage.stage);
    own.slice(0, stage.count).forEach((place, i) => {
      place.id = stage.firstId + i;
    });
    if (own.length === stage.count) continue;
    const counted = `stage ${stage.stage} has ${own.length} places; it needs ${stage.count}`;
    if (own.length === 0) findings.problem(SHEET_NAME, 1, counted);
    else if (own.length < stage.count) findings.problem(SHEET_NAME, own.at(-1).line, counted);
    else findings.problem(SHEET_NAME, own[stage.count].line, `${counted}, from this line on`);
  }
  for (const stage of stages) {
    const seen = new Map();
    for (const place of places.filter((p) => p.stage === stage.stage && p.name)) {
      const first = seen.get(place.name);
      if (first) {
        findings.problem(
          SHEET_NAME,
          place.line,
          `"${place.name}" is already a place of stage ${stage.stage} (line ${first.line})`,
        );
      } else {
        seen.set(place.name, place);
      }
    }
  }
}

function readSettings(root, findings) {
  const settings = {};
  const { path, problem } = sourceEntry(root, SETTINGS_NAME);
  if (problem === 'does not exist') return settings;
  if (problem) {
    findings.problem(SETTINGS_NAME, 0, problem);
    return settings;
  }
  let parsed;
  try {
    parsed = parseToml(readFileSync(path, 'utf8'));
  } catch (error) {
    findings.problem(SETTINGS_NAME, error.line ?? 0, error.message.split('\n')[0]);
    return settings;
  }
  for (const [key, value] of Object.entries(parsed)) {
    const kind = SETTINGS[key];
    if (!kind) {
      findings.problem(
        SETTINGS_NAME,
        0,
        `unknown key "${key}" (the keys are ${Object.keys(SETTINGS).join(', ')})`,
      );
    } else if (kind === 'text' && typeof value !== 'string') {
      findings.problem(SETTINGS_NAME, 0, `${key} must be a text in quotes`);
    } else if (
      kind === 'list' &&
      !(Array.isArray(value) && value.every((item) => typeof item === 'string'))
    ) {
      findings.problem(SETTINGS_NAME, 0, `${key} must be a list of texts: ${key} = ["…", "…"]`);
    } else if ([value].flat().some(hasControlCharacters)) {
      for (const text of [value].flat().filter(hasControlCharacters)) {
        findings.problem(SETTINGS_NAME, 0, controlProblem(key, text));
      }
    } else {
      settings[key] = value;
    }
  }
  return settings;
}

// The author's music: the folder, and each loop of the game's that it holds. A loop it lacks
// is a warning (the tool's own plays); one that cannot be read is a problem.
function musicPaths(root, folder, findings) {
  const music = sourceFile(root, 'music folder', folder, [SETTINGS_NAME, 0], findings, 'folder');
  const loops = {};
  if (!music) return { music, loops };
  for (const name of Object.keys(MUSIC)) {
    const { path, problem } = sourceEntry(root, join(folder, name));
    if (path) {
      loops[name] = path;
    } else if (problem === 'does not exist') {
      findings.warning(SETTINGS_NAME, 0, `the music folder has no ${name}: the tool's own plays`);
    } else {
      findings.problem(SETTINGS_NAME, 0, `the music "${visible(join(folder, name))}" ${problem}`);
    }
  }
  return { music, loops };
}

function settingsPaths(root, settings, stages, findings) {
  const paths = { music: null, musicLoops: {}, background: null, stagePictures: [] };
  const named = (what, value) => sourceFile(root, what, value, [SETTINGS_NAME, 0], findings);
  if (settings.music) {
    const { music, loops } = musicPaths(root, settings.music, findings);
    paths.music = music;
    paths.musicLoops = loops;
  }
  if (settings.background) paths.background = named('background', settings.background);
  if (settings.stage_pictures) {
    if (settings.stage_pictures.length !== stages.length) {
      findings.problem(
        SETTINGS_NAME,
        0,
        `stage_pictures names ${settings.stage_pictures.length} pictures; the game has ${stages.length} stages`,
      );
    }
    paths.stagePictures = settings.stage_pictures.map((name) => named('stage picture', name));
  }
  if (settings.title !== undefined && !titleFits(settings.title)) {
    findings.problem(
      SETTINGS_NAME,
      0,
      `the title "${settings.title}" is too long for the title screen`,
    );
  }
  if (settings.credits && !creditLinesFit(authorCreditLines(settings.credits))) {
    findings.problem(
      SETTINGS_NAME,
      0,
      'the credits run off the bottom of their page: shorten them',
    );
  }
  if (settings.stages && settings.stages.length !== stages.length) {
    findings.problem(
      SETTINGS_NAME,
      0,
      `stages names ${settings.stages.length} stages; the game has ${stages.length}`,
    );
  }
  return paths;
}

// The quiz of a source folder, checked against the game's tables (game-tables.mjs).
export function readQuizSource(folder, tables) {
  const findings = new Findings();
  const root = realFolder(folder);
  const found = root ? sourceEntry(root, SHEET_NAME) : { problem: 'does not exist' };
  if (found.problem) {
    const missing = found.problem === 'does not exist';
    findings.problem(SHEET_NAME, 0, missing ? `not found in ${folder}` : found.problem);
    return { quiz: null, ...findings };
  }
  const sheet = readSheet(readFileSync(found.path));
  for (const { line, message } of sheet.problems) findings.problem(SHEET_NAME, line, message);
  const places = sheet.rows.map((row) => readPlace(root, row, tables.stages, findings));
  if (sheet.readable) numberPlaces(places, tables.stages, findings);
  const settings = readSettings(root, findings);
  const paths = settingsPaths(root, settings, tables.stages, findings);
  places.sort((a, b) => (a.id ?? Infinity) - (b.id ?? Infinity));
  const quiz = {
    title: settings.title ?? DEFAULT_TITLE,
    subtitle: settings.subtitle ?? '',
    credits: settings.credits ?? [],
    stageNames: settings.stages ?? [],
    ending: settings.ending ?? '',
    music: paths.music,
    musicLoops: paths.musicLoops,
    background: paths.background,
    backgroundName: settings.background ?? null,
    stagePictures: paths.stagePictures,
    stagePictureNames: settings.stage_pictures ?? [],
    encoding: sheet.encoding,
    places,
  };
  return { quiz, problems: findings.problems, warnings: findings.warnings };
}
