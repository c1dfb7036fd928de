// The save: rotation of the old files to backups, then one pair a frame while the day loop
// is held, under the busy message and the save bar.
#include <algorithm>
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
  const bool whole = std::all_of(savefiles.begin(), savefiles.end(),
                                 [](std::string_view base) { return sc::file_exists(livefile(base)); });
  if (!whole) return;
  for (std::string_view base : savefiles) {
    const std::string live = livefile(base), backup = backupfile(base);
    if (sc::file_exists(backup)) attempted([&] { return sc::delete_file(backup); });
    if (sc::file_exists(live)) attempted([&] { return sc::move_file(live, backup); });
  }
}

// One file of a pair; false when no attempt wrote it.
template <class MakeText>
bool writesavefile(const std::string& base, bool cipher, const std::string& uuid,
                   MakeText maketext) {
  return attempted([&] {
    std::string text = maketext();
    if (cipher) text = dns::EncryptDES(text, uuid);
    return !text.empty() && sc::write_text_file(livefile(base), text);
  });
}

// Both files of a pair, the value file even when the key file failed.
bool writepair(Root& root, std::string_view pair) {
  const savecontainer c = savetarget(root, pair);
  const bool cipher = enciphered(c);
  const bool keys = writesavefile(keyfile(pair), cipher, root._uuid, [&] { return keytojson(c); });
  const bool values =
      writesavefile(valuefile(pair), cipher, root._uuid, [&] { return valuetojson(c); });
  return keys && values;
}

// The texts of the records changed since the last save, into their cache. The flag is
// cleared first, so every stored text holds it false.
template <class Record>
void recache(std::map<int, std::unique_ptr<Record>>& records, savestring& cache) {
  for (auto& [id, record] : records) {
    if (!record->onchange) continue;
    record->onchange = false;
    record->faceto();
    cache.re.set(id, tojson(*record));
  }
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
  bool written = writepair(*this, "ints");
  float pairswritten = 0;
  for (std::string_view pair : {"floats", "floats0", "flags", "helps", "sf", "books", "legacys",
                                "persons", "equips0"}) {
    co_await sc::next_frame();
    panel.setbar(++pairswritten);
    if (pair == "persons") recache(persons, personstring);
    if (pair == "equips0") recache(equips[0], equipstring[0]);
    written &= writepair(*this, pair);
  }
  for (std::size_t type = 1; type < equips.size(); ++type) {
    co_await sc::next_frame();
    panel.setbar(++pairswritten);
    recache(equips[type], equipstring[type]);
    written &= writepair(*this, "equips" + std::to_string(type));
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
