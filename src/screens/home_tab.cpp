// Scene: assets/scene/home_tab.json
#include "screens/home_tab.h"

#include "core/dns.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "economy/tick_lookups.h"
#include "economy/timers.h"
#include "platform/animator.h"
#include "platform/node.h"
#include "platform/particle_effect.h"

namespace {

constexpr const char* kFightMarks = "crect0/content/block2/text0/ftre";

}  // namespace

void HomeTab::showcrect00() {
  showfightatk();
  if (sect.ints["fightbar"] == 0) sect.ints["fightbar"] = -1;
}

void HomeTab::showfightatk() {
  const int mark =
      econ::fightdanger(econ::clampindex(sect.ints["fighttar"], dns::fightatk), sect.ints["atk"]);
  sect.fightmark = -1;
  for (int m : {econ::kHard, econ::kNormal, econ::kEasy}) {
    sc::Node* n = find(dns::textkey(kFightMarks, m));
    if (!n) continue;
    n->set_active(m == mark);
    if (m == mark) sect.fightmark = mark;
  }
}

void HomeTab::lvupjob1(int num) {
  sc::Node* block = find("crect0/content/block0");
  if (num != 0) {
    root.playse("win");
    if (sc::Node* sparks = block ? block->find("lvtext/p1") : nullptr)
      if (auto* effect = sparks->get<sc::ParticleEffect>()) effect->play();
    return;
  }
  root.playse("duang");
  if (sc::Node* text = block ? block->find("failtext") : nullptr)
    if (auto* animator = text->get<sc::Animator>()) animator->play("failtext");
}
