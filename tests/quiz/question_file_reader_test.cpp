// Reading question files row by row: the header, malformed rows, the end of the file.
#include "quiz/question_file_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quiz/question_row.h"
#include "support/temp_work_dir.h"

namespace {

// In scanf notation, `%[^,]` needs at least one character before the comma, so a row with an empty
// field or a missing comma does not match.
constexpr const char* kTwoChoices = "%d,%[^,],%[^,],%[^,],%d";

struct ReadOutcome {
  std::string result;  // "row <id> <text> <answer>", "malformed" or "end"
  int rowStart;
};

// Every row of the file, as the game's reader sees them, up to the end.
std::vector<ReadOutcome> ReadAll(const std::string& contents) {
  // Declared before the reader, so it is destroyed after it.
  TempWorkDir dir;
  WriteFile("DATA/q.csv", contents);
  QuestionFileReader reader("DATA/q.csv");
  EXPECT_TRUE(reader.IsOpen());
  reader.SkipHeader();
  std::vector<ReadOutcome> outcomes;
  // The bound turns a reader that never reports End into a test failure instead of a hang. It
  // leaves room for 99 rows plus the End result.
  for (int guard = 0; guard < 100; ++guard) {
    // A new row on each pass keeps values of the previous row out of this outcome.
    QuestionRow row;
    const auto fields = row.Fields(2);
    switch (reader.ReadRow(kTwoChoices, fields)) {
      case QuestionFileReader::RowResult::Complete:
        outcomes.push_back({"row " + std::to_string(row.id) + " " + row.text + " " +
                                std::to_string(row.answer),
                            reader.RowStart()});
        break;
      case QuestionFileReader::RowResult::Malformed:
        outcomes.push_back({"malformed", reader.RowStart()});
        break;
      case QuestionFileReader::RowResult::End:
        outcomes.push_back({"end", reader.RowStart()});
        return outcomes;
    }
  }
  ADD_FAILURE() << "the reader never reached the end";
  return outcomes;
}

std::vector<std::string> Results(const std::vector<ReadOutcome>& outcomes) {
  std::vector<std::string> results;
  for (const auto& o : outcomes) results.push_back(o.result);
  return results;
}

using Rows = std::vector<std::string>;

TEST(QuestionFileReader, AHeaderShapedLikeARowIsNeverARow) {
  // Had the header been parsed, the results would begin with "row 1 head 1".
  EXPECT_EQ(Results(ReadAll("1,head,a.png,b.png,1\n2,x,a.png,b.png,2\n")),
            (Rows{"row 2 x 2", "end"}));
}

TEST(QuestionFileReader, TheLastRowIsReadWithOrWithoutALineEnd) {
  EXPECT_EQ(Results(ReadAll("h\n1,x,a,b,1\r\n2,y,a,b,2")), (Rows{"row 1 x 1", "row 2 y 2", "end"}));
  // The blank line after the last row must give "end", not one more "malformed".
  EXPECT_EQ(Results(ReadAll("h\r\n1,x,a,b,1\r\n2,y,a,b,2\r\n\r\n")),
            (Rows{"row 1 x 1", "row 2 y 2", "end"}));
}

TEST(QuestionFileReader, MalformedRowsAreSkippedToTheNextLine) {
  // Row 3 proves that the rest of a bad line is dropped. Row 4 stops at the end of the file and
  // still counts once as malformed before End.
  EXPECT_EQ(Results(ReadAll("h\n"
                            "x1,bad id,a,b,1\n"
                            "2 no comma a b 1\n"
                            "3,x,a,b,2\n"
                            "4,truncated,a")),
            (Rows{"malformed", "malformed", "row 3 x 2", "malformed", "end"}));
}

TEST(QuestionFileReader, AFileWithoutALineFeedHasNoRows) {
  // The header runs to the first line feed. With none, the whole content is header, even when it
  // looks like a row.
  EXPECT_EQ(Results(ReadAll("1,x,a,b,1")), (Rows{"end"}));
  EXPECT_EQ(Results(ReadAll("")), (Rows{"end"}));
}

TEST(QuestionFileReader, RowStartIsTheOffsetOfTheRowsFirstByte) {
  const auto outcomes = ReadAll("head\n\n  1,x,a,b,1\n2,y,a,b,2\n");
  ASSERT_EQ(outcomes.size(), 3u);
  EXPECT_EQ(outcomes[0].rowStart, 8);   // after "head\n\n  "
  EXPECT_EQ(outcomes[1].rowStart, 18);  // the line after it
}

TEST(QuestionFileReader, AMissingFileIsNotOpenAndReadsNothing) {
  TempWorkDir dir;
  QuestionFileReader reader("DATA/absent.csv");
  EXPECT_FALSE(reader.IsOpen());
  // Skipping on a file that did not open must do no harm, and End lets a loop such as ReadAll's
  // finish.
  reader.SkipHeader();
  QuestionRow row;
  EXPECT_EQ(reader.ReadRow(kTwoChoices, row.Fields(2)), QuestionFileReader::RowResult::End);
}

}  // namespace
