#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "e2e/screenshot.h"
#include "e2e/x_session.h"

// Asks condition until it holds or timeout passes; on a time-out the test fails, naming what
// it waited for.
void WaitUntil(const std::function<bool()>& condition, const char* what,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Captures the window until condition holds or timeout passes. On a time-out the test fails,
// naming what it waited for, and the last capture is kept in the folder the test program
// started in as PREFIX-timeout-TEST.ppm for a look.
Screenshot WaitForScreen(const XSession& x, const std::string& window,
                         const std::function<bool(const Screenshot&)>& condition, const char* what,
                         std::chrono::milliseconds timeout, const std::string& prefix);
