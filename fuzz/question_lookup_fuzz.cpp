// The question file reader on any bytes, with each stage's row pattern: FindQuestionRow, and
// beside it a walk over every row that checks what the search relies on.
// Input: byte 0 picks the stage (its pattern and number of pictures), bytes 1 and 2 the id
// wanted (signed, little-endian), the rest is the file.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "platform/common/text_file.h"
#include "quiz/question_file_reader.h"
#include "quiz/question_lookup.h"
#include "quiz/quiz_variant_data.h"

namespace {

// Every text field ends within its 256 bytes.
void CheckTerminated(const QuestionRow& row) {
  FUZZ_CHECK(std::memchr(row.text, '\0', sizeof row.text) != nullptr);
  for (const auto& path : row.picturePath) {
    FUZZ_CHECK(std::memchr(path, '\0', sizeof path) != nullptr);
  }
}

bool SameRow(const QuestionRow& a, const QuestionRow& b, int choices) {
  if (a.id != b.id || a.answer != b.answer || std::strcmp(a.text, b.text) != 0) return false;
  for (int k = 0; k < choices; ++k) {
    if (std::strcmp(a.picturePath[k], b.picturePath[k]) != 0) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const QuizVariantData& stage = QuizDataOfStage(data[0] % 4 + 1);
  const int wanted = static_cast<std::int16_t>(data[1] | data[2] << 8);
  const std::string file(reinterpret_cast<const char*>(data + 3), size - 3);

  // The search as the quiz makes it.
  QuestionRow found;
  auto reader = QuestionFileReader::Adopt(kit_internal::OpenTextBytes(file));
  const QuestionLookup result =
      FindQuestionRow(reader, stage.rowPattern, stage.choices, wanted, found);
  FUZZ_CHECK(result != QuestionLookup::Unreadable);
  CheckTerminated(found);
  if (result == QuestionLookup::Found) FUZZ_CHECK(found.id == wanted);

  // Row by row: each read consumes bytes or reports the end, so the search ends; the first
  // complete row with the id is the one the search found.
  QuestionRow row;
  const auto fields = row.Fields(stage.choices);
  auto walk = QuestionFileReader::Adopt(kit_internal::OpenTextBytes(file));
  walk.SkipHeader();
  bool matched = false;
  for (std::size_t reads = 0;; ++reads) {
    FUZZ_CHECK(reads <= file.size());
    const int before = walk.RowStart();
    const auto read = walk.ReadRow(stage.rowPattern, fields);
    CheckTerminated(row);
    if (read == QuestionFileReader::RowResult::End) break;
    FUZZ_CHECK(reads == 0 || walk.RowStart() > before);
    if (read == QuestionFileReader::RowResult::Complete && row.id == wanted) {
      FUZZ_CHECK(result == QuestionLookup::Found);
      FUZZ_CHECK(SameRow(row, found, stage.choices));
      matched = true;
      break;
    }
  }
  FUZZ_CHECK(matched == (result == QuestionLookup::Found));
  return 0;
}
