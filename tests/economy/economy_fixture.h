#pragma once
// A plain sect state with the shipped Simplified Chinese texts and a seeded random source;
// helpers to add members and staff posts the way the game does.
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "economy/store_keys.h"
#include "platform/random.h"
#include "support/members.h"
#include "support/sect_builder.h"
#include "support/texts.h"

class EconomyTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(texts_.init(sect.sf));
    sc::random_source().seed(20240611);
    // No autosave unless a test asks for one.
    sect.savetime = 1 << 30;
  }
  void TearDown() override { texts_.restore(); }

  // A grown, present member of realm `level` stored under the next id.
  person& add(int level = 0, Post job = Post::None) {
    return support::add_member(sect, {.realm = level, .sex = Sex::Male, .age = 20, .job = job});
  }

  // A present member with work skill `skill` at every work place.
  person& worker(float skill, int level = 0) {
    person& p = add(level);
    p._work.fill(skill);
    return p;
  }

  // Work place n built with `lines` lines, every slot empty.
  void build(int n, int lines = 1) { support::build_workplace(sect, n, lines); }

  // Puts person id into post `code` as the person chooser does.
  void post(Post code, int id) { support::post(sect, code, id); }

  // The sect records written since the last call.
  std::vector<std::vector<int>> newrecords() {
    const std::vector<ChronicleEntry>& written = sect.marks.chronicle;
    std::vector<std::vector<int>> out;
    for (auto it = written.begin() + static_cast<std::ptrdiff_t>(seen_); it != written.end(); ++it)
      out.push_back(it->record);
    seen_ = written.size();
    return out;
  }

  SectState sect;

 private:
  support::ShippedTexts texts_;
  std::size_t seen_ = 0;
};
