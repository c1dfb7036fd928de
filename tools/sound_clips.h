#pragma once
// The game's sound effects and its background music, synthesised.
#include <string>
#include <vector>

#include "sound_dsp.h"

namespace sc::tools {

struct Clip {
  std::string name;  // file stem under audio/se/: "bt" is the resource "se/bt"
  bool loops = false;
  Samples samples;
};

inline constexpr double kClipPeak = 0.89;  // about -1 dBFS

Samples click_clip();  // "bt": a plucked-string click
Samples ask_clip();    // "ask": a soft bell
Samples win_clip();    // "win": a rising pentatonic arpeggio on the zither
Samples gong_clip();   // "duang": a gong
Samples dead_clip();   // "dead": a muted low bell and a falling minor third
Samples music_clip();  // "bgm0": the looping background music

// Every clip, in a fixed order.
std::vector<Clip> all_clips();

// The music's loop: tempo and length.
inline constexpr double kMusicBeat = 0.75;  // seconds (80 beats a minute)
inline constexpr int kMusicBars = 16;
inline constexpr double kMusicSeconds = kMusicBars * 4 * kMusicBeat;

}  // namespace sc::tools
