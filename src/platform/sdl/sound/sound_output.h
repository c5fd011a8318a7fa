// Whether the system has any sound output at all, asked before SDL tries its sound drivers
// one after the other: on a machine without one that search can take seconds (under Wine,
// each of Windows' three sound systems probes ALSA again).
#pragma once

namespace sdl_kit {

bool SystemHasSoundOutput();

}  // namespace sdl_kit
