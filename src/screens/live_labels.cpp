#include "screens/live_labels.h"

#include "core/convert.h"
#include "core/dns.h"
#include "core/formatters.h"
#include "core/items.h"
#include "core/sect_state.h"
#include "platform/log.h"
#include "platform/rich_text.h"
#include "platform/text.h"

namespace {

// The label at `path` below `row`; nullptr, after one debug line, for a row template that
// lacks it.
sc::Text* label(sc::Node& row, std::string_view path) {
  sc::Node* n = row.find(path);
  sc::Text* t = n ? n->get<sc::Text>() : nullptr;
  if (!t) sc::debug_log("artifact row " + row.name() + " has no label " + std::string(path));
  return t;
}

// Full width of a soul bar's inner image.
constexpr float kSoulBarWidth = 433;

// Tens of thousands with two decimals and the unit word, in double precision.
std::string in_wan(double v) {
  return twodecimals(v / 10000.0) + dns::af["wan"];
}

}  // namespace

template <class Derived, class V>
void store_label<Derived, V>::setid(const SectState& sect0, const std::string& text) {
  id = text;
  sect = &sect0;
  t1 = node()->template get<sc::Text>();
}

template <class Derived, class V>
void store_label<Derived, V>::update(double) {
  if (id.empty() || !sect || !t1) return;
  V v = Derived::read(*sect, id);
  if (v == num) return;
  num = v;
  t1->set_text(Derived::format(v));
}

template class store_label<showfloats, double>;
template class store_label<showfloatstoint, double>;
template class store_label<showints, std::int32_t>;

double showfloats::read(const SectState& sect, const std::string& key) {
  return sect.floats[key];
}

std::string showfloats::format(double v) {
  return v < 10000 ? twodecimals(v) : in_wan(v);
}

std::string showfloatstoint::format(double v) {
  return v < 10000 ? std::to_string(trunc_cast<std::int64_t>(v)) : in_wan(v);
}

std::int32_t showints::read(const SectState& sect, const std::string& key) {
  return sect.ints[key];
}

std::string showints::format(std::int32_t v) {
  return shownum(v);
}

void updateequip::setequip(const SectState& sect0, int type0, int id0) {
  sect = &sect0;
  type = type0;
  id = id0;
  set = true;
}

std::unique_ptr<sc::Component> updateequip::clone() const {
  auto copy = std::make_unique<updateequip>();
  copy->enabled = enabled;
  return copy;
}

void updateequip::update(double) {
  if (!set || !sect || type < 0 || type >= static_cast<int>(sect->equips.size())) return;
  const auto& artifacts = sect->equips[type];
  auto it = artifacts.find(id);
  if (it == artifacts.end()) return;
  equip& a = *it->second;
  if (name0 == a.name() && soul == a.soul) return;
  sc::Node& row = *node();
  name0 = a.name();
  soul = a.soul;
  // A typed name shows as typed, never as rich-text tags.
  if (sc::Text* text0 = label(row, "text0")) text0->set_text(sc::escape_rich_text(a.name()));
  if (sc::Node* bar = row.find("bar")) {
    sc::Text* spiritname = label(row, "text6/namebt/Text");
    if (!spiritname) return;
    sc::Node* spirit = row.find("text6");
    if (a.soulface) {
      bar->set_active(false);
      spiritname->set_text(sc::escape_rich_text(a.soulname));
      spirit->set_active(true);
    } else {
      bar->set_active(true);
      spirit->set_active(false);
      // A grade outside the table (a damaged save) leaves the bar as it was.
      sc::Node* fill = bar->find("Image");
      if (fill && a.level >= 0 && a.level < static_cast<int>(dns::soul.size()) &&
          dns::soul[a.level] > 0)
        fill->rect.size.x =
            static_cast<float>(a.soul) * kSoulBarWidth / static_cast<float>(dns::soul[a.level]);
    }
  }
}
