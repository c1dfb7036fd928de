#pragma once
// What a save shows while it runs: the busy message, the pause button held, and the bar that
// grows a pair at a time. Any of them may be missing from the scene.
#include <string_view>

#include "screens/screen.h"

class SaveBar : public Screen {
 public:
  using Screen::Screen;

  // The busy message up and the pause button held while `busy`; once not, both back and the
  // bar hidden.
  void show(bool busy);
  // The bar up and empty; its full width is the popup layer's as it stands now.
  void start();
  // The bar at `done` (0 to 1) of its full width. A frame that leaves it as it was marks no
  // layout.
  void set(float done);

 private:
  sc::Node* popup(std::string_view name) const;

  float fullwidth_ = 0;
};
