// The author's own pictures, in whatever common format and size they come (JPEG, PNG, WebP;
// camera photos of several megabytes, turned as their EXIF orientation says), made into the
// pictures the game shows: photographs cover-cropped to the screen's 4:3, never stretched;
// maps fitted whole into their card; a background cover-cropped to the screen.
import { writeFileSync } from 'node:fs';
import sharp from 'sharp';

export const PHOTO_WIDTH = 640;
export const PHOTO_HEIGHT = 480;
const JPEG_QUALITY = 90;

// sharp's own message, shortened to its first line.
function why(error) {
  return String(error.message ?? error).split('\n')[0];
}

// Throws an Error whose message says why the picture cannot be read.
async function decoded(path, make) {
  try {
    return await make(sharp(path, { failOn: 'error' }).rotate());
  } catch (error) {
    throw new Error(`cannot be read as a picture (${why(error)})`);
  }
}

// A photograph (or a choice picture): 640x480 JPEG, the middle of the picture cropped to 4:3.
// Transparent parts of a PNG show white.
export function screenPhoto(source) {
  return decoded(source, (image) =>
    image
      .resize(PHOTO_WIDTH, PHOTO_HEIGHT, { fit: 'cover', position: 'centre' })
      .flatten({ background: '#ffffff' })
      .jpeg({ quality: JPEG_QUALITY })
      .toBuffer(),
  );
}

export async function writeScreenPhoto(source, target) {
  writeFileSync(target, await screenPhoto(source));
}

// The backdrop of the stage map, the quiz and the album: 640x480 PNG, cropped like a photo.
export async function writeBackground(source, target) {
  const png = await decoded(source, (image) =>
    image
      .resize(PHOTO_WIDTH, PHOTO_HEIGHT, { fit: 'cover', position: 'centre' })
      .flatten({ background: '#ffffff' })
      .png()
      .toBuffer(),
  );
  writeFileSync(target, png);
}

// A map whole, as large as fits in width x height: { png, width, height }.
export async function fittedMap(source, width, height) {
  const { data, info } = await decoded(source, (image) =>
    image.resize(width, height, { fit: 'inside' }).png().toBuffer({ resolveWithObject: true }),
  );
  return { png: data, width: info.width, height: info.height };
}

// A stage's icon on its card: 50x50 PNG, the picture whole in the middle, transparency kept.
export async function writeStageIcon(source, target) {
  const png = await decoded(source, (image) =>
    image
      .resize(50, 50, { fit: 'contain', background: { r: 0, g: 0, b: 0, alpha: 0 } })
      .png()
      .toBuffer(),
  );
  writeFileSync(target, png);
}
