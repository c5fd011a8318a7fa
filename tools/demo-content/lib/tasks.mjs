// The demo's drawings, run in make-quiz's worker threads: each writes one picture of the
// source folder (context.root). Which thread draws what, and when, changes nothing in the
// files.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { renderPng } from 'vorn-make-quiz/lib/svg.mjs';
import { backgroundSvg } from './background.mjs';
import { mapSvg } from './map.mjs';
import { photoSvg } from './photo.mjs';
import { placeById } from './places.mjs';
import { stageIconSvg } from './stage-icons.mjs';

export const photoFile = (id) => `photos/place${id}.png`;
export const mapFile = (id) => `maps/map${id}.png`;
export const BACKGROUND_FILE = 'background.png';
export const iconFile = (kind) => `icons/${kind}.png`;

const TASKS = {
  photo: ({ id }, { root }) =>
    writeFileSync(join(root, photoFile(id)), renderPng(photoSvg(placeById(id)))),
  map: ({ id }, { root }) =>
    writeFileSync(join(root, mapFile(id)), renderPng(mapSvg(placeById(id)))),
  icon: ({ name }, { root }) =>
    writeFileSync(join(root, iconFile(name)), renderPng(stageIconSvg(name))),
  background: (_, { root }) =>
    writeFileSync(join(root, BACKGROUND_FILE), renderPng(backgroundSvg())),
};

export function runTask(task, context) {
  const run = TASKS[task.kind];
  if (!run) throw new Error(`no task ${task.kind}`);
  return run(task, context) ?? null;
}
