// How Windows finds where a data path leads, for the game's file calls.
#pragma once

#include <windows.h>

#include "platform/common/inside_data.h"

namespace kit_internal {

// Other programs may read, write, rename and delete the game's files while it holds them.
inline constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens path (CreateFileW with access and flags, for an existing file or folder) if it leads
// inside DATA; INVALID_HANDLE_VALUE otherwise, with place telling why.
HANDLE OpenHandleInsideData(const char* path, DWORD access, DWORD flags, DataPlace& place);

}  // namespace kit_internal
