#pragma once

namespace kit_internal {

// KitEnd's share of the text files: every handle still open is closed.
void CloseAllTextFiles();

}  // namespace kit_internal
