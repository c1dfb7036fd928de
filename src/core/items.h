#pragma once
// The sect's items: artifacts (worn in five slots), manuals (act on every member who may
// use them) and inheritances (held by one person). All three are an id, a use condition
// and one bonus per effect kind.
//
// Effect kinds: 0 experience speed %, 1 no use, 2 strength cap %, 3 strength cap flat,
// 4..7 work of building kinds 3..6 %, 8 breakthrough chance points, 9 death chance of a
// failed breakthrough points, 10 work of building kind 2 %.
//
// The fields are public and in the order the save writes them; fields() lists them once
// for both directions of the JSON form.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/person.h"
#include "portraits/face.h"

// One comma-separated entry of the text under key, drawn uniformly ("" for an empty text).
std::string pickword(std::string_view key);

// Who may use an item. Each entry: 0 excluded, 1 allowed, 2 required.
struct cond {
  std::array<int, 2> c0{1, 1};                       // sex, by sex_row
  std::array<int, 8> c1{1, 1, 1, 1, 1, 1, 1, 1};     // element (person.lgs)
  std::array<int, 8> c2{1, 1, 1, 1, 1, 1, 1, 1};     // root quality (person.linggen)
  std::array<int, 9> c3{1, 1, 1, 1, 1, 1, 1, 1, 1};  // realm (person.level_l 0..8)
  std::array<int, 6> c4{1, 1, 1, 1, 1, 1};           // weapon kind (type1 of Slot::Weapon)

  template <class Self, class F>
  static void fields(Self& c, F&& f) {
    f("c0", c.c0);
    f("c1", c.c1);
    f("c2", c.c2);
    f("c3", c.c3);
    f("c4", c.c4);
  }

  // The condition in words; "" for one that allows everybody.
  std::string getcond() const;
};

struct myobj {
  int id = 0;
  ::cond cond;
  effectvec effect{};

  template <class Self, class F>
  static void fields(Self& o, F&& f) {
    f("id", o.id);
    f("cond", o.cond);
    f("effect", o.effect);
  }

  // The tooltip: the effects, a line break, the condition.
  std::string geteffs() const;
};

struct equip : myobj {
  bool onchange = true;
  int type = 0;          // the Slot
  int type1 = 0;         // 0..3 (0 male, 1 female) but for the weapon, whose kind is 0..5
  bool tempcan = false;  // while a picker is built: wearable by the person choosing
  int _owner = -1;       // -1 the storehouse, -2 sold or gone, else the wearer
  int maker = -1;        // -2 a heavenly artifact
  bool mar = false;      // damaged: gives no bonus
  std::string _name;
  int level = 0;  // grade 0..7
  int soul = 0;
  std::string soulname;
  std::vector<std::string> facekey;
  std::vector<int> facevalue;
  std::optional<facemap> soulface;  // the spirit's face; saved through facekey/facevalue

  template <class Self, class F>
  static void fields(Self& e, F&& f) {
    myobj::fields(e, f);
    f("onchange", e.onchange);
    f("type", e.type);
    f("type1", e.type1);
    f("tempcan", e.tempcan);
    f("_owner", e._owner);
    f("maker", e.maker);
    f("mar", e.mar);
    f("_name", e._name);
    f("level", e.level);
    f("soul", e.soul);
    f("soulname", e.soulname);
    f("facekey", e.facekey);
    f("facevalue", e.facevalue);
  }

  int owner() const { return _owner; }
  // Also marks the artifact's storehouse row to be brought in step.
  void set_owner(SectState& sect, int v);
  // Built once by initname when empty, stored without marking the artifact changed.
  const std::string& name();
  void set_name(std::string v);
  // Damaged or whole again; marks the artifact changed, so that the save keeps it.
  void set_mar(bool v);
  // Grade, kind and two drawn syllables; from grade 6 on the syllables name the spirit.
  std::string initname();

  // soulface into facekey/facevalue; nothing when there is no spirit face.
  void faceto();
  // Back again; nothing when facekey is empty. False on a facevalue shorter than facekey
  // or a repeated face key.
  bool toface();
};

struct book : myobj {
  int author = -1;
  std::string _name;

  template <class Self, class F>
  static void fields(Self& b, F&& f) {
    myobj::fields(b, f);
    f("author", b.author);
    f("_name", b._name);
  }

  // Built once from the required elements and the first positive effect.
  const std::string& name();
  void set_name(std::string v) { _name = std::move(v); }
  std::string initname() const;
};

struct legacy : myobj {
  std::string _name;

  template <class Self, class F>
  static void fields(Self& l, F&& f) {
    myobj::fields(l, f);
    f("_name", l._name);
  }

  // Built once from the required elements and weapon kinds.
  const std::string& name();
  std::string initname() const;
};
