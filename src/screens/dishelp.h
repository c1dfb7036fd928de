#pragma once
// The close control of a popup: a tap released on the object it sits on, or on anything
// inside it that does not take the pointer itself, hides that object.
#include "platform/node.h"
#include "platform/pointer_target.h"

class dishelp : public sc::Component, public sc::PointerTarget {
 public:
  void dis();

  bool accepts_pointer() const override;
  void pointer_down(sc::Vec2) override {}
  void pointer_up(sc::Vec2, bool inside) override;
  bool raycast_target() const override { return true; }
  std::unique_ptr<sc::Component> clone() const override { return std::make_unique<dishelp>(*this); }
};
