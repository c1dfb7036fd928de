// Damaged saves: every one of the 28 files of a real save damaged, in its bytes on disk and
// in the JSON inside them. Every load must either read a state that holds together or fail,
// never crash; and what it read must save again whole and read back the same.
#include <gtest/gtest.h>

#include <string>

#include "platform/data_dir.h"
#include "save/save_damage.h"
#include "save_fixture.h"

namespace {

constexpr int kVariantsPerFile = 110;

class SaveFuzz : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    buildsect(sect, 10, 4);
    save();
    original = livebytes();
  }

  // `read` saved in a folder of its own and read back into a fresh state: every pair's texts
  // as they were.
  void expectsavesagain(SectState& read) {
    support::fresh_data_dir(dir / "again");
    SaveRun run(read);
    run.finish();
    EXPECT_TRUE(run.writer().written());
    SectState again;
    again._uuid = kUuid;
    EXPECT_TRUE(readsave(again));
    for (std::string_view pair : savepairs) {
      const savecontainer before = savetarget(read, pair), after = savetarget(again, pair);
      EXPECT_EQ(keytojson(after), keytojson(before)) << pair;
      EXPECT_EQ(valuetojson(after), valuetojson(before)) << pair;
    }
    sc::set_data_dir(dir);
  }

  std::map<std::string, std::string> original;
};

TEST_F(SaveFuzz, EveryDamagedFileReadsWholeOrFails) {
  Damage damage(20240917);
  int entered = 0, broke = 0;
  for (std::string_view base : savefiles) {
    for (int variant = 0; variant < kVariantsPerFile; ++variant) {
      writefile(live(base), damage.file(sect, base, original.at(std::string(base))));
      SCOPED_TRACE(std::string(base) + " variant " + std::to_string(variant));
      // Each load begins from nothing, as at start-up.
      SectState& read = freshsect();
      if (!readsave(read)) {
        ++broke;
        continue;
      }
      ++entered;
      ASSERT_NO_FATAL_FAILURE(expectsavesagain(read));
    }
    writefile(live(base), original.at(std::string(base)));
  }
  // Both roads were taken, so the damage reached past the first check.
  EXPECT_GT(entered, 100);
  EXPECT_GT(broke, 1000);
  RecordProperty("entered", entered);
  RecordProperty("broke", broke);
}

}  // namespace
