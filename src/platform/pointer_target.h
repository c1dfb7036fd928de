#pragma once
// Components that take the pointer (buttons, input fields, sliders). The engine sends a
// press to the top-most target under the pointer, then moves and the release to the same one.
#include "platform/geometry.h"

namespace sc {

class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  // Whether a press would be taken now (an interactable, live component).
  virtual bool accepts_pointer() const = 0;
  virtual void pointer_down(Vec2 pos) = 0;
  virtual void pointer_move(Vec2 pos) { (void)pos; }
  // `inside`: released over the same target, which makes a click; a press that turned
  // into a scroll-view drag is released with inside false.
  virtual void pointer_up(Vec2 pos, bool inside) = 0;
  // Targets that follow a drag themselves (sliders); others inside a scroll view give the
  // drag to the scroll view.
  virtual bool keeps_drag() const { return false; }
};

}  // namespace sc
