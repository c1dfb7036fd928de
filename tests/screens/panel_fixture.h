#pragma once
// The person panel's tests share the real scene with a few members and artifacts made to
// measure, and read its labels and switches by path.
#include <string>

#include "adventure/artifacts.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "game_scene.h"
#include "platform/button.h"
#include "platform/text.h"
#include "support/members.h"
#include "support/text_fixture.h"

class PanelScene : public GameScene {
 protected:
  void SetUp() override {
    GameScene::SetUp();
    if (HasFatalFailure()) return;
    sect().loadsc = true;  // play has begun: the storehouse rows follow their artifacts
    sect().ints["job1"] = leader().id;
  }

  SectState& sect() { return root->state(); }
  Screens& screens() { return root->screens(); }

  // Person 0, the leader.
  person& leader() {
    if (sect().persons.empty()) named(support::add_member(sect(), {.realm = 2}), "萧", "长风");
    return *sect().persons.at(0);
  }
  person& member(const support::MemberSpec& spec = {}, const std::string& given = "青") {
    leader();
    return named(support::add_member(sect(), spec), "林", given);
  }
  static person& named(person& p, const std::string& namel, const std::string& namef) {
    p.namel = namel;
    p.namef = namef;
    return p;
  }
  // An artifact of `type` and grade `level`, held by `owner` (-1 the storehouse).
  equip& artifact(int type, int level, int owner = -1) {
    equip& e = adventure::createquip(sect(), level, -1, type);
    e.set_owner(sect(), owner);
    return e;
  }
  // Worn by p as well.
  equip& worn(person& p, int type, int level) {
    equip& e = artifact(type, level, p.id);
    p.setequip(sect(), type, e.id);
    return e;
  }

  static std::string content(const std::string& path) {
    return "Canvas1/info/rect/content/" + path;
  }
  std::string text(const std::string& path) { return at(path).get<sc::Text>()->text(); }
  bool shown(const std::string& path) { return at(path).active_in_hierarchy(); }
  bool pressable(const std::string& path) { return at(path).get<sc::Button>()->interactable(); }
  // The visible children of a node, by name.
  std::vector<std::string> names(const std::string& path) {
    std::vector<std::string> out;
    for (const auto& c : at(path).children())
      if (!c->destroy_pending() && c->active_self()) out.push_back(c->name());
    return out;
  }
  // A click as a player makes it, then the frame that follows.
  void press(const std::string& path) {
    engine.run_frames(1);
    tap(path);
  }
};
