/*
 * Builds the kit's one-line notices in UTF-8 and sends them to standard error, or to the on-screen
 * console as well. The notice functions only return text; the caller picks the outlet. A console
 * line is converted to CP932 before it is wrapped, because wrapping counts cells by that
 * encoding's bytes.
 */
#include "platform/sdl/session/kit_notices.h"

#include <cstdio>

#include "platform/kit.h"
#include "platform/sdl/text/cp932.h"

namespace sdl_kit {
namespace {

// The console's 16-pixel font is 8 pixels wide per half-width character: 640 / 8.
constexpr std::size_t kConsoleColumns = 80;

// In UTF-8 on every system (Windows' narrow form is its ANSI code page, which cannot hold a
// Japanese folder name).
std::string FolderName(const std::filesystem::path& folder) {
  if (folder.empty()) return "unknown";
  const std::u8string name = folder.u8string();
  return std::string(name.begin(), name.end());
}

// Bytes 0xA0 to 0xDF fall between the two ranges, half-width katakana among them, and so count as
// one-cell characters.
bool IsLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The text's characters, each with its width in cells.
struct Character {
  // A view into the text given to Characters, valid only while that text stays unchanged.
  std::string_view bytes;
  std::size_t width;
};

std::vector<Character> Characters(std::string_view text) {
  std::vector<Character> characters;
  for (std::size_t i = 0; i < text.size();) {
    // A lead byte that ends the text has no second byte, so it counts as a one-cell character by
    // itself.
    const bool doubleByte = IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size();
    const std::size_t length = doubleByte ? 2 : 1;
    characters.push_back({text.substr(i, length), length});
    i += length;
  }
  return characters;
}

}  // namespace

std::string AlreadyRunningNotice(std::string_view gameName, bool askedToComeForward) {
  std::string line(gameName);
  line += askedToComeForward ? " is already running: its window was asked to come to the front."
                             : " is already running, but its window could not be reached.";
  return line + " Only one copy runs at a time.";
}

std::string MissingDataNotice(std::string_view gameName, const std::filesystem::path& workingFolder,
                              const std::filesystem::path& executableFolder) {
  return std::string(gameName) + ": no DATA folder in the working folder (" +
         FolderName(workingFolder) + ") nor in the executable's folder (" +
         FolderName(executableFolder) + "), so there is nothing to show.";
}

std::string NoSoundNotice(std::string_view gameName) {
  return std::string(gameName) + ": no sound device could be opened; the game runs without sound.";
}

std::string MissingFontNotice(std::string_view gameName, std::string_view searchReport) {
  return std::string(gameName) +
         ": no Japanese font, so the game's Japanese text cannot be shown: " +
         std::string(searchReport);
}

std::string NoDisplayNotice(std::string_view gameName, const char* display) {
  const std::string where = display != nullptr && *display != '\0'
                                ? std::string("DISPLAY is ") + display
                                : std::string("DISPLAY is not set");
  return std::string(gameName) + ": no display answered, so there is no window to play in (" +
         where + "); start it from a desktop session.";
}

void TellOnStderr(std::string_view line) {
  // A string_view need not end in a null byte, so the precision bounds the read.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  std::fflush(stderr);
}

void TellOnStderrAndScreen(std::string_view line) {
  TellOnStderr(line);
  for (const std::string& row : WrapShiftJis(Utf8ToCp932(line), kConsoleColumns)) {
    PrintDebugText((row + "\n").c_str());
  }
}

std::vector<std::string> WrapShiftJis(std::string_view text, std::size_t columns) {
  std::vector<std::string> rows;
  std::string row;
  std::size_t rowWidth = 0;
  std::string word;
  std::size_t wordWidth = 0;

  const auto endRow = [&] {
    rows.push_back(row);
    row.clear();
    rowWidth = 0;
  };
  const auto placeWord = [&] {
    if (word.empty()) return;
    // The added 1 is the blank before the word: at 10 columns, a 5-cell row takes a 4-cell word
    // (10) but not a 5-cell one (11).
    if (rowWidth > 0 && rowWidth + 1 + wordWidth > columns) endRow();
    if (rowWidth > 0) {
      row += ' ';
      ++rowWidth;
    }
    for (const Character& c : Characters(word)) {  // a word wider than a whole row is cut
      // At 5 columns, three double-byte characters give a row of 4 cells and one of 2; the
      // rowWidth check keeps a character wider than columns from producing an empty row.
      if (rowWidth > 0 && rowWidth + c.width > columns) endRow();
      row += c.bytes;
      rowWidth += c.width;
    }
    word.clear();
    wordWidth = 0;
  };

  for (const Character& c : Characters(text)) {
    // A run of blanks collapses to one, since placeWord ignores an empty word.
    if (c.bytes == " ") {
      placeWord();
    } else {
      word += c.bytes;
      wordWidth += c.width;
    }
  }
  // No blank need follow the last word, so it is placed here; empty or all-blank text yields no
  // rows.
  placeWord();
  if (rowWidth > 0) endRow();
  return rows;
}

}  // namespace sdl_kit
