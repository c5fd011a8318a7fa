#pragma once

#include <span>

#include "platform/kit.h"

// Reads a question file through the kit: the header line, then one row after another with a
// row pattern such as "%d,%[^,],%[^,],%[^,],%d". The file is open while the reader lives.
class QuestionFileReader {
 public:
  enum class RowResult {
    Complete,   // every field of the pattern was stored
    Malformed,  // the row did not match; the rest of its line was skipped
    End,        // nothing more to read
  };

  explicit QuestionFileReader(const char* path);
  // Takes over a text file the kit has opened already (0: none).
  static QuestionFileReader Adopt(int file) { return QuestionFileReader(file); }
  ~QuestionFileReader();
  QuestionFileReader(const QuestionFileReader&) = delete;
  QuestionFileReader& operator=(const QuestionFileReader&) = delete;

  bool IsOpen() const { return file_ != 0; }

  // Skips everything up to and including the first line feed, or the whole file if it has
  // none.
  void SkipHeader();

  // Reads the next row into fields. A row that does not match its pattern (a letter where
  // the id stands, a missing comma, a truncated last line) is reported as Malformed and the
  // reader moves on to the next line, so every call either consumes bytes or reports End.
  RowResult ReadRow(const char* pattern, std::span<const TextScanField> fields);

  // Byte offset at which the last row read began (after the blank space before it).
  int RowStart() const { return rowStart_; }

 private:
  explicit QuestionFileReader(int file) : file_(file) {}
  void SkipRestOfLine();

  int file_ = 0;
  int rowStart_ = 0;
};
