// The hostile and the harmless paths of the outside-DATA test: those read alike by every
// system, in the test itself, and those only one system reads its own way, in a file of its
// own. Each is made in the test's working folder, beside "outside/orange.png" (outside DATA)
// and "DATA/CG/inside.png", both orange.
#pragma once

#include <string>
#include <vector>

#include "platform/common/inside_data.h"

struct OutsidePath {
  const char* name;
  std::string (*make)();  // makes what the path needs; the path, as a data file names it
  kit_internal::DataPlace place;
  bool needsLinks = false;
};

std::vector<OutsidePath> PathsOfThisSystem();
