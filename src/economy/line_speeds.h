#pragma once
// How fast each production line runs and whether it may run at all; unlocking a gathering
// grade; the yearly outer-disciple intake.
#include <string>

class SectState;

namespace econ {

int retarspeed(SectState& sect, int num, int tar);
int retaratk(SectState& sect, int tar);
std::string respeed(SectState& sect, int num, int p0n);
// 0 may run, 1 product locked, 2 leader's realm too low, 3 no leader.
int worklock(SectState& sect, int num, int tar);
// The running flags of place num's lines, from their locks, strength and stocks; the speed
// factors stay as the last flashworknum wrote them.
void checkworkspeedflag(SectState& sect, int num);
// The only writer of the lines' speed factors; also their running flags.
void flashworknum(SectState& sect, int num);
void unlockma(SectState& sect, int num, int tar0);
std::string waimenspeeds(SectState& sect);

}  // namespace econ
