#pragma once
// One sect member, guest, candidate, child or pet, alive, gone or dead. The record stays in
// the sect's persons for good; presence is read from its flags.
//
// The fields are public; fields() below lists the saved ones once, in the order the save
// writes them, for both directions of the JSON form. A field with a leading underscore
// backs a property: its setter marks the record changed, so the next save writes it again.
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/codes.h"
#include "core/dns_tables.h"
#include "portraits/face.h"

struct cond;
struct book;
class SectState;

using effectvec = std::array<float, dns::effectlength>;

// A face as the parallel key and value lists the JSON carries, and back. Joining fails on
// fewer values than keys or a repeated key.
void splitface(const facemap& face, std::vector<std::string>& keys, std::vector<int>& values);
bool joinface(facemap& face, const std::vector<std::string>& keys, const std::vector<int>& values);

struct person {
  // What the scans of the day read of every member comes first, to share a few cache
  // lines; fields() below gives the order the save writes.
  int id = 0;                 // key in the sect's persons; the founder is 0
  bool onchange = true;       // changed since the last save: its text is made again
  bool _live = true;          // alive and present
  bool _fly = false;          // ascended
  bool ispet = false;         // a spirit beast
  bool _leave = false;        // has left the sect
  bool onevent = false;       // waits on the player's answer to a day event
  bool _guest = false;        // a visitor, or a candidate or newborn not yet accepted
  bool nomoney = false;       // the sect could not pay the upkeep this tick: experience halved
  int _age = 0;               // age in years
  int _level_l = 0;           // realm 0..8, 9 ascended
  int _job = 0;               // the post, a Post
  int _fami = 0;              // the origin, an Origin
  int master = -1;            // the master's id
  int father = -1;            // the father's id
  int mother = -1;            // the mother's id
  int partner = -1;           // the partner's id
  std::vector<int> friends;   // the persons this one is fond of
  std::vector<int> enemy;     // enemies (may repeat)
  std::vector<int> children;  // the children's ids
  std::vector<int> tags;      // Traits
  facemap face;  // the portrait; "type" holds the Sex; saved through facekey and facevalue
  std::vector<int> refriends;        // the persons fond of this one
  std::vector<int> apprentices;      // the apprentices' ids
  std::string namel;                 // family name
  std::string namef;                 // given name
  std::vector<std::string> facekey;  // the face's keys, as saved
  std::vector<int> facevalue;        // the face's values, as saved
  bool _onstar = false;              // starred on the person panel
  int _agedrug = 0;                  // longevity elixirs taken: each adds 100 years to the lifespan
  int _agecount = kTicksPerYear;     // ticks left in the current year of age
  int _fu = 0;                       // talismans held for the next breakthrough
  int _linggen = 0;                  // root quality 0..7, 0 the best
  std::array<bool, 8> lgs{};         // the elements held: 0..4 common, 5..7 rare
  std::vector<int> books;            // the manuals this person wrote
  std::array<int, kSlotCount> equip{-1, -1, -1, -1, -1};  // artifact id by Slot, -1 empty
  int _legacy = -1;                                       // the inheritance held, -1 none
  std::vector<std::string> _history;                      // the own chronicle as saved texts
  std::vector<std::vector<int>> history;  // year, code, arguments; saved through _history
  float _exp = 0;                         // experience toward the next breakthrough
  int _pet = -1;                          // the own pet's id
  std::vector<int> flags;                 // story flags (pet and romance arcs)
  int _level_s = 0;                       // stage within the realm
  int _atk = 0;                           // strength, at most atkmax
  int _writenum = 0;                      // ticks spent on the manual being written
  effectvec _effect0{};                   // bonus per effect kind from the sect's manuals
  effectvec _effect1{};                   // from the artifacts worn
  effectvec _effect2{};                   // from the inheritance held
  float _lvupsrate = 100;                 // breakthrough chance in percent
  float _lvupdrate = 0;                   // death chance in percent of a failed breakthrough
  float _expspeed = 0;                    // experience a tick
  int atkmax = 0;                         // strength cap
  std::array<float, 8> _work{};           // work efficiency in percent, by building kind 2..6
  std::array<int, 8> _lg_work{};          // the elements' work bonus in percent, by building kind
  int _dan = 0;                           // breakthrough elixirs taken toward the next breakthrough
  bool born = true;     // no day step yet: the first one fills strength to the cap
  bool dojob1 = false;  // has led the sect at some time
  int _feel = 0;        // mood points, added to the breakthrough chance
  int _eventtime = 0;   // ticks until the pending event eventnum
  int eventnum = -1;    // the pending event of a guest or one who left, -1 none
  int _partner0 = -1;   // the person this one left together with
  int lvuptime = 0;     // years since the last breakthrough
  // Every saved field in the save's order, under its own name: f(name, member). face and
  // history are carried by facekey/facevalue and _history.
  template <class Self, class F>
  static void fields(Self& p, F&& f) {
    f("onchange", p.onchange);
    f("namel", p.namel);
    f("namef", p.namef);
    f("id", p.id);
    f("facekey", p.facekey);
    f("facevalue", p.facevalue);
    f("_live", p._live);
    f("_fly", p._fly);
    f("nomoney", p.nomoney);
    f("_onstar", p._onstar);
    f("_age", p._age);
    f("_agedrug", p._agedrug);
    f("_agecount", p._agecount);
    f("ispet", p.ispet);
    f("_fu", p._fu);
    f("_linggen", p._linggen);
    f("lgs", p.lgs);
    f("_job", p._job);
    f("_fami", p._fami);
    f("master", p.master);
    f("father", p.father);
    f("mother", p.mother);
    f("partner", p.partner);
    f("children", p.children);
    f("apprentices", p.apprentices);
    f("books", p.books);
    f("tags", p.tags);
    f("equip", p.equip);
    f("_legacy", p._legacy);
    f("_history", p._history);
    f("_exp", p._exp);
    f("_level_l", p._level_l);
    f("_pet", p._pet);
    f("flags", p.flags);
    f("_level_s", p._level_s);
    f("_atk", p._atk);
    f("_writenum", p._writenum);
    f("_effect0", p._effect0);
    f("_effect1", p._effect1);
    f("_effect2", p._effect2);
    f("_lvupsrate", p._lvupsrate);
    f("_lvupdrate", p._lvupdrate);
    f("_expspeed", p._expspeed);
    f("atkmax", p.atkmax);
    f("_work", p._work);
    f("_lg_work", p._lg_work);
    f("_dan", p._dan);
    f("born", p.born);
    f("dojob1", p.dojob1);
    f("_leave", p._leave);
    f("_feel", p._feel);
    f("onevent", p.onevent);
    f("friends", p.friends);
    f("refriends", p.refriends);
    f("enemy", p.enemy);
    f("_guest", p._guest);
    f("_eventtime", p._eventtime);
    f("eventnum", p.eventnum);
    f("_partner0", p._partner0);
    f("lvuptime", p.lvuptime);
  }

  // ---- properties (core/person.cpp) ---------------------------------------------------
  bool live() const { return _live; }
  bool fly() const { return _fly; }
  bool onstar() const { return _onstar; }
  bool leave() const { return _leave; }
  bool guest() const { return _guest; }
  int age() const { return _age; }
  int agedrug() const { return _agedrug; }
  int agecount() const { return _agecount; }
  int fu() const { return _fu; }
  Post job() const { return from_int<Post>(_job); }
  Origin fami() const { return from_int<Origin>(_fami); }
  int pet() const { return _pet; }
  int atk() const { return _atk; }
  int writenum() const { return _writenum; }
  int dan() const { return _dan; }
  int feel() const { return _feel; }
  int eventtime() const { return _eventtime; }
  int partner0() const { return _partner0; }
  int level_l() const { return _level_l; }
  float exp() const { return _exp; }
  int linggen() const { return _linggen; }
  int legacy() const { return _legacy; }
  // A stage above 9 (from an old text) reads as 9 and is stored so, unmarked.
  int level_s();

  void set_live(bool v);
  void set_fly(bool v);
  void set_onstar(bool v);
  void set_leave(bool v);
  void set_guest(bool v);
  void set_age(int v);
  void set_agedrug(int v);
  void set_agecount(int v);
  void set_fu(int v);
  void set_job(Post v);
  void set_fami(Origin v);
  void set_pet(int v);
  void set_atk(int v);
  void set_writenum(int v);
  void set_dan(int v);
  void set_feel(int v);
  void set_eventtime(int v);
  void set_partner0(int v);
  void set_level_l(int v);
  void set_exp(float v);
  // Clamped to 0..7.
  void set_linggen(int v);
  // At most 9; negative values are kept.
  void set_level_s(int v);
  // Then recomputes the inheritance bonus.
  void set_legacy(const SectState& sect, int v);

  // The face type; neither Sex for a face without one.
  Sex sex() const;

  void addtag(Trait t);
  void addflag(int n);
  bool hastag(Trait t) const;

  // face and history into facekey, facevalue and _history (before the JSON is written).
  void faceto();
  // Back again (after the JSON is read). False on a facevalue shorter than facekey, a
  // repeated face key or a _history text that is not {"re":[...]} of integers.
  bool toface();

  // Stores {year, record...} in the own chronicle and marks it for the open person panel.
  void addhistory(SectState& sect, const std::vector<int>& record);
  // The same for the record {code, args...}.
  void addhistory(SectState& sect, Chronicle code, std::initializer_list<int> args = {});

  // ---- items and bonuses (core/items.cpp) ---------------------------------------------
  bool ccond(const SectState& sect, const ::cond& c) const;
  // The share of an item's bonus this person gets: the required elements among its own.
  float rootshare(const ::cond& c) const;
  void setequip(const SectState& sect, int type, int id0);
  void addequipeff(const SectState& sect);
  void addlegacyeff(const SectState& sect);
  void addbookeff(const SectState& sect);
  void addabookeff(const SectState& sect, const ::book& b);

  // ---- relations (members/relations.cpp) ----------------------------------------------
  int apprenticescount(SectState& sect) const;
  void setfriends(SectState& sect, int id0);
  void setfriends0(SectState& sect, int id0);
  void defriends(SectState& sect, int id0);
  void blankfriends(SectState& sect);
  void setenemy(SectState& sect, int id0);
  void relasetenemy(SectState& sect, int p0n);
  void clearenemy(SectState& sect);
  void clearfriends(SectState& sect);
  void clearrefriends(SectState& sect);
  void setpartner(SectState& sect, int p0n);
  void departner(SectState& sect);
  void setmaster(SectState& sect, int p0n);
  void setfather(SectState& sect, int p0n);
  void setmother(SectState& sect, int p0n);

  // ---- members' lives (members/progress.cpp, departure.cpp, daily_life.cpp) ---------------
  // The day's rates: experience speed, strength cap, work, breakthrough and death chances.
  void cday(SectState& sect);
  void getatkmax(SectState& sect);
  void getlvupsrate(SectState& sect);
  bool canlvup() const;
  // 2 when the next step is the ascension, 1 a step into the next realm, else 0.
  int lvupl();
  // The level after one successful step from realm l, stage s: {realm, stage}.
  static std::array<int, 2> renextlv(int l, int s);
  // One breakthrough attempt: 1 success, 0 failure or death, 2 ascension.
  int lvup(SectState& sect);
  void resetatk(SectState& sect);
  // Lifespan in years.
  int agemax();
  // A pet's ageing.
  void addage();

  // num: the killer, or -1; the killer does not grieve.
  void dead(SectState& sect, int num);
  // Hands on artifacts and inheritance, frees the post and the writer's place.
  void deadfly(SectState& sect);
  void reladead(SectState& sect, int p9, int rela);
  // Frees artifacts, post and writer's place of one who leaves.
  void leavec0(SectState& sect);
  // num: the one who led the member away, or -1.
  void leavec(SectState& sect, int num);
  void relaleave(SectState& sect, int p9, int rela);
  void exile(SectState& sect);
  void relaleave0(SectState& sect, int p9, int rela);
  // Counts down and fires the return of one who is away.
  void leaveevent(SectState& sect);
  void itemtohome(SectState& sect);

  // One tick of this person's life.
  void addday(SectState& sect);
};

// Hints that a record is about to be read, so that its memory is on its way: at thousands
// of members the records are no longer in the cache when a walk over them reaches them.
// No effect on the state. The day's pass reads most of every record.
inline void prefetchrecord(const person& p) {
  const char* bytes = reinterpret_cast<const char*>(&p);
  for (std::size_t at = 0; at < sizeof(person); at += 64) __builtin_prefetch(bytes + at);
}
// The fields the scans for a partner or a rival read, at the record's head.
inline void prefetchhead(const person& p) {
  const char* bytes = reinterpret_cast<const char*>(&p);
  __builtin_prefetch(bytes);
  __builtin_prefetch(bytes + 64);
}
// The lists the day reads of a record whose own memory has arrived.
inline void prefetchlists(const person& p) {
  __builtin_prefetch(p.tags.data());
  __builtin_prefetch(p.friends.data());
}
