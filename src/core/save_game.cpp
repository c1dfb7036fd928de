// The save: rotation of the old files to backups, then one pair a frame while the day loop
// is held, under the busy message and the save bar.
#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/record_json.h"
#include "core/root.h"
#include "core/save_files.h"
#include "platform/button.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

constexpr const char* kPauseButton = "lrect/content/text1/pausebt";
constexpr float kBarHeight = 10;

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
bool writestore(Root& root, std::string_view pair) {
  const savecontainer c = savetarget(root, pair);
  const bool keys =
      writesavefile(keyfile(pair), [&] { return dns::EncryptDES(keytojson(c), root._uuid); });
  const bool values =
      writesavefile(valuefile(pair), [&] { return dns::EncryptDES(valuetojson(c), root._uuid); });
  return keys && values;
}

bool writecache(std::string_view pair, const cachetexts& texts) {
  const bool keys =
      writesavefile(keyfile(pair), [&]() -> const std::string& { return texts.keys(); });
  const bool values =
      writesavefile(valuefile(pair), [&]() -> const std::string& { return texts.values(); });
  return keys && values;
}

// A frame's share of the work on a large sect, so that no step of a save holds a frame for
// long: bytes of record text made, and bytes of record texts put into a value list.
constexpr std::size_t kRecordBytesPerStep = std::size_t{1} << 16;
constexpr std::size_t kListBytesPerStep = std::size_t{1} << 18;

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
std::function<bool()> recachework(Root& root, std::string_view pair) {
  if (pair == "persons") return recacher(root.persons, root.personstring);
  if (const int type = equipstype(pair); type >= 0)
    return recacher(root.equips[static_cast<std::size_t>(type)],
                    root.equipstring[static_cast<std::size_t>(type)]);
  return [] { return true; };
}

// The busy message, the pause button and the bar; any of them may be missing from the scene.
class savepanel {
 public:
  explicit savepanel(Root& root) : root_(root) {}

  void show(bool busy) {
    if (sc::Node* pause = root_.find(kPauseButton))
      if (auto* button = pause->get<sc::Button>()) button->set_interactable(!busy);
    if (sc::Node* message = popup("helps1")) {
      message->set_active(busy);
      if (busy)
        if (sc::Node* text = message->find("Image/Text"))
          if (auto* label = text->get<sc::Text>()) label->set_text(dns::af["waitsave"]);
    }
    if (!busy)
      if (sc::Node* bar = popup("savebar")) bar->set_active(false);
  }

  void startbar() {
    if (root_.this1) fullwidth_ = root_.this1->resolved_size().x;
    if (sc::Node* bar = popup("savebar")) bar->set_active(true);
    setbar(0);
  }

  void setbar(float pairswritten) {
    if (sc::Node* bar = popup("savebar")) {
      bar->rect.size = {pairswritten / savepairs.size() * fullwidth_, kBarHeight};
      bar->mark_layout_dirty();
    }
  }

 private:
  sc::Node* popup(std::string_view name) const {
    return root_.this1 ? root_.this1->find(name) : nullptr;
  }

  Root& root_;
  float fullwidth_ = 0;
};

}  // namespace

int Root::saveinterval() const {
  return dns::savetime[static_cast<std::size_t>(sf["savetime"])];
}

sc::Routine Root::savegame0() {
  if (onsave) co_return;
  const bool wasonloop = onloop();
  set_onloop(false);
  onsave = true;
  savepanel panel(*this);
  panel.show(true);
  co_await sc::next_frame();

  rotatesave();
  panel.startbar();
  bool written = true;
  float pairswritten = 0;
  for (std::string_view pair : savepairs) {
    if (pair != savepairs.front()) {
      co_await sc::next_frame();
      panel.setbar(++pairswritten);
    }
    const savecontainer c = savetarget(*this, pair);
    if (enciphered(c)) {
      written &= writestore(*this, pair);
      continue;
    }
    // A small sect's pair is done in its own frame. A large one's work is spread over more
    // frames, and the write of its long text has a frame of its own.
    bool spread = false;
    std::function<bool()> recache = recachework(*this, pair);
    while (!recache()) {
      spread = true;
      co_await sc::next_frame();
    }
    if (spread) co_await sc::next_frame();
    cachetexts texts(*std::get<savestring*>(c));
    while (!texts.slice(kListBytesPerStep)) {
      spread = true;
      co_await sc::next_frame();
    }
    if (spread) co_await sc::next_frame();
    written &= writecache(pair, texts);
  }
  co_await sc::next_frame();
  panel.setbar(++pairswritten);

  panel.show(false);
  onsave = false;
  set_onloop(wasonloop);
  // A save with a file missing is retried at the next call of the countdown, as is an
  // autosave that fell due meanwhile.
  if (!written) showtip(dns::af["savefail"]);
  savetime = written && !savedue ? saveinterval() : 0;
  savedue = false;
}

void Root::savegameloop() {
  if (savetime <= 0) {
    if (onsave) {
      savedue = true;
      return;
    }
    savetime = saveinterval();
    start_routine(savegame0());
  }
  --savetime;
}
