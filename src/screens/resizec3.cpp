#include "screens/resizec3.h"

#include <algorithm>

#include "core/root.h"
#include "screens/screens.h"

void resizec3::update(double) {
  if (resize() || !onset || type != kMemberChronicle) return;
  const sc::Node* view = node()->parent();
  if (!view || node()->rect.pos.y > view->resolved_size().y / 2) return;
  if (Root* root = Root::scene_controller()) root->screens().member_chronicle.show10history();
}

bool resizec3::resize() {
  if (!followheight()) return false;
  sc::Node& content = *node();
  // As far as the view can scroll, no further: a content shorter than its view stays at the
  // top.
  const float view = content.parent() ? content.parent()->resolved_size().y : 0;
  content.rect.pos.y = std::clamp(sy, 0.f, std::max(0.f, content.rect.size.y - view));
  return true;
}
