// How Linux finds where a data path leads, for the opening of data files.
#pragma once

#include <string>

#include "platform/common/inside_data.h"

namespace kit_internal {

// The place of path; when it is inside DATA, real is the path with every link, "." and ".."
// resolved, which leads where path did when it was judged.
DataPlace ResolveDataPath(const char* path, std::string& real);

}  // namespace kit_internal
