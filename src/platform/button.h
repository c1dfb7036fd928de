#pragma once
// A pressable button: click listeners, pointer down/up notices, a click sent from code,
// and normal / pressed / disabled looks that tint its target image.
#include "platform/node.h"
#include "platform/pointer_target.h"
#include "platform/signal.h"

namespace sc {

class Image;

class Button : public Component, public PointerTarget {
 public:
  Signal<> on_click;
  Signal<> on_pointer_down;
  Signal<> on_pointer_up;

  bool interactable() const { return interactable_; }
  void set_interactable(bool on);
  // Runs the click listeners, as a release of the pointer on the button would: only while
  // the button is interactable and its node is live.
  void click();

  // The image the looks tint: a path from this node, "" for its own.
  PathRef target;
  Color normal_color{255, 255, 255, 255};
  Color pressed_color{200, 200, 200, 255};
  Color disabled_color{160, 160, 160, 128};
  bool pressed() const { return pressed_; }

  // The button's own reactions to the pointer going down and up on it (pressed look and
  // the notices); a subclass may replace them. The click on release does not depend on them.
  virtual void handle_pointer_down();
  virtual void handle_pointer_up();

  bool accepts_pointer() const override;
  void pointer_down(Vec2 pos) override;
  void pointer_up(Vec2 pos, bool inside) override;

  std::unique_ptr<Component> clone() const override { return std::make_unique<Button>(*this); }
  void load(const nlohmann::json& settings) override;
  void start() override { apply_look(); }
  bool raycast_target() const override { return true; }

 protected:
  void set_pressed_look(bool pressed);

 private:
  void apply_look();
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace sc
