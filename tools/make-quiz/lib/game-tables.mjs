// The game's own tables, as the C++ tool game-tables prints them: the quiz of each stage
// (choices, first id, question file, letter pictures, choice boxes) and the album's file names
// and slots. The content tools take every name and layout from here instead of typing them.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const REPOSITORY = fileURLToPath(new URL('../../..', import.meta.url));
const BUILD_PRESETS = ['release', 'dev', 'asan'];

// The path of a C++ tool of the build (tools/NAME/NAME): the one given, or the first built
// in the repository's build folder.
export function findBuiltTool(name, given) {
  if (given) {
    if (!existsSync(given)) throw new Error(`${name} not found at ${given}`);
    return given;
  }
  for (const preset of BUILD_PRESETS) {
    const path = join(REPOSITORY, 'build', preset, 'tools', name, name);
    if (existsSync(path)) return path;
  }
  throw new Error(
    `${name} is not built: build it with "cmake --preset release && ` +
      `cmake --build --preset release --target ${name}", or give its path with --${name}`,
  );
}

export const findGameTables = (given) => findBuiltTool('game-tables', given);

// Runs game-tables and returns its tables, with each stage's question count worked out from
// the first ids (a stage owns the ids up to the next stage's first).
export function readGameTables(path) {
  let text;
  try {
    text = execFileSync(path, [], { encoding: 'utf8' });
  } catch (error) {
    throw new Error(`${path} did not run: ${error.message}`);
  }
  const tables = JSON.parse(text);
  const { stages, album } = tables;
  if (!Array.isArray(stages) || !album || !Array.isArray(album.photos)) {
    throw new Error(`${path} printed no stage and album tables`);
  }
  stages.forEach((stage, i) => {
    const next = i + 1 < stages.length ? stages[i + 1].firstId : album.photoCount + 1;
    stage.count = next - stage.firstId;
  });
  return tables;
}

// The stage that asks question id, and the album's files of photo number id.
export function stageOfId(tables, id) {
  return tables.stages.find((s) => id >= s.firstId && id < s.firstId + s.count);
}

export function photoFiles(tables, id) {
  return tables.album.photos[id - 1];
}
