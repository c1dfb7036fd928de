#include "screens/panel_kit.h"

#include "core/root.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/log.h"
#include "platform/scene_loader.h"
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

sc::Node* clonerow(Root& root, std::string_view tmpl, sc::Node& parent, std::string name) {
  const sc::Scene* scene = root.scene();
  sc::Node* row = scene ? scene->clone_template(tmpl, &parent, std::move(name)) : nullptr;
  if (!row) {
    sc::debug_log("no template " + std::string(tmpl) + " to clone");
    return nullptr;
  }
  row->rect.scale = {1, 1};
  return row;
}

void settext(sc::Node& from, std::string_view path, const std::string& text, sc::Color color) {
  if (auto* label = component<sc::Text>(from, path)) {
    label->set_text(text);
    label->set_color(color);
  }
}

void setactive(sc::Node& from, std::string_view path, bool on) {
  if (sc::Node* n = from.find(path))
    n->set_active(on);
  else
    sc::debug_log("no node at " + from.path() + "/" + std::string(path));
}
