/*
 * Turns a byte mismatch between two save files into a sentence naming the record field.
 * SaveDifference serialises both records and hands the bytes to SaveFileDifference, which finds
 * the first unequal byte, maps it to a field with FieldAt and prints both sides with ValueOf. The
 * offsets have to follow the layout that ToBytes writes, or the wrong field is named.
 */
#include "support/save_file_difference.h"

#include <cstdint>
#include <cstdio>

namespace {

// Where the record's fields stand in the file, all little-endian.
constexpr std::size_t kStatusOffset = 4;  // status of id n at 4n
constexpr std::size_t kNamesOffset = kStatusOffset + 4 * SaveData::kQuestionCount;
constexpr std::size_t kUnlockOffset = kNamesOffset + SaveData::kNameSize * SaveData::kQuestionCount;

struct Field {
  std::string name;
  std::size_t start;
  std::size_t size;
};

// Rounds a byte position down to the start of its field: byte 9 gives index (9 - 4) / 4 = 1, so
// "status of id 2", starting at 8. Anything from kUnlockOffset on counts as unlockPending.
Field FieldAt(std::size_t at) {
  if (at < kStatusOffset) return {"progress", 0, 4};
  if (at < kNamesOffset) {
    const std::size_t index = (at - kStatusOffset) / 4;
    return {"status of id " + std::to_string(index + 1), kStatusOffset + 4 * index, 4};
  }
  if (at < kUnlockOffset) {
    const std::size_t index = (at - kNamesOffset) / SaveData::kNameSize;
    return {"name of id " + std::to_string(index + 1), kNamesOffset + SaveData::kNameSize * index,
            SaveData::kNameSize};
  }
  return {"unlockPending", kUnlockOffset, 4};
}

// The field's value in the bytes: a number, or the name as far as its NUL; "(missing)" when
// the bytes end before it.
std::string ValueOf(const Field& field, const std::string& bytes) {
  if (bytes.size() < field.start + field.size) return "(missing)";
  if (field.size == 4) {
    std::uint32_t value = 0;
    // The highest byte stands last, so it is taken first and shifted up by the others.
    for (int i = 3; i >= 0; --i) {
      value = value << 8 | static_cast<unsigned char>(bytes[field.start + i]);
    }
    return std::to_string(static_cast<std::int32_t>(value));
  }
  std::string shown;
  for (std::size_t i = field.start; i < field.start + field.size; ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c == 0) break;
    if (c >= 0x20 && c < 0x7F) {
      shown += static_cast<char>(c);
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      shown += hex;
    }
  }
  return "\"" + shown + "\"";
}

}  // namespace

std::string SaveFileDifference(const std::string& actual, const std::string& expected) {
  if (actual == expected) return "";
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  // One string is a prefix of the other, so only the lengths can be told apart. Past this point
  // the index is valid in both.
  if (at == actual.size() || at == expected.size()) {
    return "the file is " + std::to_string(actual.size()) + " bytes, expected " +
           std::to_string(expected.size());
  }
  const Field field = FieldAt(at);
  return field.name + " is " + ValueOf(field, actual) + ", expected " + ValueOf(field, expected) +
         " (byte " + std::to_string(at) + ")";
}

std::string SaveDifference(const SaveData& actual, const SaveData& expected) {
  const auto a = actual.ToBytes();
  const auto e = expected.ToBytes();
  return SaveFileDifference(std::string(a.begin(), a.end()), std::string(e.begin(), e.end()));
}
