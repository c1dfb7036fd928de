#pragma once
// The fight team: the leader and every member posted to it (Post::FightTeam). Who may join,
// the automatic team, the healing elixirs that give strength back, and the start of a fight
// (the day step decides it, economy/timers.h).
#include <vector>

#include "core/action.h"

class SectState;

namespace adventure {

// Members must be older than this to join the team or be listed for it.
inline constexpr int kFightAge = 15;

// The fight-team panel's two sets, by strength (highest first; equal strength by id): present
// members of fighting age on the team, and idle ones.
struct TeamSets {
  std::vector<int> team;
  std::vector<int> idle;
};
TeamSets fightteamsets(SectState& sect);

// A row tapped: an idle member joins the team; anyone else (on the team, or given a post
// meanwhile) becomes idle. Nothing for an id that names nobody.
void toggleteam(SectState& sect, int id);

// Every idle or team member of fighting age: on the team when strength is above 4 and above
// 0.7 of the cap, else idle. The leader and members with posts keep them.
void autofightteam(SectState& sect);

// Healing elixirs in stock, whole ones only.
long long danstock(const SectState& sect, int kind);

// One healing elixir per missing strength point, as many as there are whole ones.
class Heal final : public GameAction {
 public:
  explicit Heal(int id) : id_(id) {}
  // Refused without a whole elixir ("nodan0"), for an id that names nobody, or for one at
  // full strength ("nodan1").
  ActionResult test(const SectState& sect) const override;
  void apply(SectState& sect) const override;

 private:
  int id_;
};

// The leader first, then the team, then the idle members of the panel's opening: the stock
// runs out in that order. The dead (a lost fight) are passed over.
class HealAll final : public GameAction {
 public:
  explicit HealAll(std::vector<int> ids) : ids_(std::move(ids)) {}
  ActionResult test(const SectState& sect) const override;
  void apply(SectState& sect) const override;

 private:
  std::vector<int> ids_;
};

// A fight against the chosen target starts; it runs dns::fighttime ticks. Any team may go,
// even one of strength 0, which loses.
void gofight(SectState& sect);
// A fight's countdown runs.
bool fightruns(const SectState& sect);

}  // namespace adventure
