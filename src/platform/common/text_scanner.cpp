#include "platform/common/text_scanner.h"

#include <algorithm>
#include <bitset>
#include <climits>
#include <cstdint>

namespace kit_internal {
namespace {

// Blank, or one of tab, LF, VT, FF, CR (9 to 13).
bool IsBlank(unsigned char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

class Reader {
 public:
  Reader(std::string_view input, std::size_t& pos) : input_(input), pos_(pos) {}

  bool AtEnd() const { return pos_ >= input_.size(); }
  unsigned char Peek() const { return static_cast<unsigned char>(input_[pos_]); }
  void Advance() { ++pos_; }
  std::size_t Position() const { return pos_; }
  void Rewind(std::size_t to) { pos_ = to; }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(Peek())) Advance();
  }

 private:
  std::string_view input_;
  std::size_t& pos_;
};

// Reads "%d" after blanks were skipped. False, with nothing consumed, when no digit stands.
bool ReadInt(Reader& in, int& value) {
  const std::size_t start = in.Position();
  bool negative = false;
  if (!in.AtEnd() && (in.Peek() == '-' || in.Peek() == '+')) {
    negative = in.Peek() == '-';
    in.Advance();
  }
  std::int64_t magnitude = 0;
  bool anyDigit = false;
  while (!in.AtEnd() && in.Peek() >= '0' && in.Peek() <= '9') {
    magnitude = std::min<std::int64_t>(magnitude * 10 + (in.Peek() - '0'), std::int64_t{1} << 32);
    anyDigit = true;
    in.Advance();
  }
  if (!anyDigit) {
    in.Rewind(start);
    return false;
  }
  const std::int64_t signedValue = negative ? -magnitude : magnitude;
  value = static_cast<int>(std::clamp<std::int64_t>(signedValue, INT_MIN, INT_MAX));
  return true;
}

// Parses the set of a "%[" conversion; p points after the '['. Returns the byte after the
// closing ']', or nullptr when the set never closes.
const char* ParseSet(const char* p, std::bitset<256>& set) {
  bool negate = false;
  if (*p == '^') {
    negate = true;
    ++p;
  }
  if (*p == ']') {  // a ']' right after the opening is a member, not the end
    set.set(']');
    ++p;
  }
  while (*p != '\0' && *p != ']') set.set(static_cast<unsigned char>(*p++));
  if (*p != ']') return nullptr;
  if (negate) set.flip();
  return p + 1;
}

// Takes the bytes of a "%[" field into buffer: at most its size - 1, the rest skipped.
bool ReadSetField(Reader& in, const std::bitset<256>& set, std::span<char> buffer) {
  std::size_t taken = 0;
  while (!in.AtEnd() && set.test(in.Peek())) {
    if (taken + 1 < buffer.size()) buffer[taken] = static_cast<char>(in.Peek());
    ++taken;
    in.Advance();
  }
  if (taken == 0) return false;
  buffer[std::min(taken, buffer.size() - 1)] = '\0';
  return true;
}

}  // namespace

int ScanText(std::string_view input, std::size_t& pos, const char* pattern,
             std::span<const TextScanField> fields) {
  Reader in(input, pos);
  int stored = 0;
  // scanf's rule: the end of the input before the first stored field reads as -1.
  auto endOfInput = [&stored] { return stored == 0 ? -1 : stored; };

  for (const char* p = pattern; p != nullptr && *p != '\0';) {
    if (IsBlank(static_cast<unsigned char>(*p))) {
      in.SkipBlanks();
      ++p;
      continue;
    }
    if (p[0] != '%' || p[1] == '%') {
      const char literal = *p;
      p += (p[0] == '%') ? 2 : 1;
      if (in.AtEnd()) return endOfInput();
      if (in.Peek() != static_cast<unsigned char>(literal)) return stored;
      in.Advance();
      continue;
    }

    ++p;  // past '%'
    if (static_cast<std::size_t>(stored) >= fields.size()) return stored;
    const TextScanField& field = fields[stored];
    if (*p == 'd') {
      ++p;
      int* target = std::holds_alternative<int*>(field) ? std::get<int*>(field) : nullptr;
      if (target == nullptr) return stored;
      in.SkipBlanks();
      if (in.AtEnd()) return endOfInput();
      if (!ReadInt(in, *target)) return stored;
    } else if (*p == '[') {
      std::bitset<256> set;
      p = ParseSet(p + 1, set);
      if (p == nullptr || !std::holds_alternative<std::span<char>>(field)) return stored;
      const std::span<char> buffer = std::get<std::span<char>>(field);
      if (buffer.empty()) return stored;
      in.SkipBlanks();
      if (in.AtEnd()) return endOfInput();
      if (!ReadSetField(in, set, buffer)) return stored;
    } else {
      return stored;  // a conversion this scanner does not know
    }
    ++stored;
  }
  return stored;
}

}  // namespace kit_internal
