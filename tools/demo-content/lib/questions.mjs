// The four question files: a header line, then one row per id in the row pattern of its stage,
// "id,name,picture 1,...,picture N,answer", written in Shift-JIS (CP932).
import { execFileSync } from 'node:child_process';
import { photoFiles } from './game-tables.mjs';
import { PLACES } from './places.mjs';
import { seededRandom, shuffled } from './random.mjs';

const SEED = 20240607;

// For each stage of the game's tables (game-tables.mjs): rows with the right picture and N-1 wrong ones of the same kind of place
// (prefectures for stages 1-2, countries for 3-4). The right answer's position runs through
// every position equally often, in a shuffled order.
export function questionRows(tables) {
  const random = seededRandom(SEED);
  const photoPath = (id) => photoFiles(tables, id).photo;
  return tables.stages.map((stage) => {
    const ids = Array.from({ length: stage.count }, (_, i) => stage.firstId + i);
    const kind = PLACES[stage.firstId - 1].kind;
    const sameKind = PLACES.filter((p) => p.kind === kind).map((p) => p.id);
    const positions = shuffled(
      ids.map((_, i) => (i % stage.choices) + 1),
      random,
    );
    const rows = ids.map((id, i) => {
      const wrong = shuffled(
        sameKind.filter((other) => other !== id),
        random,
      ).slice(0, stage.choices - 1);
      const answer = positions[i];
      const pictures = [...wrong];
      pictures.splice(answer - 1, 0, id);
      return { id, text: PLACES[id - 1].name, pictures: pictures.map(photoPath), answer };
    });
    return { ...stage, rows };
  });
}

export function csvText(stage) {
  const header = [
    'id',
    'name',
    ...Array.from({ length: stage.choices }, (_, i) => `picture${i + 1}`),
    'answer',
  ];
  const lines = [header.join(',')];
  for (const row of stage.rows)
    lines.push([row.id, row.text, ...row.pictures, row.answer].join(','));
  return lines.join('\r\n') + '\r\n';
}

// Through iconv, which refuses any character that CP932 cannot hold.
export function toCp932(text) {
  return execFileSync('iconv', ['-f', 'UTF-8', '-t', 'CP932'], {
    input: Buffer.from(text, 'utf8'),
  });
}
