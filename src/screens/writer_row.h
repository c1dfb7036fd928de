#pragma once
// The chooser of the manual writer on the shared person list "listsolo"; the writer's row
// itself is the sect page's (SectPage::showwriter).
#include "screens/screen.h"

class WriterRow : public Screen {
 public:
  using Screen::Screen;

  // The chooser: a first row for no writer, then who may write.
  void showchoosewriter();
  // num (-1 none) writes from now on; each keeps the progress of his own manual.
  void dischoosewriter(int num);
};
