#pragma once
// The danger mark of the fight block, which the fight's resolution also reads.

namespace econ {

// The marks "ftre0" to "ftre2" of the home tab's fight block.
inline constexpr int kHard = 0;
inline constexpr int kNormal = 1;
inline constexpr int kEasy = 2;

// The mark of fight target tar (0..7) against a team of strength teamatk.
int fightdanger(int tar, int teamatk);

}  // namespace econ
