#pragma once
// A button that, while canpress is set, repeats its click every frame once it has been held
// for 24 frames; its click on release stays as for any button.
#include "platform/button.h"

class mybt : public sc::Button {
 public:
  static constexpr int kFirstRepeatFrame = 24;

  int onp = 0;       // consecutive frames the pointer has been held down on it
  bool isp = false;  // the pointer is down on it
  bool canpress = false;

  // These replace the pressed look and the notices of a plain button.
  void handle_pointer_down() override { isp = true; }
  void handle_pointer_up() override { isp = false; }
  void update(double dt) override;
  // A copy keeps canpress and starts released.
  std::unique_ptr<sc::Component> clone() const override;
};
