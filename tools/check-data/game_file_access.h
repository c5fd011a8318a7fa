#pragma once

#include <string>

#include "platform/common/regular_file.h"

// A file of the game's, opened as the game opens it: by its path relative to the game folder
// (the checker's working folder while it checks), only inside DATA, only a regular file,
// never waiting on a FIFO.
struct GameFile {
  kit_internal::FileDescriptor file;  // open when the game could read it
  bool missing = false;               // nothing there at all
  // Otherwise what keeps the game from reading it, ending in `consequence` ("leads out of
  // DATA through a link: the game uses nothing outside DATA, so the sound never plays").
  std::string problem;
};

// consequence says what the game then does without the file ("the sound never plays").
GameFile OpenGameFile(const std::string& path, const std::string& consequence);
