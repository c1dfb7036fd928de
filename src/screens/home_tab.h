#pragma once
// The home tab's refresh each tick while it is open: the fight block's danger mark, and the
// leader's breakthrough effects.
#include "screens/screen.h"

class HomeTab : public Screen {
 public:
  using Screen::Screen;

  // The fight block's mark, then a finished fight's bar closed (the fight itself ran in the
  // day step).
  void showcrect00();
  // Shows exactly one danger mark of the fight block and leaves it in sect.fightmark, which
  // the fight's resolution reads; -1 when the block has no node for it.
  void showfightatk();
  // The leader's breakthrough: num 0 a failure, anything else a success.
  void lvupjob1(int num);
};
