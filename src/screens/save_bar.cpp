// Scene: assets/scene/save_bar.json (with the busy message of assets/scene/busy_message.json)
#include "screens/save_bar.h"

#include "core/dns.h"
#include "core/root.h"
#include "platform/button.h"
#include "platform/text.h"

namespace {

constexpr const char* kPauseButton = "lrect/content/text1/pausebt";
constexpr float kBarHeight = 10;

}  // namespace

// Busy locks the pause button and shows the message but does not bring up the bar, which start
// does. Ending reverses all three, the bar included.
void SaveBar::show(bool busy) {
  if (sc::Node* pause = find(kPauseButton))
    if (auto* button = pause->get<sc::Button>()) button->set_interactable(!busy);
  if (sc::Node* message = popup("helps1")) {
    message->set_active(busy);
    if (busy)
      if (sc::Node* text = message->find("Image/Text"))
        if (auto* label = text->get<sc::Text>()) label->set_text(dns::af["waitsave"]);
  }
  if (!busy)
    if (sc::Node* bar = popup("savebar")) bar->set_active(false);
}

void SaveBar::start() {
  // The full width is measured at each start; set scales by it, so start must come first.
  if (root.this1) fullwidth_ = root.this1->resolved_size().x;
  if (sc::Node* bar = popup("savebar")) bar->set_active(true);
  set(0);
}

void SaveBar::set(float done) {
  sc::Node* bar = popup("savebar");
  if (!bar) return;
  // done is the finished share, 0 to 1: 0.25 of a width of 1200 gives a bar 300 wide.
  const sc::Vec2 size{done * fullwidth_, kBarHeight};
  if (bar->rect.size == size) return;
  bar->rect.size = size;
  bar->mark_layout_dirty();
}

// Null before root.this1 exists or when the name is not found, so callers test the result.
sc::Node* SaveBar::popup(std::string_view name) const {
  return root.this1 ? root.this1->find(name) : nullptr;
}
