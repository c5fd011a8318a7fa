// Whether the system has any sound output at all, asked before SDL tries its sound drivers
// one after the other: on a machine without one that search can take seconds (under Wine,
// each of Windows' three sound systems probes ALSA again); and the size of the mixer's blocks
// on this system's output.
#pragma once

namespace sdl_kit {

bool SystemHasSoundOutput();

// How many sample frames the mixer takes at a time: its latency, and how long the output plays
// on while the game's thread is busy elsewhere.
int MixerBlockFrames();

}  // namespace sdl_kit
