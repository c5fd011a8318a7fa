// The browser: one copy per page folder and caption, held with the Web Locks API. The browser
// lets go of the lock when the tab that holds it is closed or reloaded, however it ends. A
// browser without the API (or a page served without HTTPS away from this machine) cannot tell
// tabs apart, and every tab plays.
#include <emscripten.h>

#include <cstdio>

#include "platform/common/file_arrival_web.h"
#include "platform/sdl/session/instance_lock.h"

namespace sdl_kit {
namespace {

constexpr std::intptr_t kHeld = 1;

// 1 when the lock was taken (or there are no locks to take), 0 when another tab holds it. The
// lock is kept until ReleaseLock.
// clang-format off
EM_ASYNC_JS(int, TakeLock, (const char* name), {
  if (!navigator.locks || !navigator.locks.request) return 1;
  return await new Promise((resolve) => {
    navigator.locks
        .request(UTF8ToString(name), {ifAvailable : true}, (lock) => {
          if (!lock) {
            resolve(0);
            return undefined;
          }
          resolve(1);
          return new Promise((release) => { Module.vornReleaseLock = release; });
        })
        .catch(() => resolve(1));
  });
});
// clang-format on

// clang-format off
EM_JS(void, ReleaseLock, (), {
  if (Module.vornReleaseLock) Module.vornReleaseLock();
  Module.vornReleaseLock = null;
});
// clang-format on

}  // namespace

std::string InstanceLockName(std::string_view caption) {
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx",
                static_cast<unsigned long long>(CaptionHash(caption)));
  return "vorn-kit " + kit_internal::PageFolder() + " " + hash;
}

std::optional<InstanceLock> InstanceLock::Acquire(std::string_view caption) {
  if (TakeLock(InstanceLockName(caption).c_str()) == 0) return std::nullopt;
  return InstanceLock(kHeld);
}

void InstanceLock::Release(std::intptr_t /*handle*/) {
  ReleaseLock();
}

// The page of this later copy shows that the game is open in another tab; the other tab
// cannot be brought forward from here.
bool AskLockHolderToComeForward(std::string_view /*caption*/) {
  return false;
}

}  // namespace sdl_kit
