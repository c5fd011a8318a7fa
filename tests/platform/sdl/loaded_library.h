// Whether one of FFmpeg's libraries is loaded into this test process right now.
#pragma once

namespace test_media {

// baseName without prefix or version: "avcodec", "avformat", "swresample".
bool LibraryLoaded(const char* baseName);

}  // namespace test_media
