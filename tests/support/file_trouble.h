// Troubles a test puts in the way of the code under test, in the form this system has them.
// Each returns false, changing nothing, when the system (or this user) has no such trouble to
// give: the test then skips and says why.
#pragma once

#include <cstdint>
#include <filesystem>

namespace file_trouble {

// Every new open fails for a moment, as when the process has too many files open (Linux: the
// open-file limit lowered to the next free descriptor).
bool StartOpenFailures();
void EndOpenFailures();

// Files may grow to `bytes` only: a longer write stops half-way, as on a full disk.
bool LimitFileSize(std::uintmax_t bytes);
void EndFileSizeLimit();

// path cannot be read for a moment: on Linux no read permission (root reads whatever the
// permissions say), on Windows another program holding it open and sharing it with nobody.
bool KeepFromReading(const std::filesystem::path& path);
void AllowReading(const std::filesystem::path& path);

// Whether symbolic links can be made here (Windows needs a privilege for them).
bool CanMakeLinks();

}  // namespace file_trouble
