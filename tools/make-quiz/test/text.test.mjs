// Widths of text are the widths the pictures are drawn with: resvg's own advance for each
// text, and the layout decisions that follow (fitting, wrapping, whether a title fits) made
// on them rather than on a guess per character.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Resvg } from '@resvg/resvg-js';
import { titleFits } from '../lib/fixed-pictures.mjs';
import { FULL_FONTS } from '../lib/fonts.mjs';
import { escapeXml, renderPng, svgDocument } from '../lib/svg.mjs';
import { fittedSize, textElement, textWidth, wrap } from '../lib/text.mjs';

// How far resvg moves a text between anchoring its start and its end on the same point: the
// advance it lays the text out with.
function resvgWidth(text, size, weight) {
  const box = (anchor) => {
    const svg = svgDocument(4000, 200, textElement(2000, 100, text, { size, weight, anchor }));
    const resvg = new Resvg(svg, {
      font: {
        fontFiles: [FULL_FONTS.regular, FULL_FONTS.bold],
        loadSystemFonts: false,
        defaultFontFamily: 'Noto Sans CJK JP',
      },
    });
    return resvg.getBBox();
  };
  return box('start').x - box('end').x;
}

test('each text is as wide as resvg lays it out, in both weights', () => {
  // Narrow and wide Latin letters, a kerned pair, kana of both widths, kanji, punctuation.
  const cases = [
    ['iiiiiiii', 28, 'normal'],
    ['WWWWWWWW', 28, 'bold'],
    ['AVAVAVAV', 40, 'normal'],
    ['Vorn Quiz', 92, 'bold'],
    ['ｱｻｶﾞｵ（朝顔）', 17, 'bold'],
    ['北海道・東北、関東', 14, 'normal'],
    ['Tokyo 東京 1,000 km', 15, 'normal'],
  ];
  for (const [text, size, weight] of cases) {
    const expected = resvgWidth(text, size, weight);
    const measured = textWidth(text, size, weight);
    assert.ok(Math.abs(measured - expected) < 0.01, `${text}: ${measured} vs ${expected}`);
  }
  assert.equal(textWidth('', 20), 0);
});

test('narrow Latin is narrower than half an em and wide Latin wider, in the pictures font', () => {
  // The two texts a guess of 0.55 em per Latin letter puts at the same width.
  const narrow = textWidth('i'.repeat(20), 20, 'bold');
  const wide = textWidth('W'.repeat(20), 20, 'bold');
  assert.ok(narrow < 0.35 * 20 * 20, `narrow ${narrow}`);
  assert.ok(wide > 0.85 * 20 * 20, `wide ${wide}`);
  // Japanese text is one em a character.
  assert.equal(textWidth('東京都', 20), 60);
});

test('a title fits the title screen by its real width, narrow or wide letters alike', () => {
  const cases = [
    // 40 narrow letters: 660 pixels at 30 by the old guess, about 340 drawn.
    ['i'.repeat(40), true],
    // 25 wide letters: 412 pixels by the old guess, about 690 drawn.
    ['W'.repeat(25), false],
    ['長'.repeat(20), true],
    ['長'.repeat(21), false],
  ];
  for (const [title, fits] of cases) {
    assert.equal(titleFits(title), fits, title);
    const size = fittedSize(title, 92, 30, 600, 'bold');
    assert.equal(textWidth(title, size, 'bold') <= 600, fits, title);
  }
});

test('wrapped lines are each no wider than the width, and break after 、 where they can', () => {
  const cases = [
    ['illuminating little lilies in a field, millions of them', 14, 120],
    ['WWW MMM WWW MMM WWW MMM WWW MMM', 14, 120],
    ['春はあけぼの、やうやう白くなりゆく山ぎは、すこしあかりて', 14, 200],
  ];
  for (const [text, size, width] of cases) {
    const lines = wrap(text, size, width);
    assert.equal(lines.join(''), text);
    assert.ok(lines.length > 1, text);
    for (const line of lines) assert.ok(textWidth(line, size) <= width, `${line} in ${width}`);
  }
  // Narrow letters take fewer lines than wide ones of the same count.
  assert.ok(wrap('i'.repeat(60), 14, 120).length < wrap('W'.repeat(60), 14, 120).length);
  assert.deepEqual(wrap('春はあけぼの、やうやう白くなりゆく山ぎは', 14, 200), [
    '春はあけぼの、',
    'やうやう白くなりゆく山ぎは',
  ]);
});

test('text with the characters XML gives a meaning to is drawn as written', () => {
  const texts = ['Tom & Jerry', '<b>太字</b>', 'say "hi"', "it's", 'a]]>b', '&amp;'];
  // Each character as a numeric reference: the text exactly, whatever it holds.
  const asReferences = (text) => [...text].map((ch) => `&#${ch.codePointAt(0)};`).join('');
  const picture = (body) => renderPng(svgDocument(300, 40, body));
  for (const text of texts) {
    const drawn = picture(textElement(10, 30, text, { size: 16 }));
    const exact = textElement(10, 30, 'X', { size: 16 }).replace('>X<', `>${asReferences(text)}<`);
    assert.ok(drawn.equals(picture(exact)), text);
    // In an attribute between either quote, the value must not end the attribute early.
    for (const quote of ['"', "'"]) {
      const rect = '<rect width="20" height="20"/>';
      assert.doesNotThrow(() => picture(`<g id=${quote}${escapeXml(text)}${quote}>${rect}</g>`));
    }
  }
});
