// The five pictures of one place, named by its question id under DATA/CG/: the photograph
// (which the ending movie shows too, so it is drawn first) and the album's four.
import { writeFileSync } from 'node:fs';
import jpeg from 'jpeg-js';
import { join } from 'node:path';
import { photoFrameSvg, slotFrameSvg, stickyNoteSvg } from './album-pictures.mjs';
import { mapSvg } from './map.mjs';
import { photoSvg } from './photo.mjs';
import { renderPixels, renderPng } from './svg.mjs';

export function writeJpeg(pixels, path) {
  writeFileSync(path, jpeg.encode(pixels, 90).data);
}

export function writePhoto(place, cgDir) {
  writeJpeg(renderPixels(photoSvg(place)), join(cgDir, 'PHOTO', `photo${place.id}.jpg`));
}

export function writeAlbumPictures(place, cgDir) {
  const n = place.id;
  writeFileSync(join(cgDir, 'MAP', `map${n}.png`), renderPng(mapSvg(place)));
  writeFileSync(join(cgDir, 'FRAME', `frame${n}.png`), renderPng(slotFrameSvg(place)));
  writeFileSync(join(cgDir, 'PHOTOFRAME', `photoframe${n}.png`), renderPng(photoFrameSvg(place)));
  writeFileSync(join(cgDir, 'HUSEN', `husen${n}.png`), renderPng(stickyNoteSvg(place)));
}
