#pragma once
// The paged list on the content of the member chronicle: the content is as high as its
// vertical layout asks, and older entries are asked for while the player reads its upper
// half. The content must be anchored at the top of its scroll view with its pivot on its top
// edge, so that its local vertical position is how far it is scrolled down (0 at the top),
// and must carry no size fitter of its own: the height is this component's to set.
#include <memory>

#include "platform/node.h"
#include "screens/paged_lists.h"

class resizec3 : public resizecbase {
 public:
  // The list this component pages.
  static constexpr int kMemberChronicle = 0;

  float sy = 0;  // where the content stands once its height changed

  // Every frame: the height follows the layout; in a frame in which it changed the content
  // moves to sy, in any other the next older entries come while the content is scrolled
  // into its upper half.
  void update(double dt) override;
  // The content's height from its vertical layout now. When it changed the content moves to
  // sy, kept within the range the view can scroll; true then.
  bool resize();

  std::unique_ptr<sc::Component> clone() const override {
    return std::make_unique<resizec3>(*this);
  }
};
