// The five pictures of one place, named by its question id under DATA/CG/.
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

export function writePlacePictures(place, cgDir) {
  const n = place.id;
  writeJpeg(renderPixels(photoSvg(place)), join(cgDir, 'PHOTO', `photo${n}.jpg`));
  writeFileSync(join(cgDir, 'MAP', `map${n}.png`), renderPng(mapSvg(place)));
  writeFileSync(join(cgDir, 'FRAME', `frame${n}.png`), renderPng(slotFrameSvg(place)));
  writeFileSync(join(cgDir, 'PHOTOFRAME', `photoframe${n}.png`), renderPng(photoFrameSvg(place)));
  writeFileSync(join(cgDir, 'HUSEN', `husen${n}.png`), renderPng(stickyNoteSvg(place)));
}
