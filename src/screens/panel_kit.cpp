/*
 * Finds a control by path below a given node and changes one thing about it: its text, colour,
 * width, look, visibility or click handler. Typed controls go through component(), which returns
 * null on a miss, so the callers skip the change and carry on. List rows come from clonerow() and
 * go through removerow(), whose rename lets a list be emptied and refilled under the same names
 * within one frame. Nothing is remembered here between calls; what changes lives in the nodes.
 */
#include "screens/panel_kit.h"

#include "core/dns_tables.h"
#include "core/root.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/scene_loader.h"
#include "platform/text.h"
#include "screens/mybt.h"

#include <algorithm>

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
  // Panels wire the same buttons again at each opening; without this the handlers would pile up
  // and one tap would run them together.
  button->on_click.remove_all();
  // root is held by reference, so it must outlive the button.
  button->on_click.add([&root, sound, handler = std::move(handler)] {
    if (sound) root.playsebt();
    handler();
  });
}

void setinteractable(sc::Node& from, std::string_view path, bool on) {
  if (auto* button = component<sc::Button>(from, path)) button->set_interactable(on);
}

void setpayable(sc::Node& from, std::string_view path, bool covered) {
  // The caption's own colour on the button's face; the colour of a cost not covered else.
  static constexpr sc::Color kCaption = {15, 33, 26, 255};
  setinteractable(from, path, covered);
  setcolor(from, std::string(path) + "/Text", covered ? kCaption : dns::colorr);
}

void setactive(sc::Node& from, std::string_view path, bool on) {
  if (sc::Node* n = from.find(path)) {
    n->set_active(on);
    return;
  }
  sc::debug_log("no node at " + from.path() + "/" + std::string(path));
}

void setcolor(sc::Node& from, std::string_view path, sc::Color color) {
  if (auto* label = component<sc::Text>(from, path)) label->set_color(color);
}

void showmode(sc::Node& button, bool on, sc::Color caption) {
  constexpr sc::Color kOn = {62, 158, 128, 255}, kOff = {51, 68, 74, 255};
  constexpr sc::Color kCaptionOn = {15, 33, 26, 255};
  // A button without an image still gets its caption colour below.
  if (auto* image = button.get<sc::Image>()) image->color = on ? kOn : kOff;
  setcolor(button, "Text", on ? kCaptionOn : caption);
}

void setbar(sc::Node& from, std::string_view path, float fraction) {
  sc::Node* bar = from.find(path);
  if (!bar || !bar->parent()) return;
  // A fraction that is no number (a run of no length) draws an empty bar.
  const float part = fraction > 0 ? std::min(fraction, 1.0f) : 0.0f;
  // In a parent 200 wide, 0.25 gives 50 and 1.7 gives the full 200.
  const float width = bar->parent()->resolved_size().x * part;
  // An unchanged fraction yields the very same width, so repeated calls cost no new layout.
  if (bar->rect.size.x == width) return;
  bar->rect.size.x = width;
  bar->mark_layout_dirty();
}

void setrepeat(sc::Node& from, std::string_view path) {
  if (auto* button = component<mybt>(from, path)) button->canpress = true;
}

void playlook(sc::Node& n, std::string_view state) {
  if (auto* animator = n.get<sc::Animator>()) animator->play(state);
  for (const auto& child : n.children()) playlook(*child, state);
}

sc::Node* clonerow(Root& root, std::string_view tmpl, sc::Node& parent, std::string name) {
  const sc::Scene* scene = root.scene();
  // Having no scene at all ends in the same null row as an unknown template.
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

void removerow(sc::Node& row) {
  row.set_name("");
  row.destroy();
}

void clearlist(sc::Node& content) {
  // The list can be walked while its rows are removed, since a removed row leaves it only at the
  // end of the frame.
  for (const auto& child : content.children())
    if (child->name() != "space0") removerow(*child);
}

void clearrows(sc::Node& content) {
  for (const auto& row : content.children())
    if (row->name().starts_with("bt")) removerow(*row);
}
