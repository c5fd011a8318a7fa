#include <malloc.h>

#include "platform/sdl/system_memory.h"

namespace sdl_kit {

void HandFreedMemoryBack() {
  _heapmin();  // the C runtime's heap compacted, its free pages decommitted
}

}  // namespace sdl_kit
