// Every picture that does not belong to one place: backgrounds, buttons, pins, marks, the
// stage buttons, the title logo, the credit pages and the letter badges of the choices.
// Sizes follow the screen positions the game draws them at (see the comments).
import { emptySlotFrameSvg, questionMarkNoteSvg } from './album-pictures.mjs';
import { svgDocument } from './svg.mjs';
import { fittedSize, fittedText, textElement, textWidth, wrap } from './text.mjs';

const W = 640;
const H = 480;

const SHADOW = (id, dx, dy, blur, opacity) =>
  `<filter id="${id}" x="-20%" y="-20%" width="140%" height="140%">` +
  `<feDropShadow dx="${dx}" dy="${dy}" stdDeviation="${blur}" flood-color="#000" flood-opacity="${opacity}"/></filter>`;

// Outlined display text: a dark stroke under a coloured fill.
function bigText(x, y, text, size, fill, stroke, anchor = 'middle', strokeWidth = size / 7) {
  const outline = `stroke="${stroke}" stroke-width="${strokeWidth}" stroke-linejoin="round"`;
  return (
    textElement(x, y, text, { size, weight: 'bold', fill: 'none', anchor, extra: outline }) +
    textElement(x, y, text, { size, weight: 'bold', fill, anchor })
  );
}

// Old paper with grain and stains: the defs of the paper backdrops (url(#paper), #grain, #stain).
export const PAPER_DEFS = `
    <radialGradient id="paper" cx="0.5" cy="0.5" r="0.75">
      <stop offset="0" stop-color="#f6ecd2"/><stop offset="1" stop-color="#d9c59a"/>
    </radialGradient>
    <filter id="grain" x="0" y="0" width="100%" height="100%">
      <feTurbulence type="fractalNoise" baseFrequency="0.8" numOctaves="2" seed="5"/>
      <feColorMatrix values="0 0 0 0 0.45  0 0 0 0 0.35  0 0 0 0 0.2  0 0 0 0.09 0"/>
    </filter>
    <filter id="stain" x="0" y="0" width="100%" height="100%">
      <feTurbulence type="fractalNoise" baseFrequency="0.008" numOctaves="3" seed="9"/>
      <feColorMatrix values="0 0 0 0 0.55  0 0 0 0 0.42  0 0 0 0 0.2  0 0 0 0.35 -0.08"/>
    </filter>`;

// The backdrop of the stage map, the quiz and the album when the quiz brings none of its
// own: old paper, pale so that the album's black counters and the quiz banner stand out.
export function paperBackground() {
  const defs = PAPER_DEFS;
  const body = `
    <rect width="${W}" height="${H}" fill="url(#paper)"/>
    <rect width="${W}" height="${H}" filter="url(#stain)"/>
    <rect width="${W}" height="${H}" filter="url(#grain)"/>
    <rect x="4" y="4" width="${W - 8}" height="${H - 8}" fill="none" stroke="#8a6d3b"
      stroke-opacity="0.6" stroke-width="2"/>`;
  return svgDocument(W, H, body, defs);
}

// Behind the three white text lines of the quiz, drawn at (75, 18): the counter at (90, 33),
// the name at y 60 and the question at y 100, centred on x 320.
function questionBanner() {
  const defs =
    SHADOW('s', 0, 3, 3, 0.45) +
    '<linearGradient id="navy" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1d3b6e"/><stop offset="1" stop-color="#0f2145"/></linearGradient>';
  const body =
    '<rect x="3" y="3" width="484" height="116" rx="14" fill="url(#navy)" fill-opacity="0.93" stroke="#e8c872" stroke-width="3" filter="url(#s)"/>' +
    '<rect x="10" y="10" width="470" height="102" rx="9" fill="none" stroke="#e8c872" stroke-opacity="0.45"/>';
  return svgDocument(490, 125, body, defs);
}

const PIN_COLOURS = { blue: '#2f6fde', green: '#2fae4e', yellow: '#f2c230', red: '#e0383e' };

// A push pin, 36x44: the head at the top, the needle pointing down.
function pin(colour) {
  const defs =
    SHADOW('s', 2, 2, 1.5, 0.45) +
    `<radialGradient id="head" cx="0.35" cy="0.3" r="0.7"><stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/>` +
    `<stop offset="0.25" stop-color="${colour}"/><stop offset="1" stop-color="${colour}" stop-opacity="1"/></radialGradient>`;
  const body =
    '<g filter="url(#s)">' +
    '<path d="M17 26 L18.5 42 L20 26 Z" fill="#9aa3ad" stroke="#59616b" stroke-width="0.6"/>' +
    `<ellipse cx="18" cy="25" rx="8" ry="3" fill="${colour}" stroke="#00000055"/>` +
    `<rect x="13" y="14" width="10" height="11" fill="${colour}"/>` +
    '<circle cx="18" cy="13" r="11" fill="url(#head)" stroke="#00000044"/></g>';
  return svgDocument(36, 44, body, defs);
}

// The right and wrong marks, 300x300 at (170, 170): centred over the choices.
function rightMark() {
  const body =
    '<circle cx="150" cy="150" r="112" fill="none" stroke="#ffffff" stroke-width="54" stroke-opacity="0.9"/>' +
    '<circle cx="150" cy="150" r="112" fill="none" stroke="#e63946" stroke-width="38"/>';
  return svgDocument(300, 300, `<g filter="url(#s)">${body}</g>`, SHADOW('s', 0, 4, 4, 0.4));
}

function wrongMark() {
  const cross = (stroke, width) =>
    `<path d="M55 55 L245 245 M245 55 L55 245" stroke="${stroke}" stroke-width="${width}" stroke-linecap="round"/>`;
  return svgDocument(
    300,
    300,
    `<g filter="url(#s)">${cross('#ffffff', 64)}${cross('#1d4ed8', 46)}</g>`,
    SHADOW('s', 0, 4, 4, 0.4),
  );
}

// Drawn over the last question at (0, 0): a band across the middle with confetti around.
function stageClear() {
  const confetti = [];
  const colours = ['#e63946', '#f4a261', '#2a9d8f', '#457b9d', '#e9c46a', '#8e44ad'];
  for (let i = 0; i < 70; i += 1) {
    const x = (i * 97.3) % W;
    const y = 40 + ((i * 57.7) % 400);
    // Clear of the band and of the question text behind the picture.
    if (y > 150 && y < 330) continue;
    if (y < 150 && x > 60 && x < 580) continue;
    confetti.push(
      `<rect x="${x.toFixed(1)}" y="${y.toFixed(1)}" width="9" height="5" fill="${colours[i % colours.length]}" ` +
        `transform="rotate(${(i * 41) % 180} ${x.toFixed(1)} ${y.toFixed(1)})"/>`,
    );
  }
  const body =
    `<rect width="${W}" height="${H}" fill="#ffffff" fill-opacity="0.25"/>` +
    confetti.join('') +
    '<rect x="0" y="165" width="640" height="150" fill="#0f2145" fill-opacity="0.82"/>' +
    '<rect x="0" y="171" width="640" height="2" fill="#e8c872"/><rect x="0" y="307" width="640" height="2" fill="#e8c872"/>' +
    bigText(320, 250, 'STAGE CLEAR!', 64, '#ffd447', '#7a4b00') +
    bigText(320, 292, 'ステージクリア！', 28, '#ffffff', '#0f2145');
  return svgDocument(W, H, body);
}

// Drawn over the last question at (0, 0); the title button comes on top at (13, 420).
function gameOver() {
  const body =
    `<rect width="${W}" height="${H}" fill="#000000" fill-opacity="0.58"/>` +
    bigText(320, 230, 'GAME OVER', 72, '#ff5a5f', '#3a0508') +
    bigText(320, 280, 'ざんねん！ もう一度ちょうせんしよう', 24, '#ffffff', '#000000');
  return svgDocument(W, H, body);
}

// A rounded button with a label; width and height as the screen allows.
function labelButton(width, height, label, top, bottom, size = 18, extraHeight = 0) {
  const defs =
    SHADOW('s', 0, 2, 1.5, 0.5) +
    `<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/></linearGradient>`;
  const body =
    `<rect x="2" y="2" width="${width - 5}" height="${height - 5}" rx="${(height - 5) / 2}" fill="url(#g)" stroke="#ffffff" stroke-width="2" filter="url(#s)"/>` +
    `<rect x="8" y="5" width="${width - 17}" height="${(height - 5) / 2 - 3}" rx="${(height - 5) / 4}" fill="#ffffff" fill-opacity="0.22"/>` +
    bigText(
      (width - 1) / 2,
      height / 2 + size * 0.36,
      label,
      size,
      '#ffffff',
      '#00000066',
      'middle',
      3,
    );
  return svgDocument(width, height + extraHeight, body, defs);
}

// The title screen's buttons along y 437: start at x 206, album 309, credit 424, end 544. Each
// is narrower than the gap to the next one and 38 high, so all stay on the screen.
const titleButtons = {
  'start.png': () => labelButton(96, 38, 'スタート', '#f08a24', '#c4540a', 17),
  'album.png': () => labelButton(104, 38, 'アルバム', '#3aa76d', '#1d7046', 17),
  'credit.png': () => labelButton(112, 38, 'クレジット', '#4f79d8', '#2a4ea6', 17),
  'end.png': () => labelButton(88, 38, 'おわる', '#8d8d8d', '#5b5b5b', 17),
};

// 200x70, the size of the game-over screen's fixed "title" click area at (13, 420); the last
// 10 rows fall below the screen and are left transparent.
function titleButton() {
  return labelButton(200, 60, 'タイトルへ', '#e0383e', '#9e1a1f', 22, 10);
}

function roundIcon(size, colour, glyph) {
  const c = size / 2;
  const defs = SHADOW('s', 0, 2, 1.5, 0.45);
  return svgDocument(
    size,
    size,
    `<g filter="url(#s)"><circle cx="${c}" cy="${c}" r="${c - 3}" fill="${colour}" stroke="#ffffff" stroke-width="2.5"/>` +
      `${glyph}</g>`,
    defs,
  );
}

// next (595, 435), back (10, 435), close (600, 5), plus (65, 28) on the photograph.
const albumButtons = {
  'next_button.png': () =>
    roundIcon(
      40,
      '#2a7fbd',
      '<path d="M16 11 L27 20 L16 29" fill="none" stroke="#fff" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/>',
    ),
  'back_button.png': () =>
    roundIcon(
      40,
      '#2a7fbd',
      '<path d="M24 11 L13 20 L24 29" fill="none" stroke="#fff" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/>',
    ),
  'close_button.png': () =>
    roundIcon(
      36,
      '#d03a3a',
      '<path d="M12 12 L24 24 M24 12 L12 24" stroke="#fff" stroke-width="4" stroke-linecap="round"/>',
    ),
  'plus.png': () =>
    roundIcon(
      34,
      '#1f1f1f',
      '<circle cx="15" cy="15" r="7" fill="none" stroke="#fff" stroke-width="2.5"/>' +
        '<path d="M20 20 L26 26" stroke="#fff" stroke-width="3.5" stroke-linecap="round"/><path d="M12 15 H18 M15 12 V18" stroke="#fff" stroke-width="2"/>',
    ),
};

// The quiz's title, with its subtitle on a plate under it, drawn at (0, 5) over a random
// photograph.
function titleLogo(title, subtitle) {
  const defs =
    SHADOW('s', 0, 4, 3, 0.55) +
    '<linearGradient id="gold" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff6c8"/>' +
    '<stop offset="0.55" stop-color="#ffd447"/><stop offset="1" stop-color="#f08a24"/></linearGradient>';
  const size = fittedSize(title, 92, 30, 600, 'bold');
  const parts = [
    '<g filter="url(#s)">',
    bigText(320, 92, title, size, 'url(#gold)', '#3b1d00', 'middle', 12),
  ];
  if (subtitle) {
    const subtitleSize = fittedSize(subtitle, 22, 12, 560, 'bold');
    const plate = Math.min(600, Math.max(340, textWidth(subtitle, subtitleSize, 'bold') + 60));
    parts.push(
      `<rect x="${320 - plate / 2}" y="114" width="${plate}" height="40" rx="20" fill="#0f2145" ` +
        'fill-opacity="0.85" stroke="#e8c872" stroke-width="2"/>',
      bigText(320, 142, subtitle, subtitleSize, '#ffffff', '#0f2145', 'middle', 2),
    );
  }
  parts.push('</g>');
  return svgDocument(W, 170, parts.join(''), defs);
}

// Each stage's card: its name on the stage map, and its colours.
const STAGE_STYLES = [
  { title: 'STAGE 1', top: '#f4a261', bottom: '#e76f51' },
  { title: 'STAGE 2', top: '#5dc28b', bottom: '#2a9d6f' },
  { title: 'STAGE 3', top: '#6d9ee8', bottom: '#3a63c4' },
  { title: 'FINAL', top: '#b57be0', bottom: '#7b3fb0' },
];

export const stageTitle = (index) => STAGE_STYLES[index].title;

// The stage's own picture at the card's right: the quiz's icon for the stage (a PNG, drawn as
// it is, 50x50 at (112, 30)), or else its first photograph as a small rounded picture. Grey
// while the stage is closed.
function stagePicture({ icon, photo }, open) {
  const grey = open ? '' : ' filter="url(#grey)"';
  if (icon) {
    return (
      `<image x="112" y="30" width="50" height="50"${grey} ` +
      `xlink:href="data:image/png;base64,${icon.toString('base64')}"/>`
    );
  }
  const [x, y, size] = [118, 50, 44];
  return (
    `<clipPath id="thumb"><rect x="${x}" y="${y}" width="${size}" height="${size}" rx="8"/></clipPath>` +
    `<image x="${x - size / 6}" y="${y}" width="${(size * 4) / 3}" height="${size}" ` +
    `clip-path="url(#thumb)"${grey} preserveAspectRatio="none" ` +
    `xlink:href="data:image/jpeg;base64,${photo.toString('base64')}"/>` +
    `<rect x="${x}" y="${y}" width="${size}" height="${size}" rx="8" fill="none" ` +
    'stroke="#ffffff" stroke-width="2.5"/>'
  );
}

function stageButton(index, open, { name, detail, picture }) {
  const style = STAGE_STYLES[index];
  const top = open ? style.top : '#b4b4b4';
  const bottom = open ? style.bottom : '#7d7d7d';
  const defs =
    SHADOW('s', 2, 4, 2.5, 0.45) +
    `<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${top}"/>` +
    `<stop offset="1" stop-color="${bottom}"/></linearGradient>` +
    '<filter id="grey"><feColorMatrix type="saturate" values="0"/>' +
    '<feComponentTransfer><feFuncR type="linear" slope="0.6" intercept="0.35"/>' +
    '<feFuncG type="linear" slope="0.6" intercept="0.35"/>' +
    '<feFuncB type="linear" slope="0.6" intercept="0.35"/></feComponentTransfer></filter>';
  const parts = [
    '<rect x="3" y="3" width="163" height="100" rx="12" fill="url(#g)" stroke="#ffffff" ' +
      'stroke-width="3" filter="url(#s)"/>',
    stagePicture(picture, open),
    bigText(14, 50, style.title, 26, '#ffffff', '#00000066', 'start', 4),
    fittedText(14, 74, name, 98, { size: 14, weight: 'bold', fill: '#ffffff', anchor: 'start' }),
    textElement(14, 94, open ? detail : 'ロック中', { size: 13, fill: '#ffffff' }),
  ];
  if (!open) {
    parts.push(
      '<g transform="translate(118 52)"><path d="M6 14 V8 a8 8 0 0 1 16 0 V14" fill="none" ' +
        'stroke="#3c3c3c" stroke-width="4"/><rect x="0" y="13" width="28" height="22" rx="4" ' +
        'fill="#3c3c3c"/><circle cx="14" cy="23" r="3.5" fill="#b4b4b4"/></g>',
    );
  }
  return svgDocument(172, 110, parts.join(''), defs);
}

// Letter badges at the top-left corner of each choice box: larger for the two big boxes of
// stage 1, one colour per stage.
const LETTER_STYLES = [
  { size: 44, colour: '#e76f51' },
  { size: 38, colour: '#2a9d6f' },
  { size: 38, colour: '#3a63c4' },
  { size: 38, colour: '#7b3fb0' },
];

function letterBadge(letter, size, colour) {
  const c = size / 2;
  const body =
    `<path d="M0 0 H${size} V${size - 10} Q${size} ${size} ${size - 10} ${size} H0 Z" fill="${colour}" stroke="#ffffff" stroke-width="2.5"/>` +
    bigText(c - 1, c + size * 0.2, letter, size * 0.58, '#ffffff', '#00000055', 'middle', 2);
  return svgDocument(size, size, body);
}

// Where the credit lines go: headings and text centred down the page, above the footer.
export const CREDIT_TEXT_WIDTH = 560; // inside the inner frame (x 24 to 616), with a margin
export const CREDIT_TEXT_BOTTOM = 415; // clear of the footer at y 440
export function creditLines(lines) {
  const placed = [];
  let y = 140;
  for (const [kind, text] of lines) {
    if (kind === 'gap') {
      y += 10;
      continue;
    }
    placed.push({ y, text, size: kind === 'head' ? 18 : 15, head: kind === 'head' });
    y += kind === 'head' ? 26 : 22;
  }
  return placed;
}

function creditPage({ title, lines, footer }) {
  const defs =
    '<radialGradient id="paper" cx="0.5" cy="0.5" r="0.75"><stop offset="0" stop-color="#fbf4e1"/><stop offset="1" stop-color="#e2d1a6"/></radialGradient>';
  const parts = [
    `<rect width="${W}" height="${H}" fill="url(#paper)"/>`,
    '<rect x="16" y="16" width="608" height="448" fill="none" stroke="#8a6d3b" stroke-width="3"/>',
    '<rect x="24" y="24" width="592" height="432" fill="none" stroke="#8a6d3b" stroke-width="1"/>',
    bigText(
      320,
      82,
      title,
      fittedSize(title, 34, 16, 560, 'bold'),
      '#1d3b6e',
      '#fbf4e1',
      'middle',
      2,
    ),
    '<line x1="140" y1="100" x2="500" y2="100" stroke="#8a6d3b" stroke-width="1.5"/>',
  ];
  for (const { y, text, size, head } of creditLines(lines)) {
    const style = head
      ? { size, weight: 'bold', fill: '#5a3d12', anchor: 'middle' }
      : { size, fill: '#2b2b2b', anchor: 'middle' };
    parts.push(textElement(320, y, text, style));
  }
  parts.push(textElement(320, 440, footer, { size: 13, fill: '#8a6d3b', anchor: 'middle' }));
  return svgDocument(W, H, parts.join(''), defs);
}

const MUSIC_NOTE = {
  made: '効果音と音楽はこのゲームのために合成しました。',
  author: '音楽はこのクイズの作者によるもの、効果音はこのゲームのために合成しました。',
};

// The credit lines of an author's list: "# text" is a heading, an empty line a gap, and a
// line wider than the page is wrapped.
export function authorCreditLines(credits) {
  const lines = [];
  for (const line of credits) {
    if (line.trim() === '') lines.push(['gap']);
    else if (line.startsWith('# ')) lines.push(['head', line.slice(2).trim()]);
    else for (const part of wrap(line.trim(), 15, CREDIT_TEXT_WIDTH)) lines.push(['text', part]);
  }
  return lines;
}

// Whether a title fits across the title screen at the smallest size its logo allows.
export const titleFits = (title) =>
  textWidth(title, fittedSize(title, 92, 30, 600, 'bold'), 'bold') <= 600;

// Whether the lines end above the footer.
export function creditLinesFit(lines) {
  const placed = creditLines(lines);
  return placed.length === 0 || placed.at(-1).y <= CREDIT_TEXT_BOTTOM;
}

// "ステージ1・2：name（2択・3択）": stages that share a name share a line.
function stageLines(quiz, tables) {
  const groups = [];
  tables.stages.forEach((stage, i) => {
    const name = quiz.stageNames[i] ?? '';
    const label = i === tables.stages.length - 1 ? 'FINAL' : `ステージ${stage.stage}`;
    const last = groups.at(-1);
    if (last && last.name === name) last.stages.push({ label, stage });
    else groups.push({ name, stages: [{ label, stage }] });
  });
  return groups.map(({ name, stages }) => {
    const labels = stages.map((s, i) => (i === 0 ? s.label : s.label.replace('ステージ', '')));
    const choices = stages.map((s) => `${s.stage.choices}択`).join('・');
    return [
      'text',
      name ? `${labels.join('・')}：${name}（${choices}）` : `${labels.join('・')}（${choices}）`,
    ];
  });
}

export function creditPages(quiz, tables) {
  const count = tables.stages[0].count;
  const author = authorCreditLines(quiz.credits);
  return {
    'credit_scene1.png': {
      title: quiz.title,
      lines: [
        ['head', 'あそびかた'],
        ['text', '名前の写真はどれ？ よく見て、写真をクリックしよう。'],
        ['text', `1問でもまちがえるとゲームオーバー。${count}問正解でステージクリア！`],
        ['gap'],
        ['head', 'ステージ'],
        ...stageLines(quiz, tables),
        ['gap'],
        ['head', 'アルバム'],
        ['text', '出会った写真が集まります。正解するとメモも読めます。'],
      ],
      footer: 'クリックで次のページへ（1/3）',
    },
    'credit_scene2.png': {
      title: 'このクイズについて',
      lines: author.length > 0 ? author : [['head', quiz.title]],
      footer: 'クリックで次のページへ（2/3）',
    },
    'credit_scene3.png': {
      title: 'つかった道具',
      lines: [
        ['head', '絵と写真'],
        ['text', 'resvg / resvg-js（MPL 2.0）・sharp / libvips（Apache 2.0 / LGPL）。'],
        ['text', 'Noto Sans CJK フォント（SIL Open Font License 1.1）。'],
        ['text', 'csv-parse・encoding-japanese（MIT）・smol-toml（BSD）。'],
        ['text', 'harfbuzzjs・piscina（MIT）。'],
        ['gap'],
        ['head', '音と映像'],
        ['text', quiz.music ? MUSIC_NOTE.author : MUSIC_NOTE.made],
        ['text', 'Vorbis Tools（GPL）・FFmpeg（LGPL / GPL）。'],
        ['gap'],
        ['head', 'あそんでくれて ありがとう！'],
      ],
      footer: 'クリックでタイトルへ（3/3）',
    },
  };
}

// Every fixed picture by its path in the game folder ("DATA/CG/..."), each a function that
// makes its SVG. stagePictures holds each stage's picture for its card, { icon } (PNG bytes)
// or { photo } (JPEG bytes); the background comes from the quiz's own picture when it has one
// (then it is not listed here).
export function fixedPictures(quiz, tables, stagePictures = []) {
  const cg = (name) => `DATA/CG/${name}`;
  const pictures = {
    [cg('question.png')]: questionBanner,
    [cg('maru.png')]: rightMark,
    [cg('batu.png')]: wrongMark,
    [cg('stageclear.png')]: stageClear,
    [cg('gameover.png')]: gameOver,
    [cg('title_button.png')]: titleButton,
    [cg('title_logo.png')]: () => titleLogo(quiz.title, quiz.subtitle),
    [tables.album.emptyFrame]: emptySlotFrameSvg,
    [tables.album.questionMarkNote]: questionMarkNoteSvg,
  };
  if (!quiz.background) pictures[cg('bg.png')] = paperBackground;
  for (const [name, make] of Object.entries({ ...titleButtons, ...albumButtons })) {
    pictures[cg(name)] = make;
  }
  for (const [name, page] of Object.entries(creditPages(quiz, tables))) {
    pictures[cg(name)] = () => creditPage(page);
  }
  for (const slot of tables.album.slots) {
    const colour = PIN_COLOURS[/pin_(\w+)\.png$/.exec(slot.pin)[1]];
    pictures[slot.pin] = () => pin(colour);
  }
  tables.stages.forEach((stage, i) => {
    const card = {
      name: quiz.stageNames[i] ?? '',
      detail: `${stage.choices}択 × ${stage.count}問`,
      picture: stagePictures[i] ?? { photo: Buffer.alloc(0) },
    };
    pictures[cg(`stage${stage.stage}_a.png`)] = () => stageButton(i, true, card);
    // The first stage is always open, so it has no closed card.
    if (i > 0 && i < tables.stages.length - 1) {
      pictures[cg(`stage${stage.stage}_b.png`)] = () => stageButton(i, false, card);
    }
    const style = LETTER_STYLES[i];
    stage.letterPictures.forEach((path, k) => {
      const letter = String.fromCharCode(65 + k);
      pictures[path] = () => letterBadge(letter, style.size, style.colour);
    });
  });
  return pictures;
}
