// The few lines the kit itself has to tell the player: on standard error, where a terminal
// or a launcher's log shows them, one line each; and, where the window is all the player
// sees, on the on-screen console too.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sdl_kit {

// gameName is the window caption in UTF-8.
std::string AlreadyRunningNotice(std::string_view gameName, bool askedToComeForward);
std::string MissingDataNotice(std::string_view gameName, const std::filesystem::path& workingFolder,
                              const std::filesystem::path& executableFolder);
std::string NoSoundNotice(std::string_view gameName);
// searchReport: where the system's font was looked for, and what to do (font_locator.h).
std::string MissingFontNotice(std::string_view gameName, std::string_view searchReport);
// display: the DISPLAY variable (null when not set).
std::string NoDisplayNotice(std::string_view gameName, const char* display);

// Writes the line and a line break to standard error.
void TellOnStderr(std::string_view line);
// Writes the UTF-8 line on stderr and on the on-screen console, wrapped to its width.
void TellOnStderrAndScreen(std::string_view line);

// Shift-JIS text broken into rows of at most `columns` half-width cells (a double-byte
// character takes two): at blanks where it can, inside a word only when the word alone is
// wider; a character is never split.
std::vector<std::string> WrapShiftJis(std::string_view text, std::size_t columns);

}  // namespace sdl_kit
