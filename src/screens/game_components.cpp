#include "screens/game_components.h"

#include "core/root.h"
#include "platform/component_registry.h"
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
}  // namespace

void register_game_components() {
  add<Root>("Root");
  add<mybt>("mybt");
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
