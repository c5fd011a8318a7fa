#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The player's progress: one fixed record of 20808 little-endian bytes, with no header, in
// "DATA/SAVE/Save.dat". Every owner (stage map, album, quiz) loads its own whole copy when
// it is built and writes it whole at fixed points.
struct SaveData {
  static constexpr int kQuestionCount = 80;
  static constexpr std::size_t kNameSize = 256;
  static constexpr std::size_t kFileSize = 4 + 4 * kQuestionCount + kNameSize * kQuestionCount + 4;
  static constexpr const char* kPath = "DATA/SAVE/Save.dat";

  std::int32_t progress = 0;  // highest open stage, 1..4
  // Per question id 1..80 at index id - 1: 0 never shown, 1 shown, 2 answered right.
  std::array<std::int32_t, kQuestionCount> status{};
  // Per question id 1..80 at index id - 1: the name text, NUL-terminated Shift-JIS.
  std::array<std::array<char, kNameSize>, kQuestionCount> names{};
  // 0 never set, 2 a newly opened stage waits to be announced, 1 announced.
  std::int32_t unlockPending = 0;

  // Fills the record from the file, which is read as it stands (a short file fills only
  // what it holds). Only when there is no file at all does it start a new record
  // (progress 1) and write it. A file that is there but cannot be read (no permission, too
  // many open files, a FIFO or a folder in its place, a failed read) shows "セーブエラー":
  // play goes on with a new record that this object never writes over the player's file.
  void LoadOrCreate();

  // Replaces the file with the whole record. The record goes to a new temporary file beside
  // it, made afresh (never through a link, never into a file that exists), and is renamed
  // over the old one only when every step succeeded, so a failed write never loses the
  // saved progress; a link in place of the save is replaced, not written through. On
  // failure, and for a record that stands in for a file it could not read, shows
  // "セーブエラー" and returns false.
  bool Write() const;

  static bool IsQuestionId(int id) { return id >= 1 && id <= kQuestionCount; }
  // 0 for an id outside 1..80, which the record has no room for.
  std::int32_t StatusOf(int id) const;
  // First showing of a question: status 0 becomes 1 and the name is stored (cut to 255
  // bytes). A question shown before keeps its status and its first name.
  void MarkShown(int id, const char* name);
  // A right answer: the status becomes 2.
  void MarkAnsweredRight(int id);

  std::array<unsigned char, kFileSize> ToBytes() const;
  // Overwrites the record's first bytes.size() bytes (at most kFileSize); the rest stays.
  void FillFromBytes(const unsigned char* bytes, std::size_t count);

 private:
  // The start of a record when the file cannot be used: progress 1, no question shown.
  void StartNewRecord();

  // False once LoadOrCreate found a file it could not read: this record is not the player's
  // progress, so writing it would destroy that. Each owner loads its own record, so a later
  // owner that reads the file again may write what it read.
  bool mayReplaceFile_ = true;
};

static_assert(SaveData::kFileSize == 20808);
