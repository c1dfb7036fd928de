/*
 * Checks a loaded sect by walking members, artifacts, manuals and then the stores, and reports
 * whether their numbers fit the tables and name existing records. need() tests a value and fail()
 * turns the result false for good. The record maps must be filled beforehand, since a member may
 * refer to one with a higher id or to an artifact. The sect itself is only read.
 */
#include "core/save_validate.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/codes.h"
#include "core/dns.h"
#include "core/dns_tables.h"
#include "core/items.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "platform/log.h"

namespace {

constexpr int kNone = -1;
constexpr int kGone = -2;  // an artifact's owner once sold; a heavenly artifact's maker
constexpr int kGrades = 8;
constexpr int kRootQualities = 8;
constexpr int kKindsOfOtherSlots = 4;
constexpr int kWeaponKinds = 6;
constexpr int kLines = 9;

bool inrange(int v, int lo, int hi) {
  return v >= lo && v <= hi;
}

// Consumes `word` from the front of `s`.
bool take(std::string_view& s, std::string_view word) {
  // A mismatch leaves `s` as it was, so the caller can try another word at the same place.
  if (!s.starts_with(word)) return false;
  s.remove_prefix(word.size());
  return true;
}

// Consumes one or more digits from the front of `s`.
bool takenumber(std::string_view& s) {
  std::size_t n = 0;
  while (n < s.size() && std::isdigit(static_cast<unsigned char>(s[n]))) ++n;
  s.remove_prefix(n);
  return n > 0;
}

class checker {
 public:
  explicit checker(const SectState& sect) : sect_(sect) {}

  bool game() {
    for (const auto& [id, p] : sect_.persons) person(id, *p);
    for (std::size_t t = 0; t < sect_.equips.size(); ++t)
      for (const auto& [id, e] : sect_.equips[t]) artifact(static_cast<int>(t), id, *e);
    for (const auto& [id, b] : sect_.books)
      optperson("manual " + std::to_string(id), "author", b->author);
    stores();
    return ok_;
  }

 private:
  void fail(const std::string& what) {
    // Only the first failure is logged. The walk goes on after it, so code that indexes by a
    // checked value has to stop by itself.
    if (ok_) sc::debug_log("the saved game does not hold together: " + what);
    ok_ = false;
  }
  // `where` names the record or store, `what` the value.
  void need(bool holds, std::string_view where, std::string_view what, int value) {
    if (!holds) fail(std::string(where) + ": " + std::string(what) + " " + std::to_string(value));
  }

  template <class Map>
  static bool has(const Map& map, int id) {
    return map.find(id) != map.end();
  }
  void optperson(std::string_view where, std::string_view what, int value) {
    need(value == kNone || has(sect_.persons, value), where, what, value);
  }
  // Unlike a single relation, a list has no entry for nobody: a -1 in it fails.
  void persons(std::string_view where, std::string_view what, const std::vector<int>& ids) {
    for (int value : ids) need(has(sect_.persons, value), where, what, value);
  }
  void facetype(std::string_view where, const facemap& face) {
    if (const int* type = face.find("type"))
      need(*type == to_int(Sex::Male) || *type == to_int(Sex::Female), where, "face type", *type);
  }

  void person(int id, const ::person& p) {
    const std::string w = "person " + std::to_string(id);
    need(p.id >= 0, w, "id", p.id);
    need(inrange(p._level_l, 0, static_cast<int>(dns::age.size()) - 1), w, "realm", p._level_l);
    // The next line indexes dns::age by the realm, so a bad one must end here. ok_ also remembers
    // earlier records, but by then the result is false anyway.
    if (!ok_) return;
    const int stages = static_cast<int>(dns::age[static_cast<std::size_t>(p._level_l)].size());
    // Stages above 9 count as 9: stage 12 passes in a realm with 10 entries and fails in one with
    // 9.
    need(p._level_s >= 0 && std::min(p._level_s, 9) < stages, w, "stage", p._level_s);
    need(inrange(p._linggen, 0, kRootQualities - 1), w, "root quality", p._linggen);
    need(validjob(p._job), w, "post", p._job);
    for (int tag : p.tags) need(inrange(tag, 0, dns::tagnum - 1), w, "trait", tag);
    facetype(w, p.face);
    for (auto [what, value] : {std::pair{"master", p.master},
                               {"father", p.father},
                               {"mother", p.mother},
                               {"partner", p.partner},
                               {"pet", p._pet},
                               {"left with", p._partner0}})
      optperson(w, what, value);
    persons(w, "child", p.children);
    persons(w, "apprentice", p.apprentices);
    persons(w, "friend", p.friends);
    persons(w, "fond of", p.refriends);
    persons(w, "enemy", p.enemy);
    for (int b : p.books) need(has(sect_.books, b), w, "manual", b);
    // Artifacts have one map per slot, so the id in slot t is looked up in map t alone.
    for (std::size_t t = 0; t < p.equip.size(); ++t)
      need(p.equip[t] == kNone || has(sect_.equips[t], p.equip[t]), w, "artifact", p.equip[t]);
    need(p._legacy == kNone || has(sect_.legacys, p._legacy), w, "inheritance", p._legacy);
  }

  void artifact(int type, int id, const equip& e) {
    const std::string w = "artifact " + std::to_string(type) + "/" + std::to_string(id);
    need(e.type == type, w, "slot type", e.type);
    // Goes by the map's slot, not by e.type, which may just have failed. Kind 5 passes for a
    // weapon; elsewhere 3 is the last.
    const int kinds = type == to_int(Slot::Weapon) ? kWeaponKinds : kKindsOfOtherSlots;
    need(inrange(e.type1, 0, kinds - 1), w, "kind", e.type1);
    need(inrange(e.level, 0, kGrades - 1), w, "grade", e.level);
    need(e._owner == kGone || e._owner == kNone || has(sect_.persons, e._owner), w, "owner",
         e._owner);
    need(e.maker == kGone || e.maker == kNone || has(sect_.persons, e.maker), w, "maker", e.maker);
    if (e.soulface) facetype(w, *e.soulface);
  }

  void stores() {
    // The loop below meets only keys that are stored, so job1 is also looked up by name.
    optperson("ints", "job1", sect_.ints["job1"]);
    for (const auto& [key, value] : sect_.ints.re)
      if (ispersonslot(key)) optperson("ints", key, value);
    for (const char* setting : {"savetime", "gamespeed"}) {
      const int v = sect_.sf[setting];
      need(inrange(v, 0, static_cast<int>(dns::savetime.size()) - 1), "sf", setting, v);
    }
  }

  const SectState& sect_;
  bool ok_ = true;
};

// stores() holds both settings to the size of savetime; equal sizes make that bound right for
// waittime too.
static_assert(dns::savetime.size() == dns::waittime.size());

}  // namespace

// The three posts without a work place pass first. A supervisor has no line to test; for the
// others the line must be below 9, so 28 can pass but 29 cannot.
bool validjob(int code) {
  const Post post = from_int<Post>(code);
  if (post == Post::FightTeam || post == Post::None || post == Post::Leader) return true;
  if (!inrange(dns::rejobt(post), kFirstWorkPlace, kLastWorkPlace)) return false;
  return is_supervisor_post(post) || post_line(post) < kLines;
}

// Eats the key from the front: "work3tar2p5" loses "work", 3, "tar", 2, "p" and 5, and passes
// because nothing is left. The numbers may have any size; only the shape counts.
bool ispersonslot(std::string_view key) {
  if (key == "job1") return true;
  if (!take(key, "work") || !takenumber(key)) return false;
  if (key == "boss") return true;
  if (!take(key, "tar") || !takenumber(key)) return false;
  if (key == "boss") return true;
  return take(key, "p") && takenumber(key) && key.empty();
}

bool validgame(const SectState& sect) {
  return checker(sect).game();
}
