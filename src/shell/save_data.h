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
  static constexpr const char* kFolder = "DATA/SAVE";

  static constexpr int kFirstStage = 1;
  static constexpr int kLastStage = 4;

  // The stored values of status.
  static constexpr std::int32_t kNeverShown = 0;
  static constexpr std::int32_t kShown = 1;
  static constexpr std::int32_t kAnsweredRight = 2;

  // The stored values of unlockPending.
  static constexpr std::int32_t kNoUnlockYet = 0;
  static constexpr std::int32_t kUnlockAnnounced = 1;
  static constexpr std::int32_t kUnlockToAnnounce = 2;

  std::int32_t progress = 0;  // highest open stage, 1..4
  // Per question id 1..80 at index id - 1: kNeverShown, kShown or kAnsweredRight.
  std::array<std::int32_t, kQuestionCount> status{};
  // Per question id 1..80 at index id - 1: the name text, NUL-terminated Shift-JIS.
  std::array<std::array<char, kNameSize>, kQuestionCount> names{};
  // kNoUnlockYet, kUnlockToAnnounce (a newly opened stage waits for the map), kUnlockAnnounced.
  std::int32_t unlockPending = kNoUnlockYet;

  // Fills the record from the file, which is read as it stands (a short file fills only
  // what it holds). Only when there is no file at all does it start a new record
  // (progress 1) and write it. A file that is there but cannot be read (no permission, too
  // many open files, a FIFO or a folder in its place, a link leading out of DATA, a failed
  // read) shows "セーブエラー": play goes on with a new record that this object never writes
  // over the player's file.
  void LoadOrCreate();

  // Replaces the file with the whole record. The record goes to a new temporary file beside
  // it, made afresh (never through a link, never into a file that exists), and is renamed
  // over the old one only when every step succeeded, so a failed write never loses the
  // saved progress; a link in place of the save is replaced, not written through, and a save
  // folder that leads out of DATA (a link) is never written into. A save that is
  // write-protected (read-only) is never replaced. On failure, for a protected save and for a
  // record that stands in for a file it could not read, shows "セーブエラー" and returns false.
  bool Write() const;

  static bool IsQuestionId(int id) { return id >= 1 && id <= kQuestionCount; }
  // 0 for an id outside 1..80, which the record has no room for.
  std::int32_t StatusOf(int id) const;
  // The question has been on screen (answered right or not): its photograph is found. A
  // damaged record may hold any number; everything above kNeverShown counts as shown.
  bool WasShown(int id) const { return StatusOf(id) >= kShown; }
  bool WasAnsweredRight(int id) const { return StatusOf(id) == kAnsweredRight; }
  // First showing of a question: kNeverShown becomes kShown and the name is stored (cut to
  // 255 bytes). A question shown before keeps its status and its first name.
  void MarkShown(int id, const char* name);
  // A right answer: the status becomes kAnsweredRight.
  void MarkAnsweredRight(int id);

  // Stage 1 is always open; the others once progress reaches them. A damaged progress above
  // the last stage opens every stage.
  bool IsStageOpen(int stage) const { return stage == kFirstStage || progress >= stage; }
  // A first clear opens the next stage: progress rises to it and the map is to announce it.
  // A stage that is open already changes nothing. True when the stage was opened now.
  bool OpenStage(int stage);
  // The map plays the unlock sound while this holds, then marks the unlock announced.
  bool HasUnlockToAnnounce() const { return unlockPending == kUnlockToAnnounce; }
  void MarkUnlockAnnounced() { unlockPending = kUnlockAnnounced; }

  std::array<unsigned char, kFileSize> ToBytes() const;
  // Overwrites the record's first bytes.size() bytes (at most kFileSize); the rest stays.
  void FillFromBytes(const unsigned char* bytes, std::size_t count);

 private:
  // The start of a record when the file cannot be used: stage 1 open, no question shown.
  void StartNewRecord();

  // False once LoadOrCreate found a file it could not read: this record is not the player's
  // progress, so writing it would destroy that. Each owner loads its own record, so a later
  // owner that reads the file again may write what it read.
  bool mayReplaceFile_ = true;
};

static_assert(SaveData::kFileSize == 20808);
