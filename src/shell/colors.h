#pragma once

#include "platform/kit.h"

// The colours the scenes draw text in: quiz texts in White, album texts in Black.
extern const Color White;
extern const Color Black;
