// The pieces of work the DATA tree is made of. Each writes its own files and depends on no
// other, except the movie, which shows the photographs and so waits for them; which process
// does a task, and in which order, changes nothing in what it writes.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fixedPictures } from './fixed-pictures.mjs';
import { writeEndingMovie } from './movie.mjs';
import { writeAlbumPictures, writePhoto } from './place-pictures.mjs';
import { PLACES, placeById } from './places.mjs';
import { EFFECTS, MUSIC, wavBytes, writeOgg } from './sound.mjs';
import { renderPng } from './svg.mjs';

const TASKS = {
  photo: ({ id }, { data }) => writePhoto(placeById(id), join(data, 'CG')),
  album: ({ id }, { data }) => writeAlbumPictures(placeById(id), join(data, 'CG')),
  picture: ({ name }, { data }) => writeFileSync(join(data, 'CG', name), renderPng(fixedPictures()[name]())),
  effect: ({ name }, { data }) => writeFileSync(join(data, 'SOUND', 'SE', name), wavBytes(EFFECTS[name]())),
  music: ({ name }, { data, scratch }) => writeOgg(MUSIC[name](), join(data, 'SOUND', 'BGM', name), join(scratch, `${name}.wav`)),
  movie: (_, { data, scratch }) => writeEndingMovie(data, scratch),
};

// Runs one task; context holds the DATA folder being built and a scratch folder.
export function runTask(task, context) {
  const run = TASKS[task.kind];
  if (!run) throw new Error(`no task ${task.kind}`);
  return run(task, context) ?? null;
}

// Every task but the movie, in the order they are best started: the photographs first, as the
// movie waits for them, then the longer tasks before the many short ones.
export function pictureAndSoundTasks() {
  return [
    ...PLACES.map((p) => ({ kind: 'photo', id: p.id })),
    ...Object.keys(MUSIC).map((name) => ({ kind: 'music', name })),
    ...PLACES.map((p) => ({ kind: 'album', id: p.id })),
    ...Object.keys(fixedPictures()).map((name) => ({ kind: 'picture', name })),
    ...Object.keys(EFFECTS).map((name) => ({ kind: 'effect', name })),
  ];
}
