// New manuals and inheritances: who may use them, what they give, and their saved texts.
// A manual acts on every member who meets its condition; an inheritance on its holder.
#include "adventure/manuals.h"

#include <algorithm>
#include <memory>

#include "core/codes.h"
#include "core/convert.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/record_json.h"
#include "core/sect_state.h"
#include "members/relations.h"
#include "platform/random.h"

namespace {

constexpr int kTopRealm = 8;

// The first element the person has is required; each further one with chance one half.
void requireelements(cond& c, const person& p) {
  bool first = true;
  for (int i = 0; i < 8; ++i) {
    if (!p.lgs[i]) continue;
    if (first || sc::random_source().value() > 0.5f) c.c1[i] = 2;
    first = false;
  }
}

// A uniform effect kind among those with a base.
int drawkind(const std::array<float, dns::effectlength>& base) {
  int e;
  do {
    e = trunc_cast<int>(sc::random_source().range(0.0f, 10.99f));
  } while (base[e] == 0);
  return e;
}

// The base name with the first number no other manual's name carries.
std::string freebookname(SectState& sect, book& b) {
  const std::string base = b.name();
  for (int n = 1;; ++n) {
    std::string candidate = adventure::rebookname(base, n);
    bool used = false;
    for (auto& [id, other] : sect.books)
      if (id != b.id && other->name() == candidate) used = true;
    if (!used) return candidate;
  }
}

}  // namespace

namespace adventure {

int creatbook(SectState& sect, int p0n) {
  sc::Random& random = sc::random_source();
  const person& p = *sect.persons.at(p0n);
  auto made = std::make_unique<book>();
  book& b = *made;
  b.author = p0n;
  b.id = static_cast<int>(sect.books.size());
  requireelements(b.cond, p);
  if (random.value() < 0.2f) b.cond.c2[p._linggen] = 2;
  // Realm 0 writes for realm 1; an ascended author still writes for the top realm.
  b.cond.c3[std::clamp(p._level_l, 1, kTopRealm)] = 2;
  int e = drawkind(dns::bookeffectbase);
  float value = dns::bookeffectbase[e] * dns::bookeffectbasem * static_cast<float>(p._level_l) *
                (random.value() + 0.5f) * 100;
  b.effect[e] = static_cast<float>(trunc_cast<int>(value)) / 100;
  sect.books[b.id] = std::move(made);

  for (const auto& [id0, member] : sect.persons0)
    if (members::checklive(sect, id0)) member->addabookeff(sect, b);
  b.set_name(freebookname(sect, b));
  sect.bookstring.re.set(b.id, tojson(b));
  return b.id;
}

std::string renum(int num) {
  std::string text;
  for (int unit : {1000, 100, 10}) {
    if (num < unit) continue;
    text += dns::af[dns::textkey("n", num / unit)] + dns::af[dns::textkey("n", unit)];
    num %= unit;
  }
  if (num >= 1) text += dns::af[dns::textkey("n", num)];
  return text;
}

std::string rebookname(const std::string& name0, int n) {
  return name0 + dns::af["bookn0"] + renum(n);
}

std::vector<int> writercandidates(SectState& sect) {
  std::vector<int> candidates;
  for (auto& [id, p] : sect.persons) {
    if (!members::checklive(sect, id)) continue;
    if (static_cast<int>(p->books.size()) >= dns::book[p->level_l()]) continue;
    candidates.push_back(id);
  }
  return candidates;
}

int creatlegacy(SectState& sect, int p0n) {
  sc::Random& random = sc::random_source();
  const person& p = *sect.persons.at(p0n);
  auto made = std::make_unique<legacy>();
  legacy& l = *made;
  l.id = static_cast<int>(sect.legacys.size());
  requireelements(l.cond, p);
  const int weapon = to_int(Slot::Weapon);
  if (p.equip[weapon] != -1 && random.value() < 0.2f) {
    auto worn = sect.equips[weapon].find(p.equip[weapon]);
    if (worn != sect.equips[weapon].end()) l.cond.c4[worn->second->type1] = 2;
  }
  int e = drawkind(dns::legacyeffectbase);
  l.effect[e] =
      static_cast<float>(trunc_cast<int>(dns::legacyeffectbase[e] * random.range(0.8f, 1.2f)));
  sect.legacys[l.id] = std::move(made);
  sect.legacystring.re.set(l.id, tojson(l));
  return l.id;
}

}  // namespace adventure
