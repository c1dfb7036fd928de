/*
 * Grows a sect by working the real founding screen and then playing it on. open_game comes first,
 * since the rest need its controller and the text tables it loads. found_sect founds and staffs
 * the sect, and play_until runs the day loop, calling answer_no after each step so that waiting
 * decisions do not hold up the day. They all work on the one SectState that the controller owns.
 */
#include "support/founded_sect.h"

#include <iostream>
#include <string>
#include <vector>

#include "core/boot.h"
#include "core/codes.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "economy/day_loop.h"
#include "economy/staffing.h"
#include "economy/tick_lookups.h"
#include "members/relations.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/input_field.h"
#include "platform/scene_loader.h"
#include "support/sect_builder.h"

namespace support {

namespace {

void press(Root& root, const std::string& path) {
  root.find(path)->get<sc::Button>()->click();
}

void fill(Root& root, const std::string& caption, const std::string& text) {
  root.find("startgame/content/" + caption + "/field")->get<sc::InputField>()->set_text(text);
}

}  // namespace

Root* open_game(sc::Engine& engine, sc::Scene& scene) {
  std::string error;
  if (!load_game_scene(engine, scene, &error)) {
    std::cerr << error << "\n";
    return nullptr;
  }
  Root* root = Root::scene_controller();
  if (!root || !dns::init(root->state().sf, engine.resources())) {
    std::cerr << "the text tables do not load\n";
    return nullptr;
  }
  return root;
}

void found_sect(sc::Engine& engine, Root& root, const Founder& founder, int members) {
  root.startgame9();
  fill(root, "input0", founder.family);
  fill(root, "input01", founder.given);
  fill(root, "input1", founder.sect);
  press(root, "startgame/content/enterbt");
  press(root, "startgame1/fightbt");
  engine.run_frames(2);

  build_running_sect(root.state(), members);
  // job1 still holds the built leader's id here, so the post is taken away before job1 is set to
  // 0, the founder's id.
  root.state().persons.at(root.state().ints["job1"])->set_job(Post::None);
  root.state().ints["job1"] = 0;
}

void wear(SectState& sect, int id, equip& e) {
  e.name();
  // The link is kept on both sides: the item knows its owner, and the member knows the item by
  // type and id.
  e.set_owner(sect, id);
  sect.persons.at(id)->setequip(sect, e.type, e.id);
}

void answer_no(SectState& sect) {
  // Acts only when the loop is held by queued events and no save is running.
  if (sect.onloop() || sect.onsave || sect.events.empty()) return;
  for (const std::vector<std::string>& entry : sect.events) {
    if (entry[0] == "job1dead") {
      if (person* old = econ::personat(sect, sect.ints["job1"]); old && old->job() == Post::Leader)
        old->set_job(Post::None);
      for (const auto& [id, p] : sect.persons) {
        if (!members::checklive(sect, id)) continue;
        // Must come before set_job, which replaces the post read here.
        if (is_work_post(p->job())) econ::setjob(sect, p->job(), -1);
        p->set_job(Post::Leader);
        sect.ints["job1"] = id;
        break;
      }
      continue;
    }
    // entry[0] is the kind of event; the ids of the persons start at 1.
    for (std::size_t i = 1; i < entry.size(); ++i)
      if (person* p = econ::personat(sect, std::stoi(entry[i]))) p->onevent = false;
  }
  // Emptied first, so that dayevent does not meet the answered entries again.
  sect.events.clear();
  econ::dayevent(sect);
}

bool play_until(sc::Engine& engine, Root& root, int ticks) {
  SectState& sect = root.state();
  // Twice the clock the ticks take: past it the queue waits on something "no" cannot answer.
  const double stalled = engine.time() + 2.0 * ticks * dns::waittime[sect.sf["gamespeed"]];
  const sc::RoutineId loop = root.start_routine(root.mainloop());
  // A save begun on the last tick is still waited for, so its files are complete.
  while ((sect.ints["time"] < ticks || sect.onsave) && engine.time() < stalled) {
    engine.advance(sc::Engine::kFixedStep);
    answer_no(sect);
  }
  engine.routines().stop(loop);
  root.set_onloop(false);
  return sect.ints["time"] >= ticks && !sect.onsave;
}

}  // namespace support
