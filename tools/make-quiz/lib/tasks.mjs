// The pieces of work a DATA tree is made of, run in the worker threads (thread-worker.mjs). Each
// writes its own files under the game folder being built (context.root) and depends on no
// other, except the stage buttons and the movie, which show the photographs and so run after
// them; which thread runs a task, and when, changes nothing in what it writes. A task that
// finds a fault in the author's files returns { problem } instead of failing.
import { copyFileSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { mapCardSvg, photoFrameSvg, slotFrameSvg, stickyNoteSvg } from './album-pictures.mjs';
import { MAP_WINDOW } from './album-pictures.mjs';
import { fittedMap, screenPhoto, writeBackground, writeStageIcon } from './author-pictures.mjs';
import { fixedPictures } from './fixed-pictures.mjs';
import { photoFiles } from './game-tables.mjs';
import { writeEndingMovie } from './movie.mjs';
import { EFFECTS, MUSIC, wavBytes, writeOgg } from './sound.mjs';
import { renderPng } from './svg.mjs';

export const BACKGROUND_PATH = 'DATA/CG/bg.png';
export const choicePath = (id) => `DATA/CG/CHOICE/choice${id}.jpg`;
export const effectPath = (name) => `DATA/SOUND/SE/${name}`;
export const musicPath = (name) => `DATA/SOUND/BGM/${name}`;
const stageIconPath = (scratch, index) => join(scratch, `stage-icon-${index + 1}.png`);

const placeOf = (quiz, id) => quiz.places.find((p) => p.id === id);
const placeAt = (quiz, line) => quiz.places.find((p) => p.line === line);

// Whether the place goes into the game: it has a question id and a name. The pictures of any
// other place are only decoded, to find what is wrong with them.
export const placeMade = (place) => Boolean(place.id && place.name);

// The author's loop of this name in the quiz's music folder, or null.
export const authorMusic = (quiz, name) => quiz.musicLoops[name] ?? null;

async function authorPicture(what, source, make) {
  try {
    await make();
    return null;
  } catch (error) {
    return { problem: error.message, what, source };
  }
}

const TASKS = {
  photo: ({ line }, { root, tables, quiz }) => {
    const place = placeAt(quiz, line);
    return authorPicture('photo', place.photoName, async () => {
      const jpeg = await screenPhoto(place.photo);
      if (placeMade(place)) writeFileSync(join(root, photoFiles(tables, place.id).photo), jpeg);
    });
  },
  choice: ({ line }, { root, quiz }) => {
    const place = placeAt(quiz, line);
    return authorPicture('choice', place.choiceName, async () => {
      const jpeg = await screenPhoto(place.choice);
      if (placeMade(place)) writeFileSync(join(root, choicePath(place.id)), jpeg);
    });
  },
  map: ({ line }, { root, tables, quiz }) => {
    const place = placeAt(quiz, line);
    return authorPicture('map', place.mapName, async () => {
      const map = place.map
        ? await fittedMap(place.map, MAP_WINDOW.width, MAP_WINDOW.height)
        : null;
      if (!placeMade(place)) return;
      writeFileSync(
        join(root, photoFiles(tables, place.id).map),
        renderPng(mapCardSvg(place, map)),
      );
    });
  },
  background: (_, { root, quiz }) =>
    authorPicture('background', quiz.backgroundName, () =>
      writeBackground(quiz.background, join(root, BACKGROUND_PATH)),
    ),
  album: ({ id }, { root, tables, quiz }) => {
    const place = placeOf(quiz, id);
    const files = photoFiles(tables, id);
    writeFileSync(join(root, files.slotFrame), renderPng(slotFrameSvg(place)));
    writeFileSync(join(root, files.photoFrame), renderPng(photoFrameSvg(place)));
    writeFileSync(join(root, files.stickyNote), renderPng(stickyNoteSvg(place)));
  },
  stageIcon: ({ index }, { scratch, quiz }) =>
    authorPicture('stage picture', quiz.stagePictureNames[index], () =>
      writeStageIcon(quiz.stagePictures[index], stageIconPath(scratch, index)),
    ),
  picture: ({ path }, { root, scratch, tables, quiz }) => {
    const pictures = tables.stages.map((stage, i) =>
      quiz.stagePictures[i]
        ? { icon: readFileSync(stageIconPath(scratch, i)) }
        : { photo: readFileSync(join(root, photoFiles(tables, stage.firstId).photo)) },
    );
    writeFileSync(join(root, path), renderPng(fixedPictures(quiz, tables, pictures)[path]()));
  },
  effect: ({ name }, { root }) =>
    writeFileSync(join(root, effectPath(name)), wavBytes(EFFECTS[name]())),
  music: ({ name }, { root, scratch, quiz }) => {
    const own = authorMusic(quiz, name);
    if (own) copyFileSync(own, join(root, musicPath(name)));
    else writeOgg(MUSIC[name](), join(root, musicPath(name)), join(scratch, `${name}.wav`));
  },
  movie: (_, { root, scratch, tables, quiz }) =>
    writeEndingMovie({
      quiz,
      photoOf: (id) => join(root, photoFiles(tables, id).photo),
      authorLoop: authorMusic(quiz, 'title.ogg'),
      moviePath: join(root, tables.stages.at(-1).endingMovie),
      scratchDir: scratch,
    }),
};

// Runs one task; context holds the game folder being built, a scratch folder, the game's
// tables and the quiz.
export async function runTask(task, context) {
  const run = TASKS[task.kind];
  if (!run) throw new Error(`no task ${task.kind}`);
  return (await run(task, context)) ?? null;
}
