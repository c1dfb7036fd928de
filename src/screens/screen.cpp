/*
 * Binds a screen to its controller and forwards node lookups there.
 */
#include "screens/screen.h"

#include "core/root.h"

Screen::Screen(Root& root) : root(root), sect(root.state()) {}

sc::Node* Screen::find(std::string_view path) const {
  return root.find(path);
}
