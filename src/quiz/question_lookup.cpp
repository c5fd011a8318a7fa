/*
 * Scans a question file row by row for an id: the path overload opens a reader and passes it to
 * the other one, which skips the header once and reads every row into the same buffer until an id
 * matches or the file ends.
 */
#include "quiz/question_lookup.h"

QuestionLookup FindQuestionRow(const char* path, const char* pattern, int choices, int id,
                               QuestionRow& row) {
  QuestionFileReader reader(path);
  if (!reader.IsOpen()) return QuestionLookup::Unreadable;
  return FindQuestionRow(reader, pattern, choices, id, row);
}

QuestionLookup FindQuestionRow(QuestionFileReader& reader, const char* pattern, int choices, int id,
                               QuestionRow& row) {
  if (!reader.IsOpen()) return QuestionLookup::Unreadable;
  reader.SkipHeader();
  const auto fields = row.Fields(choices);
  for (;;) {
    switch (reader.ReadRow(pattern, fields)) {
      case QuestionFileReader::RowResult::Complete:
        // Only a Complete row is compared: a malformed one may have stored its id before a later
        // field failed.
        if (row.id == id) return QuestionLookup::Found;
        break;
      case QuestionFileReader::RowResult::Malformed:
        break;
      case QuestionFileReader::RowResult::End:
        return QuestionLookup::NotFound;
    }
  }
}
