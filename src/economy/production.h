#pragma once
// Production in the tick: the day's prices, the work places' output and the outer
// disciples.
class SectState;

namespace econ {

// The day's prices, and the rates and their help texts cleared.
void clearspeed(SectState& sect);
// The outer disciples of work place 2..6, then its lines (cwtime).
void cw2speed(SectState& sect);
void cw3speed(SectState& sect);
void cw4speed(SectState& sect);
void cw5speed(SectState& sect);
void cw6speed(SectState& sect);
void cwtime(SectState& sect, int type);
// The outer-disciple capacity and the idle count.
void cwaimen(SectState& sect);
void cxianzhiwaimen(SectState& sect);

}  // namespace econ
