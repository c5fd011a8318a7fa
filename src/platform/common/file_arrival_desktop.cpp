// Linux and Windows: the files are on the disk, and the disk keeps what is written.
#include "platform/common/file_arrival.h"

namespace kit_internal {

void BringDataFile(const char* /*path*/) {}

bool KeepWrittenFile(const char* /*path*/) {
  return true;
}

}  // namespace kit_internal
