#pragma once
// The save of a sect's state to its 28 files, a frame's share of work at a time: the old files
// become the backups, then one pair a step; a large record cache spreads its texts over
// several steps, so that no step holds a frame for long.
#include <cstddef>
#include <functional>
#include <optional>

#include "core/save_files.h"

class SectState;

class SaveWriter {
 public:
  explicit SaveWriter(SectState& sect);
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  // One frame's share: the first step also turns the old files into the backups. A small
  // sect's save is one step a pair and one more that ends it; true from that last step on.
  bool step();
  // The pairs written, as a part of all of them: what the save bar shows.
  float progress() const;
  // True while no file has failed.
  bool written() const { return written_; }

 private:
  // Where a record cache's pair stands.
  enum class Phase { Begin, Recache, Texts, Write };

  // Works on the cache pair `pair` until its step ends; true when the pair is done.
  bool stepcache(std::string_view pair, savestring& cache);

  SectState& sect_;
  bool rotated_ = false;
  bool written_ = true;
  std::size_t pair_ = 0;  // the pair under way; savepairs.size() once all are written
  Phase phase_ = Phase::Begin;
  bool spread_ = false;  // the pair under way took more than its own step
  std::function<bool()> recache_;
  std::optional<cachetexts> texts_;
};

// The autosave countdown once a save has ended: full again after a whole save with no
// autosave due meanwhile, else 0, so that the countdown's next call saves. Failed saves in a
// row back off: the next call, then 1, 2, 4... calls later, at most the chosen interval, so
// a disk that stays full is not written to after every tick.
void aftersave(SectState& sect, bool written);
// The wait before the retry after `failures` failed saves in a row (1 or more).
int saveretry(int failures, int interval);
