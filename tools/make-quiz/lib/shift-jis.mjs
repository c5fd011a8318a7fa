// Text as the game holds it: Shift-JIS (code page 932), through encoding-japanese.
import Encoding from 'encoding-japanese';

function encode(text) {
  return Encoding.convert(Encoding.stringToCode(text), {
    to: 'SJIS',
    from: 'UNICODE',
    fallback: 'error',
  });
}

// The characters of text that Shift-JIS cannot hold, each once, in the order they come.
export function charactersWithoutShiftJis(text) {
  const missing = [];
  for (const ch of text) {
    if (missing.includes(ch)) continue;
    try {
      encode(ch);
    } catch {
      missing.push(ch);
    }
  }
  return missing;
}

// The Shift-JIS bytes of text; throws when a character has no Shift-JIS form.
export function shiftJisBytes(text) {
  return Buffer.from(encode(text));
}

// The text of Shift-JIS bytes.
export function fromShiftJis(bytes) {
  return Encoding.codeToString(Encoding.convert(bytes, { to: 'UNICODE', from: 'SJIS' }));
}

// Width in pixels as the game draws text at a font size: its font gives a single-byte
// character half the size, a double-byte one the whole size.
export function gameTextWidth(text, size) {
  let width = 0;
  for (const ch of text) width += shiftJisBytes(ch).length === 1 ? size / 2 : size;
  return width;
}

const STRICT_UTF8 = new TextDecoder('utf-8', { fatal: true });

function isUtf8(bytes) {
  try {
    STRICT_UTF8.decode(bytes);
    return true;
  } catch {
    return false;
  }
}

// Whether bytes are text in UTF-8 (with or without its byte order mark) or Shift-JIS, as a
// spreadsheet saves them: 'UTF8', 'SJIS', or null for anything else. Whatever decodes as
// UTF-8 is taken as UTF-8 (Japanese Shift-JIS text never does): encoding-japanese's own
// detection calls no text with an ESC in it UTF-8, which took such a sheet for Shift-JIS.
export function sheetEncoding(bytes) {
  if (bytes.length >= 3 && bytes[0] === 0xef && bytes[1] === 0xbb && bytes[2] === 0xbf) {
    return 'UTF8';
  }
  if (isUtf8(bytes)) return 'UTF8';
  return Encoding.detect(bytes, ['SJIS']) === 'SJIS' ? 'SJIS' : null;
}

// The text of a sheet's bytes in the encoding sheetEncoding found, without a byte order mark.
export function sheetText(bytes, encoding) {
  if (encoding === 'SJIS') return fromShiftJis(bytes);
  return new TextDecoder('utf-8').decode(bytes).replace(/^\uFEFF/, '');
}
