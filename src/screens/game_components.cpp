#include "screens/game_components.h"

#include "core/root.h"
#include "platform/component_registry.h"
#include "platform/layout_group.h"
#include "portraits/face_camera.h"
#include "screens/dishelp.h"
#include "screens/live_labels.h"
#include "screens/mybt.h"
#include "screens/paged_lists.h"
#include "screens/resizec3.h"

namespace {
template <class T>
void add(const char* type) {
  sc::register_component(type, [] { return std::make_unique<T>(); });
}
// A content sized by its layout: the platform's size fitter, set for one direction.
void addfitter(const char* type, bool width, bool height) {
  sc::register_component(type, [width, height] {
    auto fitter = std::make_unique<sc::ContentSizeFitter>();
    fitter->fit_width = width;
    fitter->fit_height = height;
    return fitter;
  });
}

}  // namespace

void register_game_components() {
  add<Root>("Root");
  add<mybt>("mybt");
  // The height of a vertical or grid layout's content, the width of a horizontal one's.
  addfitter("resizec", false, true);
  addfitter("resizec1", false, true);
  addfitter("resizew", true, false);
  add<resizec0>("resizec0");
  add<resizec2>("resizec2");
  add<resizec3>("resizec3");
  add<resizec4>("resizec4");
  add<resizec5>("resizec5");
  add<dishelp>("dishelp");
  add<showfloats>("showfloats");
  add<showfloatstoint>("showfloatstoint");
  add<showints>("showints");
  add<updateequip>("updateequip");
  register_portrait_components();
}
