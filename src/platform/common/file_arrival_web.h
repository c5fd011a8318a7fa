// The browser's side of file arrival (file_arrival.h), for the web kit's start-up and its font.
#pragma once

#include <string>

namespace kit_internal {

// Fetches url (relative to the page) into the file at the absolute path, making its folders;
// waits for it. False for a file the server does not have, a folder, or any failure.
bool FetchPageFile(const std::string& url, const std::string& path);

// The same for a large file the first screen does not need: fetched once the game shows its
// first frame, so that it does not share the line with that screen's files, or when
// AwaitPageFile asks for it before. AwaitPageFile waits until it is in place (false: it never
// came).
void FetchPageFileLater(const std::string& url, const std::string& path);
bool AwaitPageFile(const std::string& path);

// The page's folder on the web server, from the root: "/" or "/some/quiz/"; and its whole
// address ("https://school.example/some/quiz/").
std::string PageFolder();
std::string PageAddress();

// Sets the game folder up once, before anything reads DATA: when the page's folder on the web
// server has a DATA tree (its first question file is the one every quiz has), folder/DATA is
// made, its save folder lives in the browser's storage (kept apart for each page folder) and
// is loaded. True when DATA is there.
bool PrepareGameFolder(const std::string& folder);

}  // namespace kit_internal
