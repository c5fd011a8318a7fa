// The question files: a header line, then one row per question id in the row pattern of its
// stage, "id,name,picture 1,...,picture N,answer", in Shift-JIS (CP932). The wrong pictures
// of a question are other places of the same stage, drawn with a seeded generator, so the
// same quiz always gives the same files.
import { seededRandom, shuffled } from './random.mjs';
import { shiftJisBytes } from './shift-jis.mjs';

// A seed from the names: the same quiz gets the same rows, another quiz other ones.
function seedOf(places) {
  let hash = 2166136261;
  for (const ch of places.map((p) => p.name).join('\n')) {
    hash = Math.imul(hash ^ ch.codePointAt(0), 16777619) >>> 0;
  }
  return hash;
}

const setKey = (ids) => [...ids].sort((a, b) => a - b).join(' ');

// N-1 wrong ids for a question, avoiding a set of pictures that an earlier question of the
// stage already offered, where another draw can.
function wrongChoices(id, others, count, offered, random) {
  let wrong = [];
  for (let attempt = 0; attempt < 20; attempt += 1) {
    wrong = shuffled(others, random).slice(0, count);
    if (!offered.has(setKey([id, ...wrong]))) break;
  }
  offered.add(setKey([id, ...wrong]));
  return wrong;
}

// For each stage of the game's tables: its rows. pictureOf(id) is the path of the picture a
// question shows for place id. The right answer's position runs through every position as
// evenly as the count allows, in a shuffled order.
export function questionRows(places, tables, pictureOf) {
  const random = seededRandom(seedOf(places));
  const nameOf = new Map(places.map((p) => [p.id, p.name]));
  return tables.stages.map((stage) => {
    const ids = Array.from({ length: stage.count }, (_, i) => stage.firstId + i);
    const positions = shuffled(
      ids.map((_, i) => (i % stage.choices) + 1),
      random,
    );
    const offered = new Set();
    const rows = ids.map((id, i) => {
      const others = ids.filter((other) => other !== id);
      const pictures = wrongChoices(id, others, stage.choices - 1, offered, random);
      const answer = positions[i];
      pictures.splice(answer - 1, 0, id);
      return { id, text: nameOf.get(id), pictures: pictures.map(pictureOf), answer };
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
  for (const row of stage.rows) {
    lines.push([row.id, row.text, ...row.pictures, row.answer].join(','));
  }
  return lines.join('\r\n') + '\r\n';
}

export function questionFileBytes(stage) {
  return shiftJisBytes(csvText(stage));
}
