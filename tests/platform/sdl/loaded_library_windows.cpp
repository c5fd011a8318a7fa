/*
 * Walks a snapshot of the process's modules, comparing the start of each name without regard to
 * case.
 */
#include <windows.h>
// after windows.h
#include <tlhelp32.h>

#include <string>

#include "loaded_library.h"

namespace test_media {

bool LibraryLoaded(const char* baseName) {
  // "avcodec-59.dll": the name, a dash and the major version.
  const std::string prefix = std::string(baseName) + "-";
  // Process id 0 means the calling process.
  const HANDLE modules = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0);
  if (modules == INVALID_HANDLE_VALUE) return false;
  MODULEENTRY32 module{};
  // Module32First fails unless dwSize is set beforehand.
  module.dwSize = sizeof module;
  bool found = false;
  for (BOOL more = Module32First(modules, &module); more && !found;
       more = Module32Next(modules, &module)) {
    found = _strnicmp(module.szModule, prefix.c_str(), prefix.size()) == 0;
  }
  // Reached after a match too, so the snapshot handle is not leaked.
  CloseHandle(modules);
  return found;
}

}  // namespace test_media
