// The fonts the pictures are drawn with, and small copies of them for speed. resvg goes back
// to the font file for every glyph it draws, and with the full Noto CJK files (20 MB each)
// that made text the slowest part of the whole tree. hb-subset cuts them down to the
// characters the pictures use, which draws the same pixels in a fraction of the time.
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const NOTO = '/usr/share/fonts/opentype/noto';
export const FULL_FONTS = {
  regular: join(NOTO, 'NotoSansCJK-Regular.ttc'),
  bold: join(NOTO, 'NotoSansCJK-Bold.ttc'),
};
export const JAPANESE_FACE = 0; // the collections hold JP, KR, SC, TC and HK faces, JP first

export function checkFullFonts(fonts = FULL_FONTS) {
  for (const file of Object.values(fonts)) {
    if (!existsSync(file)) {
      throw new Error(
        `${file} is missing: install the Debian package fonts-noto-cjk (scripts/install-deps)`,
      );
    }
  }
}

// Every text on the pictures is written in this folder's captions, in the quiz's own texts
// (texts), or is made of ASCII (numbers): their characters are all the subset needs. A text
// with any other character is drawn with the full fonts (see svg.mjs), so a missing one costs
// time only.
export function pictureCharacters(texts = []) {
  const characters = new Set();
  for (let code = 0x20; code < 0x7f; code += 1) characters.add(String.fromCharCode(code));
  const add = (text) => {
    for (const ch of text) if (ch.codePointAt(0) >= 0x80) characters.add(ch);
  };
  const here = new URL('.', import.meta.url);
  const modules = readdirSync(here).filter((n) => n.endsWith('.mjs'));
  for (const name of modules.sort()) add(readFileSync(new URL(name, here), 'utf8'));
  for (const text of texts) add(text);
  return [...characters].sort();
}

// Writes the two subsets into folder and returns where they are, with their characters.
export function makeSubsetFonts(folder, texts = []) {
  checkFullFonts();
  const characters = pictureCharacters(texts);
  const textFile = join(folder, 'font-characters.txt');
  writeFileSync(textFile, characters.join(''));
  const subset = { characters };
  for (const [weight, file] of Object.entries(FULL_FONTS)) {
    subset[weight] = join(folder, `subset-${weight}.otf`);
    // All names and layout features are kept, so the subset is the same family and shapes
    // text the same way.
    execFileSync('hb-subset', [
      `--font-file=${file}`,
      `--face-index=${JAPANESE_FACE}`,
      `--text-file=${textFile}`,
      '--name-IDs=*',
      '--name-languages=*',
      '--layout-features=*',
      `--output-file=${subset[weight]}`,
    ]);
  }
  return subset;
}
