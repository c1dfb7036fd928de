// The state that the per-tick panel refreshes keep: the money floor, the year, the intake,
// the finished fight's bar and the work places' speeds. The drawing of these panels comes
// with their screens; what is here is what the tick relies on them to write.
#include "core/root.h"

void Root::showlrect0() {
  if (floats["money"] < 0) floats["money"] = 0;
  // The calendar (ints["year"]) and the intake (ints["waimenspeed"]), then the rows.
  flashlrect();
}

void Root::showcrect00() {
  showfightatk();
  if (ints["fightbar"] == 0) ints["fightbar"] = -1;
}

void Root::showcrect10() {
  for (int n = 2; n <= 6; ++n) showwork0(n);
}

void Root::showwork0(int num) {
  flashworknum(num);
}
