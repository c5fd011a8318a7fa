// The save record from any bytes: a short input fills only what it holds, a long one only
// the record; bytes to record to bytes is exact; a first showing stores a name that always
// ends within its 256 bytes, and a later showing keeps whatever name the record held (a
// damaged file's may have no end).
// Input: the bytes of a save file. The last bytes also serve as an id and a name.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "shell/save_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SaveData save;  // zero-filled, as every owner is
  save.FillFromBytes(data, size);
  const auto bytes = save.ToBytes();
  const std::size_t used = std::min(size, SaveData::kFileSize);
  FUZZ_CHECK(std::equal(data, data + used, bytes.begin()));
  FUZZ_CHECK(std::all_of(bytes.begin() + used, bytes.end(), [](std::uint8_t b) { return b == 0; }));

  SaveData again;
  again.FillFromBytes(bytes.data(), bytes.size());
  FUZZ_CHECK(again.ToBytes() == bytes);

  // A first showing, with an id and a name taken from the input.
  const int id = size > 0 ? static_cast<std::int8_t>(data[size - 1]) : 0;
  const std::string name(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 600));
  const std::int32_t statusBefore = save.StatusOf(id);
  save.MarkShown(id, name.c_str());
  if (!SaveData::IsQuestionId(id)) {
    FUZZ_CHECK(save.ToBytes() == bytes);
    return 0;
  }
  const auto& stored = save.names[id - 1];
  if (statusBefore == 0) {
    FUZZ_CHECK(std::memchr(stored.data(), '\0', stored.size()) != nullptr);
    FUZZ_CHECK(save.StatusOf(id) == 1);
    FUZZ_CHECK(std::strncmp(stored.data(), name.c_str(), SaveData::kNameSize - 1) == 0);
  } else {
    FUZZ_CHECK(save.ToBytes() == bytes);  // shown before: nothing changes
  }
  save.MarkAnsweredRight(id);
  FUZZ_CHECK(save.StatusOf(id) == 2);
  return 0;
}
