#pragma once
// Who is present, and the kinship tests that courting and matchmaking filter by.
#include <cstddef>
#include <optional>
#include <vector>

#include "adventure/artifacts.h"

struct person;
class SectState;

namespace members {

// A present, living member; an ascended person is first marked dead.
bool checklive(SectState& sect, int p0n);
// The same for a person in hand: the scans over the day's members test it without a lookup.
bool checklive(person& p);
// sect.persons0 anew: the present living members as they stand now, in id order; and
// everybody in `everyone`, in id order, in the same walk (the tick's pass list); and, when
// given, everybody in `byid` at the index of its id (ids beyond its size are left out).
void listpresent(SectState& sect, std::vector<person*>& everyone,
                 std::vector<person*>* byid = nullptr);
// The lowest weapon grade that gathers soul points toward a spirit.
constexpr int kSpiritLevel = 6;

// The people pass of a tick, while it lives: everybody as listpresent lists them, and the
// lookups the day asks of every member, made once from the records. A person looked up by
// id comes from the table, one made during the pass from the sect's map; a weapon is sought
// only when it can grow. Nobody and no artifact may be removed while it lives (no tick does).
class PeoplePass {
 public:
  explicit PeoplePass(SectState& sect);
  ~PeoplePass();
  PeoplePass(const PeoplePass&) = delete;
  PeoplePass& operator=(const PeoplePass&) = delete;

  const std::vector<person*>& people() const { return people_; }
  // The person of id as the pass began; null for one made since or an id that names nobody.
  person* find(int id) const;
  // Whether the weapon of id may be of a grade that grows a spirit: false only for one known
  // since the pass began to be of a lower grade.
  bool maygrow(const SectState& sect, int weapon) const;
  // The artifacts members hold, for the admirers' gifts: gathered at the first ask and again
  // once an artifact has changed hands.
  const adventure::SpareArtifacts& spares() const;

 private:
  SectState& sect_;
  std::vector<person*> people_;
  std::vector<person*> byid_;  // index id; null for an id that names nobody
  std::vector<int> growing_;   // the weapons of a growing grade, by id
  std::size_t weapons_ = 0;    // the weapons there were
  mutable std::optional<adventure::SpareArtifacts> spares_;
};
// The person of id, through the running pass's table when one runs; throws for an id that
// names nobody.
person& personat(SectState& sect, int id);
const person& personat(const SectState& sect, int id);
// The same, null for an id that names nobody.
person* findperson(SectState& sect, int id);
// The same, but one away on an event still counts.
bool checklivewithonevent(SectState& sect, int p0n);
bool checkguestlive(SectState& sect, int p0n);
// A present member or a visiting guest, free for a new event.
bool checklive0(const SectState& sect, int p0n);
// Too closely related to court: blood, and from type 1 master, from type 2 partner.
bool checkrela(const SectState& sect, int p0n, int p1n, int type);
// The same for two persons in hand (the scans test it of every candidate).
bool checkrela(const SectState& sect, const person& a, const person& b, int type);
// p3 is a grandchild or a later descendant of p2.
bool checkrela0(const SectState& sect, int p2, int p3);
bool checkrela0(const SectState& sect, const person& p2, int p3);
void setpar(SectState& sect, int p1, int p2);
void setapp(SectState& sect, int master, int app);

}  // namespace members
