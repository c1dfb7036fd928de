#pragma once
// The opening-fight screen: the first target and the one button that fights it, with the
// main panels built behind it and the loop held until the fight is won.
#include "screens/screen.h"

class OpeningFight final : public Screen {
 public:
  using Screen::Screen;

  void showstartgame1();
  // The fight won, its rewards shown on the left panel; then play begins.
  void startgame2();
  // Play begins one frame after the opening fight, on the home tab.
  void preloopgame0();
};
