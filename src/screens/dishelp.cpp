/*
 * Hides its own node when a tap is released inside it, unless disabled or already hidden.
 */
#include "screens/dishelp.h"

void dishelp::dis() {
  node()->set_active(false);
}

bool dishelp::accepts_pointer() const {
  return enabled && node() && node()->active_in_hierarchy();
}

void dishelp::pointer_up(sc::Vec2, bool inside) {
  if (inside) dis();
}
