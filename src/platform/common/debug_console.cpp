#include "platform/common/debug_console.h"

#include "platform/kit.h"

namespace kit_internal {
namespace {

// A row longer than this runs far off the screen; cutting it keeps a long session of
// repeated messages from growing.
constexpr std::size_t kMaxRowBytes = 1024;

std::vector<std::string>& Rows() {
  static std::vector<std::string> rows{std::string()};
  return rows;
}

}  // namespace

const std::vector<std::string>& DebugConsoleRows() { return Rows(); }

std::string DebugConsoleText() {
  std::string text;
  for (std::size_t i = 0; i < Rows().size(); ++i) {
    if (i > 0) text += '\n';
    text += Rows()[i];
  }
  return text;
}

void ClearDebugConsole() { Rows().assign(1, std::string()); }

}  // namespace kit_internal

int PrintDebugText(const char* text) {
  if (text == nullptr) return -1;
  auto& rows = kit_internal::Rows();
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '\n') {
      rows.emplace_back();
      if (rows.size() > kit_internal::kDebugConsoleRows) rows.erase(rows.begin());
    } else if (rows.back().size() < kit_internal::kMaxRowBytes) {
      rows.back() += *p;
    }
  }
  return 0;
}
