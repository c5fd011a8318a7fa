// quiz.csv as a spreadsheet program saves it: UTF-8 (with or without a byte order mark) or
// Shift-JIS, quoted fields, a first row that names the columns in any order. Returns the rows
// with the number of each, and every problem found, each with its row.
import { parse } from 'csv-parse/sync';
import { visible } from './control-characters.mjs';
import { sheetEncoding, sheetText } from './shift-jis.mjs';

export const SHEET_NAME = 'quiz.csv';
export const NOTE_COLUMNS = ['note1', 'note2', 'note3', 'note4'];
export const REQUIRED_COLUMNS = ['stage', 'name', 'photo'];
export const COLUMNS = [...REQUIRED_COLUMNS, ...NOTE_COLUMNS, 'map', 'choice'];

// Line ends as a spreadsheet program may save them: LF, CR LF, or CR alone ("CSV
// (Macintosh)"), even mixed in one file. All become LF, inside quoted fields too.
const LINE_END = /\r\n?/g;

// csv-parse's words for a misplaced quote name a line of the text; ours, the row.
const QUOTE_PROBLEMS = {
  CSV_QUOTE_NOT_CLOSED: 'a quoted field is never closed: a " is missing',
  INVALID_OPENING_QUOTE:
    'a " stands inside a field that is not in quotes: put the field in quotes and write the " as ""',
  CSV_INVALID_CLOSING_QUOTE:
    'a quoted field goes on after its closing ": put all of the field in quotes and write a " inside it as ""',
};

// { rows: [{ line, values: { column: text } }], encoding, readable, problems: [{ line,
// message }] }. A line is a row as a spreadsheet numbers them: the first row is 1, a blank
// line is a row, a line break inside quotes is not. A line of 0 means the whole file;
// readable is false when no row could be read.
export function readSheet(bytes) {
  const problems = [];
  const encoding = sheetEncoding(bytes);
  if (!encoding) {
    problems.push({
      line: 0,
      message:
        'is neither UTF-8 nor Shift-JIS text: save it as "CSV UTF-8" or as CSV from a ' +
        'Japanese spreadsheet program',
    });
    return { rows: [], encoding, readable: false, problems };
  }
  let records;
  let rowsRead = 0;
  try {
    records = parse(sheetText(bytes, encoding).replace(LINE_END, '\n'), {
      record_delimiter: '\n',
      relax_column_count: true,
      on_record: (record) => {
        rowsRead += 1;
        return record;
      },
    });
  } catch (error) {
    // The row that could not be read is the one after the last that was read whole; a quote
    // left open swallows the rest of the file from there.
    problems.push({
      line: rowsRead + 1,
      message: QUOTE_PROBLEMS[error.code] ?? `cannot be read as CSV: ${error.message}`,
    });
    return { rows: [], encoding, readable: false, problems };
  }
  // Spreadsheets save rows they once touched as a line of commas.
  const blank = (record) => record.every((field) => field.trim() === '');
  const numbered = records.map((record, i) => ({ record, line: i + 1 }));
  const [header, ...body] = numbered.filter(({ record }) => !blank(record));
  if (!header) {
    problems.push({ line: 1, message: 'is empty: its first row names the columns' });
    return { rows: [], encoding, readable: false, problems };
  }

  const columns = header.record.map((name) => name.trim().toLowerCase());
  const headerLine = header.line;
  columns.forEach((name, i) => {
    if (name === '') return;
    if (!COLUMNS.includes(name)) {
      problems.push({
        line: headerLine,
        message: `unknown column "${visible(header.record[i].trim())}" (the columns are ${COLUMNS.join(', ')})`,
      });
    } else if (columns.indexOf(name) !== i) {
      problems.push({ line: headerLine, message: `the column "${name}" stands twice` });
    }
  });
  for (const name of REQUIRED_COLUMNS) {
    if (!columns.includes(name)) {
      problems.push({ line: headerLine, message: `no column "${name}"` });
    }
  }

  const rows = [];
  for (const { record, line } of body) {
    const extra = record.slice(columns.length).filter((field) => field.trim() !== '');
    if (extra.length > 0) {
      problems.push({
        line,
        message: `${record.length} fields, but the first row names ${columns.length} columns`,
      });
    }
    const values = {};
    columns.forEach((name, i) => {
      if (COLUMNS.includes(name) && !(name in values)) values[name] = (record[i] ?? '').trim();
    });
    rows.push({ line, values });
  }
  return { rows, encoding, readable: true, problems };
}
