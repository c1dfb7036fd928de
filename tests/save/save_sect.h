#pragma once
// A sect to save: every kind of record and store the save writes, built as the game builds
// them.
#include <memory>
#include <string>

#include "core/items.h"
#include "core/person.h"
#include "core/record_json.h"
#include "core/sect_state.h"
#include "platform/random.h"
#include "portraits/face.h"

// A device identifier as the platform makes them.
inline constexpr const char* kUuid = "5c1e9a0b-7d2f-4b83-9e61-0a4c8f3d2b17";

// A sect of `people` persons: faces, chronicles, relations, posts, worn artifacts of every
// type (with and without spirit faces), manuals, an inheritance and every store, written as
// the game writes them (manuals and inheritances into their caches when made).
inline void buildsect(SectState& sect, int people, int records) {
  sc::random_source().seed(77);
  for (int id = 0; id < people; ++id) {
    auto p = std::make_unique<person>();
    p->id = id;
    p->namel = id % 2 ? "司马" : "林";
    p->namef = "清\"远\\" + std::to_string(id);
    p->face = randomface(id % 2 ? Sex::Female : Sex::Male);
    p->_level_l = id % 10;
    p->_level_s = id % 10 < 2 ? id % 10 : id % 4;
    p->_linggen = id % 8;
    p->lgs = {true, false, id % 3 == 0, false, true, false, false, id % 5 == 0};
    p->_age = 15 + id;
    p->_exp = 12.75f * static_cast<float>(id);
    p->tags = {id % 25, (id * 7) % 25};
    p->_effect0[3] = 0.125f * static_cast<float>(id);
    if (id > 0) {
      p->master = 0;
      p->friends = {0, id - 1};
      p->enemy = {id - 1, id - 1};
    }
    if (id > 1) {
      p->father = 0;
      p->mother = 1;
    }
    for (int r = 0; r < records; ++r) p->history.push_back({id + r, 100 + r % 30, id, r, -1});
    sect.persons[id] = std::move(p);
  }
  for (int type = 0; type < 5; ++type) {
    for (int id = 0; id < 3; ++id) {
      auto e = std::make_unique<equip>();
      e->id = id;
      e->type = type;
      e->type1 = (id + type) % (type == 4 ? 6 : 4);
      e->level = (id * 3 + type) % 8;
      e->_name = "玄铁" + std::to_string(type) + std::to_string(id);
      e->effect[type] = 1.5f + static_cast<float>(id);
      e->cond.c3[id] = 2;
      if (id == 1) {
        e->soul = 40;
        e->soulname = "青冥";
        e->soulface = randomsoulface(type % 2 ? Sex::Female : Sex::Male);
      }
      if (id == 0 && people > type) {
        e->_owner = type;
        sect.persons[type]->equip[static_cast<std::size_t>(type)] = 0;
      }
      sect.equips[static_cast<std::size_t>(type)][id] = std::move(e);
    }
  }
  for (int id = 0; id < 2; ++id) {
    book b;
    b.id = id;
    b.author = 0;
    b._name = "太清诀" + std::to_string(id);
    b.effect[0] = 5;
    b.cond.c1[id] = 2;
    sect.bookstring.re.set(id, tojson(b));
    sect.books[id] = std::make_unique<book>(b);
  }
  sect.persons[0]->books = {0, 1};
  legacy l;
  l.id = 0;
  l._name = "剑冢遗泽";
  l.effect[8] = 3;
  sect.legacystring.re.set(0, tojson(l));
  sect.legacys[0] = std::make_unique<legacy>(l);
  sect.persons[0]->_legacy = 0;

  sect.ints["year"] = 12;
  sect.ints["zeta"] = -5;
  sect.ints["job1"] = 0;
  sect.ints["work2boss"] = people > 2 ? 2 : -1;
  sect.ints["work3tar0p4"] = -1;
  sect.ints["alpha"] = 2147483647;
  sect.floats["money"] = 1234.5;
  sect.floats["grass3"] = 0.1;
  sect.floats["money"] = 99.25;     // a second write keeps the place
  sect.floats.re.set("direct", 7);  // not through the indexer: no mark
  sect.flags["fighttar0"] = true;
  sect.flags["b"] = false;
  sect.helps["sectname"] = "青云宗";
  sect.helps["help1"] = "第一行\n第二行 \"引\" \\ <color=#FF0000FF>红</color>";
  sect.sf["savetime"] = 0;
  sect.sf["lan"] = 0;
  sect.sf["gongde"] = 12;
}
