#include "screens/panel_kit.h"

#include <algorithm>

#include "core/root.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/log.h"
#include "platform/text.h"

namespace {

// The scene tests check every path the panels use; a miss is a fault of the scene files,
// told on the debug output and otherwise passed over.
template <class C>
C* component(sc::Node& from, std::string_view path) {
  sc::Node* n = from.find(path);
  C* c = n ? n->get<C>() : nullptr;
  if (!c) sc::debug_log("no control at " + from.path() + "/" + std::string(path));
  return c;
}

}  // namespace

void settext(sc::Node& from, std::string_view path, const std::string& text) {
  if (auto* label = component<sc::Text>(from, path)) label->set_text(text);
}

void onclick(Root& root, sc::Node& from, std::string_view path, std::function<void()> handler,
             bool sound) {
  auto* button = component<sc::Button>(from, path);
  if (!button) return;
  button->on_click.remove_all();
  button->on_click.add([&root, sound, handler = std::move(handler)] {
    if (sound) root.playsebt();
    handler();
  });
}

void playlook(sc::Node& n, std::string_view state) {
  if (auto* animator = n.get<sc::Animator>()) animator->play(state);
  for (const auto& child : n.children()) playlook(*child, state);
}

void setactive(sc::Node& from, std::string_view path, bool on) {
  if (sc::Node* n = from.find(path))
    n->set_active(on);
  else
    sc::debug_log("no node at " + from.path() + "/" + std::string(path));
}

void setinteractable(sc::Node& from, std::string_view path, bool on) {
  if (auto* button = component<sc::Button>(from, path)) button->set_interactable(on);
}

void setbar(sc::Node& bar, float share) {
  sc::Node* fill = bar.find("Image");
  if (!fill) return;
  const float width = bar.resolved_size().x * std::clamp(share, 0.0f, 1.0f);
  if (fill->rect.size.x == width) return;
  fill->rect.size.x = width;
  fill->mark_layout_dirty();
}

void removerow(sc::Node& row) {
  row.set_name("");
  row.destroy();
}

void clearrows(sc::Node& content) {
  for (const auto& row : content.children())
    if (row->name().starts_with("bt")) removerow(*row);
}
