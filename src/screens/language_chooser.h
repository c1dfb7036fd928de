#pragma once
// The language chooser, on its own layer above the game: the two languages by their own
// names.
#include "screens/screen.h"

class LanguageChooser final : public Screen {
 public:
  // Who opened it. On the first run only a choice closes it, and play begins from it; from
  // the settings its backdrop closes it too, and a choice rebuilds every panel.
  enum class Road { Settings, FirstRun };

  using Screen::Screen;

  void showsetlan(Road road);
};
