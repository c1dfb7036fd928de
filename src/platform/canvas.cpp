#include "platform/canvas.h"

#include "platform/settings.h"

namespace sc {

void Canvas::load(const nlohmann::json& settings) {
  SettingsReader r(settings, "Canvas");
  r.read("sort_order", sort_order);
  r.finish();
}

}  // namespace sc
