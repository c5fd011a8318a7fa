// Where the game's files come from and where a written one must go before it counts. On the
// desktop everything is on the disk already and the disk keeps what is written. In the browser
// DATA's files arrive from the page's folder on the web server as they are first opened, and
// the save folder lives in the browser's storage, which a written save must reach.
#pragma once

namespace kit_internal {

// Before path is opened for reading: brings it into place if it is a file that arrives when
// first asked for. A file that never comes (none on the server, no network) is simply not
// there, and opening it fails as for any missing file.
void BringDataFile(const char* path);

// After a written file was moved into place at path: true once it is kept for good (false: it
// may be lost, which the writer reports as a failed write).
bool KeepWrittenFile(const char* path);

}  // namespace kit_internal
