#include "platform/layout_group.h"

#include "platform/layout.h"
#include "platform/settings.h"

namespace sc {

float LayoutGroup::preferred_width() const {
  return node() ? Layout::preferred_width(*node()) : 0;
}

float LayoutGroup::preferred_height() const {
  return node() ? Layout::preferred_height(*node()) : 0;
}

void LayoutGroup::load(const nlohmann::json& settings) {
  SettingsReader r(settings, "LayoutGroup");
  int k = static_cast<int>(kind), a = static_cast<int>(child_alignment);
  r.read_choice("kind", k, {"vertical", "horizontal", "grid"});
  if (const nlohmann::json* p = r.field("padding")) {
    // [left, right, top, bottom], or one number for all four
    if (p->is_number()) {
      float v = p->get<float>();
      padding = {v, v, v, v};
    } else if (p->is_array() && p->size() == 4 &&
               std::all_of(p->begin(), p->end(), [](auto& x) { return x.is_number(); })) {
      padding = {(*p)[0].get<float>(), (*p)[1].get<float>(), (*p)[2].get<float>(),
                 (*p)[3].get<float>()};
    } else {
      r.fail("padding", "expects a number or [left, right, top, bottom]");
    }
  }
  r.read("spacing", spacing);
  r.read_choice("child_alignment", a,
                {"upper_left", "upper_center", "upper_right", "middle_left", "middle_center",
                 "middle_right", "lower_left", "lower_center", "lower_right"});
  r.read("child_control_width", child_control_width);
  r.read("child_control_height", child_control_height);
  r.read("child_force_expand_width", child_force_expand_width);
  r.read("child_force_expand_height", child_force_expand_height);
  r.read("cell_size", cell_size);
  r.read("cell_spacing", cell_spacing);
  r.read("columns", columns);
  r.finish();
  if (columns < 0) r.fail("columns", "must be 0 or more");
  kind = static_cast<Kind>(k);
  child_alignment = static_cast<Alignment>(a);
  if (node()) node()->mark_layout_dirty();
}

void LayoutElement::load(const nlohmann::json& settings) {
  SettingsReader r(settings, "LayoutElement");
  r.read("ignore_layout", ignore_layout);
  r.read("preferred_width", preferred_width);
  r.read("preferred_height", preferred_height);
  r.finish();
}

void ContentSizeFitter::load(const nlohmann::json& settings) {
  SettingsReader r(settings, "ContentSizeFitter");
  r.read("fit_width", fit_width);
  r.read("fit_height", fit_height);
  r.finish();
}

}  // namespace sc
