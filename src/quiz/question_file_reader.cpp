#include "quiz/question_file_reader.h"

QuestionFileReader::QuestionFileReader(const char* path) : file_(TextFileOpen(path, 0)) {}

QuestionFileReader::~QuestionFileReader() {
  if (file_ != 0) TextFileClose(file_);
}

void QuestionFileReader::SkipHeader() {
  SkipRestOfLine();
}

QuestionFileReader::RowResult QuestionFileReader::ReadRow(const char* pattern,
                                                          std::span<const TextScanField> fields) {
  // The row's first "%d" would skip this blank space anyway; skipping it first tells where
  // the row begins.
  TextFileScanFields(file_, " ", {});
  rowStart_ = TextFileTell(file_);
  // Only blank space was left: the scan finds the end before its first field.
  const int stored = TextFileScanFields(file_, pattern, fields);
  if (stored == -1) return RowResult::End;
  if (stored == static_cast<int>(fields.size())) return RowResult::Complete;
  SkipRestOfLine();
  return RowResult::Malformed;
}

void QuestionFileReader::SkipRestOfLine() {
  for (int c = TextFileGetChar(file_); c != '\n' && c != -1; c = TextFileGetChar(file_)) {
  }
}
