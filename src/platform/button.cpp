/*
 * Turns pointer presses into on_click and keeps the target image's tint in step with the button's
 * state. A press changes the look and emits on_pointer_down; the release restores it, emits
 * on_pointer_up and clicks if the pointer is still inside.
 */
#include "platform/button.h"

#include "platform/image.h"
#include "platform/layout.h"
#include "platform/settings.h"

namespace sc {

namespace {
// One ancestor that is not live is enough to block the button.
bool live_in_hierarchy(const Node* n) {
  for (; n; n = n->parent())
    if (!is_live(*n)) return false;
  return true;
}
}  // namespace

void Button::set_interactable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  // Otherwise a button switched off in mid-press would come back in the pressed colour.
  if (!on) pressed_ = false;
  apply_look();
}

void Button::click() {
  if (interactable_ && enabled && live_in_hierarchy(node())) on_click.emit();
}

bool Button::accepts_pointer() const {
  return interactable_ && enabled && live_in_hierarchy(node());
}

void Button::handle_pointer_down() {
  set_pressed_look(true);
  on_pointer_down.emit();
}

void Button::handle_pointer_up() {
  set_pressed_look(false);
  on_pointer_up.emit();
}

void Button::pointer_down(Vec2) {
  handle_pointer_down();
}

void Button::pointer_up(Vec2, bool inside) {
  handle_pointer_up();
  // Comes after on_pointer_up and tests the state afresh, so a handler that switches the button
  // off there cancels the click.
  if (inside) click();
}

void Button::set_pressed_look(bool pressed) {
  pressed_ = pressed;
  apply_look();
}

void Button::apply_look() {
  Node* n = target.resolve(node());
  Image* image = n ? n->get<Image>() : nullptr;
  if (!image) return;
  image->state_tint = !interactable_ ? disabled_color : pressed_ ? pressed_color : normal_color;
}

void Button::load(const nlohmann::json& settings) {
  SettingsReader r(settings, "Button");
  r.read("interactable", interactable_);
  std::string path = target.path();
  r.read("target", path);
  target = PathRef(path);
  r.read("normal_color", normal_color);
  r.read("pressed_color", pressed_color);
  r.read("disabled_color", disabled_color);
  r.finish();
}

}  // namespace sc
