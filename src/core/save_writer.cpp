#include "core/save_writer.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "core/items.h"
#include "core/person.h"
#include "core/record_json.h"
#include "core/sect_state.h"
#include "economy/day_loop.h"
#include "platform/files.h"

namespace {

// A frame's share of the work on a large sect, so that no step of a save holds a frame for
// long: bytes of record text made, and bytes of record texts put into a value list.
// Failures counted in a row: by then the wait has long reached any interval.
constexpr int kSaveFailsCounted = 64;
constexpr std::size_t kRecordBytesPerStep = std::size_t{1} << 16;
constexpr std::size_t kListBytesPerStep = std::size_t{1} << 18;

// The old save becomes the backups. A live set with a file missing is a save that failed or
// was cut short: the backups then hold the last whole save, and keeping them is what lets
// the next start restore it, so they stay as they are.
void rotatesave() {
  const bool whole = std::all_of(savefiles.begin(), savefiles.end(), [](std::string_view base) {
    return sc::file_exists(livefile(base));
  });
  if (!whole) return;
  for (std::string_view base : savefiles) {
    const std::string live = livefile(base), backup = backupfile(base);
    if (sc::file_exists(backup)) attempted([&] { return sc::delete_file(backup); });
    if (sc::file_exists(live)) attempted([&] { return sc::move_file(live, backup); });
  }
}

// One file of a pair; false when no attempt wrote it. Each attempt makes the text afresh.
template <class MakeText>
bool writesavefile(const std::string& base, MakeText maketext) {
  return attempted([&] {
    decltype(auto) text = maketext();
    return !std::string_view(text).empty() && sc::write_text_file(livefile(base), text);
  });
}

// Both files of a store's pair, the value file even when the key file failed.
bool writestore(SectState& sect, std::string_view pair) {
  const savecontainer c = savetarget(sect, pair);
  const bool keys =
      writesavefile(keyfile(pair), [&] { return dns::EncryptDES(keytojson(c), sect._uuid); });
  const bool values =
      writesavefile(valuefile(pair), [&] { return dns::EncryptDES(valuetojson(c), sect._uuid); });
  return keys && values;
}

bool writecache(std::string_view pair, const cachetexts& texts) {
  const bool keys =
      writesavefile(keyfile(pair), [&]() -> const std::string& { return texts.keys(); });
  const bool values =
      writesavefile(valuefile(pair), [&]() -> const std::string& { return texts.values(); });
  return keys && values;
}

// The texts of the records changed since the last save, into their cache, a slice at a
// time. The flag is cleared first, so every stored text holds it false. A record changed
// again behind the slices keeps its flag for the next save.
template <class Record>
class recacher {
 public:
  recacher(std::map<int, std::unique_ptr<Record>>& records, savestring& cache)
      : records_(records), cache_(cache) {}

  // True when no changed record is left.
  bool operator()() {
    std::size_t made = 0;
    for (auto it = records_.lower_bound(next_); it != records_.end(); ++it) {
      Record& record = *it->second;
      if (!record.onchange) continue;
      if (made >= kRecordBytesPerStep) {
        next_ = it->first;
        return false;
      }
      record.onchange = false;
      record.faceto();
      std::string text = tojson(record);
      made += text.size();
      cache_.re.set(it->first, std::move(text));
    }
    return true;
  }

 private:
  std::map<int, std::unique_ptr<Record>>& records_;
  savestring& cache_;
  int next_ = std::numeric_limits<int>::min();
};

// What a cache pair serialises before it is written: changed persons or artifacts; the
// texts of manuals and inheritances are made when they are.
std::function<bool()> recachework(SectState& sect, std::string_view pair) {
  if (pair == "persons") return recacher(sect.persons, sect.personstring);
  if (const int type = equipstype(pair); type >= 0)
    return recacher(sect.equips[static_cast<std::size_t>(type)],
                    sect.equipstring[static_cast<std::size_t>(type)]);
  return [] { return true; };
}

}  // namespace

SaveWriter::SaveWriter(SectState& sect) : sect_(sect) {}

SaveWriter::~SaveWriter() = default;

bool SaveWriter::step() {
  if (!rotated_) {
    rotatesave();
    rotated_ = true;
  }
  if (pair_ == savepairs.size()) return true;
  const std::string_view pair = savepairs[pair_];
  const savecontainer c = savetarget(sect_, pair);
  if (enciphered(c)) {
    written_ &= writestore(sect_, pair);
    ++pair_;
  } else if (stepcache(pair, *std::get<savestring*>(c))) {
    ++pair_;
  }
  return false;
}

bool SaveWriter::stepcache(std::string_view pair, savestring& cache) {
  // A small sect's pair is done in its own step. A large one's work is spread over more
  // steps, and the write of its long text has a step of its own.
  if (phase_ == Phase::Begin) {
    recache_ = recachework(sect_, pair);
    spread_ = false;
    phase_ = Phase::Recache;
  }
  if (phase_ == Phase::Recache) {
    if (!recache_()) {
      spread_ = true;
      return false;
    }
    phase_ = Phase::Texts;
    if (spread_) return false;
  }
  if (phase_ == Phase::Texts) {
    if (!texts_) texts_.emplace(cache);
    if (!texts_->slice(kListBytesPerStep)) {
      spread_ = true;
      return false;
    }
    phase_ = Phase::Write;
    if (spread_) return false;
  }
  written_ &= writecache(pair, *texts_);
  phase_ = Phase::Begin;
  recache_ = nullptr;
  texts_.reset();
  return true;
}

float SaveWriter::progress() const {
  return static_cast<float>(pair_) / savepairs.size();
}

int saveretry(int failures, int interval) {
  if (failures <= 1) return 0;
  // Past 2^30 the wait is the interval anyway.
  const int doubling = failures - 2 < 30 ? 1 << (failures - 2) : interval;
  return std::min(doubling, interval);
}

void aftersave(SectState& sect, bool written) {
  if (written) {
    sect.savefails = 0;
    sect.savetime = sect.savedue ? 0 : econ::saveinterval(sect);
  } else {
    sect.savefails = std::min(sect.savefails + 1, kSaveFailsCounted);
    sect.savetime = saveretry(sect.savefails, econ::saveinterval(sect));
  }
  sect.savedue = false;
}
