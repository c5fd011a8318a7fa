#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/sdl/session/instance_lock.h"
#include "platform/sdl/text/cp932.h"

namespace sdl_kit {
namespace {

// The class SDL registers for its windows.
constexpr wchar_t kWindowClass[] = L"SDL_app";

std::wstring Wide(const std::string& utf8) {
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(std::max(length, 0)), L'\0');
  if (length > 0) {
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                        length);
  }
  return wide;
}

}  // namespace

std::string InstanceLockName(std::string_view caption) {
  // "Local\" names are the logged-in user's own.
  char name[64];
  std::snprintf(name, sizeof name, "Local\\vorn-kit-%016llx",
                static_cast<unsigned long long>(CaptionHash(caption)));
  return name;
}

std::optional<InstanceLock> InstanceLock::Acquire(std::string_view caption) {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, InstanceLockName(caption).c_str());
  if (mutex == nullptr) return std::nullopt;
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);
    return std::nullopt;
  }
  return InstanceLock(reinterpret_cast<std::intptr_t>(mutex));
}

void InstanceLock::Release(std::intptr_t handle) {
  CloseHandle(reinterpret_cast<HANDLE>(handle));
}

bool AskLockHolderToComeForward(std::string_view caption) {
  // The player just started this copy, so it may hand the foreground on; the running copy
  // could not take it itself.
  const HWND window = FindWindowW(kWindowClass, Wide(Cp932ToUtf8(caption)).c_str());
  if (window == nullptr) return false;
  if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
  SetForegroundWindow(window);
  return true;
}

}  // namespace sdl_kit
