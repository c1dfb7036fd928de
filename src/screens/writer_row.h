#pragma once
// The manual writer's row of the sect page's hall block (its name button and progress bar)
// and the chooser of the writer on the shared person list "listsolo".
#include "screens/screen.h"

struct person;

class WriterRow : public Screen {
 public:
  using Screen::Screen;

  // The row's button opens the chooser; then the row drawn.
  void build();
  // The writer's name (a button to the writer's panel) and progress, or an empty row.
  void showwriter();
  // The bar alone, each tick while the sect page is open.
  void showwriterbar();
  // The chooser: a first row for no writer, then who may write.
  void showchoosewriter();
  // num (-1 none) writes from now on; each keeps the progress of his own manual.
  void dischoosewriter(int num);

 private:
  // The member writing; nullptr for none.
  const person* writer() const;
};
