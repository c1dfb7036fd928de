#pragma once
// A scene controller on a "Canvas" node of a headless engine, with the shipped Simplified
// Chinese texts, a seeded random source and the save folder inside the build tree; helpers
// to add members and staff posts the way the game does.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "economy/store_keys.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/text.h"
#include "support/game_fixture.h"

class EconomyTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(texts_.init(&root));
    support::fresh_data_dir(std::filesystem::path(SC_BUILD_DIR) / "economy_saves" /
                            testing::UnitTest::GetInstance()->current_test_info()->name());
    sc::random_source().seed(20240611);
    // No autosave unless a test asks for one.
    root.savetime = 1 << 30;
  }
  void TearDown() override {
    texts_.restore();
    dns::root0 = nullptr;
  }

  // A grown, present member of realm `level` stored under the next id.
  person& add(int level = 0, int job = 0) {
    int id = static_cast<int>(root.persons.size());
    auto p = std::make_unique<person>();
    p->id = id;
    p->face.set("type", 3);
    p->set_age(20);
    p->set_level_l(level);
    p->set_job(job);
    person& ref = *p;
    root.persons[id] = std::move(p);
    return ref;
  }

  // A present member with work skill `skill` at every work place.
  person& worker(float skill, int level = 0) {
    person& p = add(level);
    p._work.fill(skill);
    return p;
  }

  // Work place n built with `lines` lines, every slot empty.
  void build(int n, int lines = 1) {
    root.flags[econ::key("work", n, "build")] = true;
    root.ints[econ::key("work", n, "lv")] = 1;
    root.ints[econ::key("work", n, "1lv")] = lines;
    root.ints[econ::key("work", n, "boss")] = -1;
    for (int t = 0; t < lines; ++t) root.ints[econ::key("work", n, "tar", t, "boss")] = -1;
  }

  // Puts person id into post `code` as the person chooser does.
  void post(int code, int id) {
    root.setjob(code, id);
    root.persons.at(id)->set_job(code);
  }

  // The sect records written since the last call.
  std::vector<std::vector<int>> newrecords() {
    std::vector<std::vector<int>> out(root.sectrecords.begin() + seen_, root.sectrecords.end());
    seen_ = root.sectrecords.size();
    return out;
  }

  // A label node at `path` under the controller's node, made when missing.
  sc::Text& labelat(const std::string& path) {
    sc::Node* n = &canvas;
    std::size_t start = 0;
    while (start <= path.size()) {
      std::size_t end = path.find('/', start);
      if (end == std::string::npos) end = path.size();
      std::string name = path.substr(start, end - start);
      sc::Node* next = n->find(name);
      n = next ? next : n->create_child(name);
      start = end + 1;
    }
    sc::Text* text = n->get<sc::Text>();
    return text ? *text : n->add<sc::Text>();
  }

  std::unique_ptr<sc::HeadlessBackend> backend = sc::make_headless_backend();
  sc::Engine engine{*backend};
  sc::Node& canvas = engine.add_canvas("Canvas", 0);
  Root& root = canvas.add<Root>();

 private:
  support::ShippedTexts texts_;
  std::size_t seen_ = 0;
};
