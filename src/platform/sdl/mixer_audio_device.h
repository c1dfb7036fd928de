#pragma once
// Audio through SDL_mixer: channel 0 streams music, channel 1 mixes overlapping effects.
#include <memory>

#include "platform/backend.h"

namespace sc {

// Opens the default audio device; nothing when there is none (the caller falls back to
// silence).
std::unique_ptr<AudioDevice> open_mixer_audio();

}  // namespace sc
