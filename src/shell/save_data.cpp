#include "shell/save_data.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/common/inside_data.h"
#include "platform/common/regular_file.h"
#include "platform/common/system_file.h"
#include "platform/kit.h"

namespace {

constexpr std::size_t kStatusOffset = 4;
constexpr std::size_t kNamesOffset = kStatusOffset + 4 * SaveData::kQuestionCount;
constexpr std::size_t kUnlockOffset = kNamesOffset + SaveData::kNameSize * SaveData::kQuestionCount;

void PutInt(unsigned char* at, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(bits >> (8 * i));
}

std::int32_t GetInt(const unsigned char* at) {
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(at[i]) << (8 * i);
  return static_cast<std::int32_t>(bits);
}

void ShowSaveError() {
  PrintDebugText("\x83\x5a\x81\x5b\x83\x75\x83\x47\x83\x89\x81\x5b");  // "セーブエラー"
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Opens the save for reading as a stream, if it is a regular file (a link to one will do).
// The open does not wait: a FIFO in its place fails at once, like a folder. missing tells a
// failure with no file at all from every other one.
FilePtr OpenSaveForReading(bool& missing) {
  kit_internal::FileDescriptor fd = kit_internal::OpenRegularFile(SaveData::kPath, &missing);
  if (!fd.IsOpen()) return nullptr;
  FilePtr file(::fdopen(fd.Get(), "rb"));
  if (file) fd.Release();  // the stream owns it now
  return file;
}

// Only a save folder inside DATA is written into, never one that a link takes elsewhere.
bool SaveFolderLiesInsideData() {
  return kit_internal::WhereDataPathLeads(SaveData::kFolder) == kit_internal::DataPlace::Inside;
}

}  // namespace

std::array<unsigned char, SaveData::kFileSize> SaveData::ToBytes() const {
  std::array<unsigned char, kFileSize> bytes{};
  PutInt(&bytes[0], progress);
  for (int i = 0; i < kQuestionCount; ++i) PutInt(&bytes[kStatusOffset + 4 * i], status[i]);
  for (int i = 0; i < kQuestionCount; ++i) {
    std::memcpy(&bytes[kNamesOffset + kNameSize * i], names[i].data(), kNameSize);
  }
  PutInt(&bytes[kUnlockOffset], unlockPending);
  return bytes;
}

void SaveData::FillFromBytes(const unsigned char* source, std::size_t count) {
  auto bytes = ToBytes();
  // Nothing to copy from an empty source, whose pointer may be null.
  if (count > 0) std::memcpy(bytes.data(), source, std::min(count, kFileSize));
  progress = GetInt(&bytes[0]);
  for (int i = 0; i < kQuestionCount; ++i) status[i] = GetInt(&bytes[kStatusOffset + 4 * i]);
  for (int i = 0; i < kQuestionCount; ++i) {
    std::memcpy(names[i].data(), &bytes[kNamesOffset + kNameSize * i], kNameSize);
  }
  unlockPending = GetInt(&bytes[kUnlockOffset]);
}

void SaveData::StartNewRecord() {
  progress = kFirstStage;
  status.fill(kNeverShown);
}

void SaveData::LoadOrCreate() {
  bool missing = false;
  FilePtr file = OpenSaveForReading(missing);
  if (missing) {
    StartNewRecord();
    Write();
    return;
  }
  std::array<unsigned char, kFileSize> bytes{};
  const std::size_t got = file ? std::fread(bytes.data(), 1, kFileSize, file.get()) : 0;
  if (!file || std::ferror(file.get())) {
    // The player's progress may be in there: keep it, and play on without it.
    StartNewRecord();
    mayReplaceFile_ = false;
    ShowSaveError();
    return;
  }
  FillFromBytes(bytes.data(), got);
}

bool SaveData::Write() const {
  // A save the player made read-only stays as it is, though a rename could go over it.
  if (!mayReplaceFile_ || !SaveFolderLiesInsideData() || kit_internal::WriteProtected(kPath)) {
    ShowSaveError();
    return false;
  }
  const std::string temporary = std::string(kPath) + ".tmp";
  // Whatever is left under the temporary name (a file from a write cut short, or a link
  // planted there) goes first; the new file is then created afresh, so the record can
  // never be written through a link or into someone else's file. A folder in the way
  // stays, and the exclusive create fails on it.
  kit_internal::RemoveFile(temporary.c_str());
  const int fd = kit_internal::CreateNewFile(temporary.c_str());
  if (fd < 0) {
    ShowSaveError();
    return false;
  }
  FilePtr file(::fdopen(fd, "wb"));
  if (!file) kit_internal::CloseFile(fd);
  const auto bytes = ToBytes();
  bool ok = file != nullptr;
  ok = ok && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
  ok = ok && std::fflush(file.get()) == 0;
  ok = ok && kit_internal::SyncToDisk(::fileno(file.get()));
  if (file) ok = std::fclose(file.release()) == 0 && ok;
  ok = ok && kit_internal::MoveOver(temporary.c_str(), kPath);
  if (!ok) {
    kit_internal::RemoveFile(temporary.c_str());
    ShowSaveError();
  }
  return ok;
}

std::int32_t SaveData::StatusOf(int id) const {
  return IsQuestionId(id) ? status[id - 1] : 0;
}

void SaveData::MarkShown(int id, const char* name) {
  if (!IsQuestionId(id) || status[id - 1] != kNeverShown) return;
  status[id - 1] = kShown;
  auto& stored = names[id - 1];
  stored.fill('\0');
  if (name != nullptr) std::strncpy(stored.data(), name, kNameSize - 1);
}

void SaveData::MarkAnsweredRight(int id) {
  if (IsQuestionId(id)) status[id - 1] = kAnsweredRight;
}

bool SaveData::OpenStage(int stage) {
  if (progress >= stage) return false;
  progress = stage;
  unlockPending = kUnlockToAnnounce;
  return true;
}
