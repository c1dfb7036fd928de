#pragma once
// The sect page's refresh each tick while it is open: every work place's block, its lines'
// speeds written and their labels drawn.
#include "screens/screen.h"

class SectPage : public Screen {
 public:
  using Screen::Screen;

  // The blocks of work places 2 to 6.
  void showcrect10();
  // Work place num's line speeds and running flags (econ::flashworknum), then its block's
  // labels: each post's bonus, each line's speed, and what a line makes or lacks.
  void showwork0(int num);
};
