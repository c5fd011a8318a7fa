/*
 * Checks one question file in two passes: its raw bytes for size, readability and a line break,
 * then its rows through the game's own reader. The reader gives the position of each row, which
 * the raw bytes turn into a line number and, for a rejected row, into the text to explain. Ids of
 * accepted rows are collected on the way, and the last step reports those of the stage that never
 * turned up. A file that cannot be read ends the check early.
 */
#include "question_file_checker.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <string_view>

#include "cp932_text.h"
#include "game_file_access.h"
#include "platform/common/system_file.h"
#include "platform/common/text_file.h"
#include "quiz/question_file_reader.h"
#include "quiz/question_row.h"
#include "quiz/quiz_layout.h"

namespace {

// Room for fields far longer than the game's 255 bytes, so that a long field is seen whole
// and reported instead of silently cut.
constexpr std::size_t kWideField = 4096;
// A 256-byte buffer less its closing zero.
constexpr std::size_t kGameFieldBytes = 255;
using WideRow = BasicQuestionRow<kWideField>;

int LineAt(const std::string& bytes, int offset) {
  const auto end = bytes.begin() + std::min<std::size_t>(offset, bytes.size());
  return 1 + static_cast<int>(std::count(bytes.begin(), end, '\n'));
}

std::string LineFrom(const std::string& bytes, int offset) {
  const std::size_t start = std::min<std::size_t>(offset, bytes.size());
  std::size_t end = bytes.find('\n', start);
  if (end == std::string::npos) end = bytes.size();
  std::string line = bytes.substr(start, end - start);
  // A CRLF file would otherwise leave the \r in the last field, where it would make a good answer
  // look like no number.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// Accepts leading blanks and one sign, then digits to the end: " +12" passes, "-" and "12 " do
// not. The size of the number is not checked.
bool IsInteger(std::string text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  text = text.substr(first);
  std::size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

std::string Expected(int choices) {
  return "id,name,picture1..picture" + std::to_string(choices) + ",answer";
}

// Why the game's reader rejected the row that starts this line.
std::string WhyMalformed(const std::string& line, int choices) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  // getline gives no field after a closing comma: "1,a," splits into two, and the empty third is
  // added here so that the count is right.
  if (!line.empty() && line.back() == ',') fields.push_back("");
  // The id, name and answer come on top of the pictures: 4 choices make 7 fields.
  const std::size_t wanted = static_cast<std::size_t>(choices) + 3;
  const std::string pattern = " (" + Expected(choices) + ")";
  // Comes first, because front() and back() below need a field and an empty line has none.
  if (fields.size() != wanted) {
    return "row has " + std::to_string(fields.size()) + " fields, the game reads " +
           std::to_string(wanted) + pattern + "; the game skips it";
  }
  if (!IsInteger(fields.front())) {
    return "id \"" + Printable(fields.front()) + "\" is not a number; the game skips the row";
  }
  // Covers the name and the pictures; the two ends are tested as numbers. The message counts
  // fields from 1, so the name, at k 1, is field 2.
  for (std::size_t k = 1; k + 1 < fields.size(); ++k) {
    if (fields[k].find_first_not_of(" \t\r") == std::string::npos) {
      return "field " + std::to_string(k + 1) + " is empty; the game skips the row";
    }
  }
  if (!IsInteger(fields.back())) {
    return "answer \"" + Printable(fields.back()) + "\" is not a number; the game skips the row";
  }
  return "row does not match" + pattern + "; the game skips it";
}

// Text the game copies into 256-byte buffers and hands to the kit as Shift-JIS.
void CheckText(const std::string& what, const std::string& text, const std::string& file, int line,
               ProblemList& problems) {
  // The length and encoding of text run together from two lines would say nothing about the field,
  // so they are left alone.
  if (text.find_first_of("\r\n") != std::string::npos) {
    problems.Add(file, line, what + " runs on into the next line: a field or a comma is missing");
    return;
  }
  if (text.size() > kGameFieldBytes) {
    problems.Add(file, line,
                 what + " is " + std::to_string(text.size()) +
                     " bytes; the game keeps only the "
                     "first 255");
  }
  if (!Cp932ToUtf8(text)) {
    problems.Add(file, line, what + " \"" + Printable(text) + "\" is not valid Shift-JIS (CP932)");
  }
}

}  // namespace

void CheckQuestionFile(const QuestionFileInfo& questions, const PictureCheck& checkPicture,
                       ProblemList& problems) {
  const std::string& file = questions.path;
  const std::string unplayable = "stage " + std::to_string(questions.stage) + " cannot be played";
  const GameFile opened = OpenGameFile(file, unplayable);
  if (opened.missing) {
    problems.Add(file, "missing: " + unplayable);
    return;
  }
  if (!opened.problem.empty()) {
    problems.Add(file, opened.problem);
    return;
  }
  // The size first: a file past the bound is not read at all, however large it is.
  const std::optional<std::uint64_t> size = kit_internal::RegularFileSize(opened.file.Get());
  if (size && *size > kit_internal::kMaxTextFileBytes) {
    problems.Add(file, "is larger than " + std::to_string(kit_internal::kMaxTextFileBytes >> 20) +
                           " MiB: the game does not read it, so " + unplayable);
    return;
  }
  const std::optional<std::string> read =
      kit_internal::ReadToEnd(opened.file, kit_internal::kMaxTextFileBytes);
  if (!read) {
    problems.Add(file, "cannot be read, so " + unplayable);
    return;
  }
  const std::string& bytes = *read;
  if (bytes.find('\n') == std::string::npos) {
    problems.Add(file,
                 "has no line break: the first line is a header the game skips, so there "
                 "are no rows");
    return;
  }

  // Opens the file again by its path; bytes stays as the copy that line numbers are worked out
  // from.
  QuestionFileReader reader(file.c_str());
  if (!reader.IsOpen()) {
    problems.Add(file, "cannot be read");
    return;
  }
  reader.SkipHeader();
  // A stage has 20 ids: a firstId of 21 would end at 40.
  const int lastId = questions.firstId + 19;
  std::map<int, int> firstLineOfId;
  for (;;) {
    WideRow row;
    const auto fields = row.Fields(questions.choices);
    const auto result = reader.ReadRow(questions.rowPattern.c_str(), fields);
    if (result == QuestionFileReader::RowResult::End) break;
    const int line = LineAt(bytes, reader.RowStart());
    if (result == QuestionFileReader::RowResult::Malformed) {
      // No id is recorded for this row, so an id whose only row is malformed is reported by the
      // closing loop as well.
      problems.Add(file, line, WhyMalformed(LineFrom(bytes, reader.RowStart()), questions.choices));
      continue;
    }

    if (row.id < questions.firstId || row.id > lastId) {
      std::string where;
      for (const auto& other : QuestionFiles()) {
        if (row.id >= other.firstId && row.id <= other.firstId + 19) {
          where = "; it belongs in " + other.path;
        }
      }
      problems.Add(file, line,
                   "id " + std::to_string(row.id) + " is not a question of stage " +
                       std::to_string(questions.stage) + " (ids " +
                       std::to_string(questions.firstId) + "-" + std::to_string(lastId) + ")" +
                       where);
    } else if (auto seen = firstLineOfId.find(row.id); seen != firstLineOfId.end()) {
      problems.Add(file, line,
                   "id " + std::to_string(row.id) + " already stands on line " +
                       std::to_string(seen->second) + "; the game only ever uses that row");
    } else {
      // Only the first row of an id is kept, so a third one also points to the first line.
      firstLineOfId.emplace(row.id, line);
    }

    CheckText("name", row.text, file, line, problems);
    if (const int width = WidthInNameFont(row.text); width > kScreenWidth) {
      problems.Add(file, line,
                   "name is " + std::to_string(width) + " pixels wide in the " +
                       std::to_string(quiz_layout::kQuestionFontSize) + "-pixel font and " +
                       "does not fit the " + std::to_string(kScreenWidth) + "-pixel screen");
    }
    for (int k = 0; k < questions.choices; ++k) {
      const std::string what = "picture " + std::to_string(k + 1);
      const std::string picture = row.picturePath[k];
      CheckText(what, picture, file, line, problems);
      // CheckText has reported these already; looking such a path up would add a second problem
      // for the same cause.
      if (picture.size() > kGameFieldBytes || picture.find_first_of("\r\n") != std::string::npos) {
        continue;
      }
      if (const std::string error = checkPicture(picture); !error.empty()) {
        problems.Add(file, line, what + " \"" + Printable(picture) + "\" " + error);
      }
    }
    for (int k = 1; k < questions.choices; ++k) {
      for (int j = 0; j < k; ++j) {
        // Compared as text, byte for byte, so two spellings of one path count as different. Each
        // pair is met once, since j stays below k.
        if (std::string_view(row.picturePath[k]) == row.picturePath[j]) {
          problems.Add(file, line,
                       "picture " + std::to_string(k + 1) + " is the same file as picture " +
                           std::to_string(j + 1) + ": the player cannot tell the choices apart");
        }
      }
    }
    if (row.answer < 1 || row.answer > questions.choices) {
      problems.Add(file, line,
                   "answer " + std::to_string(row.answer) + " is not a choice from 1 to " +
                       std::to_string(questions.choices) + ": every choice would be judged wrong");
    }
  }

  // Runs after the last row, when firstLineOfId is complete. Rows with an id out of range were
  // left out of it and cannot fill a gap.
  for (int id = questions.firstId; id <= lastId; ++id) {
    if (!firstLineOfId.contains(id)) {
      problems.Add(file, "no row for id " + std::to_string(id) +
                             ": that question cannot be answered when it comes up");
    }
  }
}
