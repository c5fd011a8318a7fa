#pragma once

#include "quiz/question_file_reader.h"
#include "quiz/question_row.h"

enum class QuestionLookup {
  Found,       // row holds the question
  NotFound,    // no complete row has the id; row holds nothing of use
  Unreadable,  // the file cannot be opened
};

// Searches a question file from the top for the first complete row with the wanted id,
// reading each row with pattern (choices pictures). Rows that do not match the pattern are
// passed over, so the search always ends, at the latest at the end of the file.
QuestionLookup FindQuestionRow(const char* path, const char* pattern, int choices, int id,
                               QuestionRow& row);
// The same search in a file that is open already, from where the reader stands (the header
// not yet skipped).
QuestionLookup FindQuestionRow(QuestionFileReader& reader, const char* pattern, int choices, int id,
                               QuestionRow& row);
