#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/common/wide_text_windows.h"
#include "platform/sdl/session/instance_lock.h"

namespace sdl_kit {
namespace {

// The class SDL registers for its windows.
constexpr wchar_t kWindowClass[] = L"SDL_app";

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
  const std::wstring title = kit_internal::WideFromCp932(std::string(caption).c_str());
  if (title.empty()) return false;
  const HWND window = FindWindowW(kWindowClass, title.c_str());
  if (window == nullptr) return false;
  if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
  SetForegroundWindow(window);
  return true;
}

}  // namespace sdl_kit
