#include "shell/save_data.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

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

void ShowSaveError() { PrintDebugText("セーブエラー"); }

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
  std::memcpy(bytes.data(), source, std::min(count, kFileSize));
  progress = GetInt(&bytes[0]);
  for (int i = 0; i < kQuestionCount; ++i) status[i] = GetInt(&bytes[kStatusOffset + 4 * i]);
  for (int i = 0; i < kQuestionCount; ++i) {
    std::memcpy(names[i].data(), &bytes[kNamesOffset + kNameSize * i], kNameSize);
  }
  unlockPending = GetInt(&bytes[kUnlockOffset]);
}

void SaveData::LoadOrCreate() {
  if (std::FILE* file = std::fopen(kPath, "rb")) {
    std::array<unsigned char, kFileSize> bytes{};
    const std::size_t got = std::fread(bytes.data(), 1, kFileSize, file);
    std::fclose(file);
    FillFromBytes(bytes.data(), got);
    return;
  }
  progress = 1;
  status.fill(0);
  Write();
}

bool SaveData::Write() const {
  const std::string temporary = std::string(kPath) + ".tmp";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) {
    ShowSaveError();
    return false;
  }
  const auto bytes = ToBytes();
  bool ok = std::fwrite(bytes.data(), bytes.size(), 1, file) == 1;
  ok = std::fflush(file) == 0 && ok;
  // EINVAL: a file that cannot be synced (a special file); there is nothing to lose then.
  ok = (::fsync(::fileno(file)) == 0 || errno == EINVAL) && ok;
  ok = std::fclose(file) == 0 && ok;
  ok = ok && std::rename(temporary.c_str(), kPath) == 0;
  if (!ok) {
    std::remove(temporary.c_str());
    ShowSaveError();
  }
  return ok;
}

std::int32_t SaveData::StatusOf(int id) const { return IsQuestionId(id) ? status[id - 1] : 0; }

void SaveData::MarkShown(int id, const char* name) {
  if (!IsQuestionId(id) || status[id - 1] != 0) return;
  status[id - 1] = 1;
  auto& stored = names[id - 1];
  stored.fill('\0');
  if (name != nullptr) std::strncpy(stored.data(), name, kNameSize - 1);
}

void SaveData::MarkAnsweredRight(int id) {
  if (IsQuestionId(id)) status[id - 1] = 2;
}
