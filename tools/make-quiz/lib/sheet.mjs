// quiz.csv as a spreadsheet program saves it: UTF-8 (with or without a byte order mark) or
// Shift-JIS, quoted fields, a first row that names the columns in any order. Returns the rows
// with the line each starts on, and every problem found, each with its line.
import { parse } from 'csv-parse/sync';
import { sheetEncoding, sheetText } from './shift-jis.mjs';

export const SHEET_NAME = 'quiz.csv';
export const NOTE_COLUMNS = ['note1', 'note2', 'note3', 'note4'];
export const REQUIRED_COLUMNS = ['stage', 'name', 'photo'];
export const COLUMNS = [...REQUIRED_COLUMNS, ...NOTE_COLUMNS, 'map', 'choice'];

// Lines a record spans past its first: the line breaks inside its quoted fields.
function innerLineBreaks(record) {
  return record.reduce((sum, field) => sum + (field.match(/\n/g)?.length ?? 0), 0);
}

// { rows: [{ line, values: { column: text } }], encoding, readable, problems: [{ line,
// message }] }. A line of 0 means the whole file; readable is false when no row could be read.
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
  let lastGoodLine = 0;
  try {
    records = parse(sheetText(bytes, encoding), {
      info: true,
      relax_column_count: true,
      skip_empty_lines: true,
      on_record: (entry) => {
        lastGoodLine = entry.info.lines;
        return entry;
      },
    });
  } catch (error) {
    // A quote left open swallows the rest of the file: it opened on the line after the last
    // row that was read whole.
    const unclosed = error.code === 'CSV_QUOTE_NOT_CLOSED';
    problems.push({
      line: unclosed ? lastGoodLine + 1 : (error.lines ?? 0),
      message: unclosed
        ? 'a quoted field is never closed: a " is missing'
        : `cannot be read as CSV: ${error.message}`,
    });
    return { rows: [], encoding, readable: false, problems };
  }
  const lineOf = ({ record, info }) => info.lines - innerLineBreaks(record);
  const [header, ...body] = records;
  if (!header) {
    problems.push({ line: 1, message: 'is empty: its first row names the columns' });
    return { rows: [], encoding, readable: false, problems };
  }

  const columns = header.record.map((name) => name.trim().toLowerCase());
  const headerLine = lineOf(header);
  columns.forEach((name, i) => {
    if (name === '') return;
    if (!COLUMNS.includes(name)) {
      problems.push({
        line: headerLine,
        message: `unknown column "${header.record[i].trim()}" (the columns are ${COLUMNS.join(', ')})`,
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
  for (const entry of body) {
    const { record } = entry;
    // Spreadsheets save rows they once touched as a line of commas.
    if (record.every((field) => field.trim() === '')) continue;
    const line = lineOf(entry);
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
