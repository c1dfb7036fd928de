#pragma once
// The timers of the day step, and the danger mark of the fight block: the home tab shows it
// and leaves it in sect.fightmark, which the fight's resolution reads.

class SectState;

namespace econ {

// The marks "ftre0" to "ftre2" of the home tab's fight block.
inline constexpr int kHard = 0;
inline constexpr int kNormal = 1;
inline constexpr int kEasy = 2;

// The mark of fight target tar (0..7) against a team of strength teamatk.
int fightdanger(int tar, int teamatk);

// The day step's timers: tournament countdown, fight, brewing and forging.
void ccrect0(SectState& sect);
// Manual writing.
void ccrect1(SectState& sect);

}  // namespace econ
