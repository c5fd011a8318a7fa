/*
 * Packs an opaque 0xAARRGGBB colour; channels wrap to eight bits, so 256 becomes 0.
 */
#include "platform/kit.h"

Color MakeColor(int r, int g, int b) {
  auto channel = [](int v) { return static_cast<Color>(v & 0xFF); };
  return 0xFF000000u | channel(r) << 16 | channel(g) << 8 | channel(b);
}
