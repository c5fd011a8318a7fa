#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/kit.h"

// One row of a question file: id, the name asked for, N picture paths and the number of the
// right picture. FieldSize is the buffer of each text field (the game's is 256: at most 255
// bytes of text); the data checker reads with larger buffers to see what the game cuts.
template <std::size_t FieldSize>
struct BasicQuestionRow {
  static constexpr int kMaxChoices = 6;

  std::int32_t id = 0;
  char text[FieldSize] = {};
  char picturePath[kMaxChoices][FieldSize] = {};
  std::int32_t answer = 0;

  // Where a row pattern with `choices` pictures stores its fields, in pattern order.
  std::vector<TextScanField> Fields(int choices) {
    std::vector<TextScanField> fields{&id, std::span<char>(text)};
    for (int k = 0; k < choices && k < kMaxChoices; ++k) {
      fields.push_back(std::span<char>(picturePath[k]));
    }
    fields.push_back(&answer);
    return fields;
  }
};

using QuestionRow = BasicQuestionRow<256>;
