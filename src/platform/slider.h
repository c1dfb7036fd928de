#pragma once
// A value between a minimum and a maximum, dragged along the slider's width. Optional
// children show it: "Fill" stretches to the value, "Handle" sits at it.
#include "platform/node.h"
#include "platform/pointer_target.h"
#include "platform/signal.h"

namespace sc {

class Slider : public Component, public PointerTarget {
 public:
  Signal<float> on_value_changed;

  float min_value = 0, max_value = 1;
  bool whole_numbers = false;
  bool interactable = true;
  PathRef fill{"Fill"}, handle{"Handle"};

  float value() const { return value_; }
  // Clamped (and rounded for whole numbers); listeners hear of a change.
  void set_value(float v);
  void set_without_notify(float v);
  float normalized_value() const;

  bool accepts_pointer() const override { return interactable && enabled; }
  void pointer_down(Vec2 pos) override { pointer_move(pos); }
  void pointer_move(Vec2 pos) override;
  void pointer_up(Vec2, bool) override {}
  bool keeps_drag() const override { return true; }

  std::unique_ptr<Component> clone() const override { return std::make_unique<Slider>(*this); }
  void load(const nlohmann::json& settings) override;
  void start() override { show(); }
  bool raycast_target() const override { return true; }

 private:
  float clamp(float v) const;
  void show();
  float value_ = 0;
};

}  // namespace sc
