#pragma once
// Elixirs spent on members: kind 0 heals strength (adventure/fight_team.h), kinds 1..9 raise
// the breakthrough chance of members of realm kind - 1, kind 10 cleanses the spiritual root.
// Each use is an action whose test reads the stock and the member as they are at the tap or
// the answer, not as the list or the offer last showed them.
#include <vector>

#include "core/action.h"

class SectState;
struct person;

namespace adventure {

inline constexpr int kHealElixir = 0;
inline constexpr int kCleansingElixir = 10;
inline constexpr int kElixirKinds = 11;
// Cleansing serves members whose root quality is worse than this.
inline constexpr int kCleanRoot = 3;

// The breakthrough elixir of a member's realm.
int realmelixir(const person& p);
// Kinds 1..9.
bool breakthroughkind(int kind);
// Whether elixir `kind` still does something for p by its own measure: strength below the
// cap, a breakthrough chance below 100, a root worse than kCleanRoot (kinds outside 0..9).
bool elixirneeded(const person& p, int kind);
// The same, and for a breakthrough elixir p is of the realm it serves: who the list offers
// it to.
bool elixirserves(const person& p, int kind);
// The present members elixir `kind` serves, by id.
std::vector<int> elixirtargets(SectState& sect, int kind);

// The single offer answered yes: the breakthrough elixir of the member's realm at this
// moment, one taken toward the next breakthrough. Refused ("nodan") without one in stock,
// or for a member beyond the realms the elixirs serve.
class TakeRealmElixir final : public GameAction {
 public:
  explicit TakeRealmElixir(int id) : id_(id) {}
  ActionResult test(const SectState& sect) const override;
  void apply(SectState& sect) const override;

 private:
  int id_;
};

// One use from an elixir list. Refused without a whole elixir ("nodan0") or when the member
// no longer needs it ("nodan1").
class UseElixir final : public GameAction {
 public:
  UseElixir(int id, int kind) : id_(id), kind_(kind) {}
  ActionResult test(const SectState& sect) const override;
  // Breakthrough: the chance up by dns::danbuff, at most 100. Cleansing: the root one
  // better and one element given up, then the item bonuses worked out again.
  void apply(SectState& sect) const override;

 private:
  int id_;
  int kind_;
};

// The element cleansing gives up: from root quality 6 (all five common elements) a random
// one, else the end of the member's run of common elements; -1 for none.
int cleansedelement(const person& p);

}  // namespace adventure
