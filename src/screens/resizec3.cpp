#include "screens/resizec3.h"

#include <algorithm>

#include "core/root.h"
#include "platform/layout_group.h"
#include "screens/screens.h"

void resizec3::update(double) {
  if (resize() || !onset || type != kMemberChronicle) return;
  const sc::Node* view = node()->parent();
  if (!view || node()->rect.pos.y > view->resolved_size().y / 2) return;
  if (Root* root = Root::scene_controller()) root->screens().member_chronicle.show10history();
}

bool resizec3::resize() {
  sc::Node& content = *node();
  const auto* layout = content.get<sc::LayoutGroup>();
  if (!layout) return false;
  const float height = layout->preferred_height();
  if (height == content.rect.size.y) return false;
  content.rect.size.y = height;
  // As far as the view can scroll, no further: a content shorter than its view stays at the
  // top.
  const float view = content.parent() ? content.parent()->resolved_size().y : 0;
  content.rect.pos.y = std::clamp(sy, 0.f, std::max(0.f, height - view));
  return true;
}

sc::Routine seton(sc::NodeRef content) {
  co_await sc::next_frame();
  if (resizec3* paging = content ? content->get<resizec3>() : nullptr) paging->onset = true;
}
