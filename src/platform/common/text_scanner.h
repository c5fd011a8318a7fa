// The scanning rules of TextFileScan, on bytes already in memory.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/kit.h"

namespace kit_internal {

// Reads input from pos according to pattern (the rules are those of TextFileScanFields in
// kit.h) and advances pos past what was consumed.
int ScanText(std::string_view input, std::size_t& pos, const char* pattern,
             std::span<const TextScanField> fields);

}  // namespace kit_internal
