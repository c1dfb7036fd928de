#pragma once
// The founding of a sect and the two commands that lead back to it: the merit budget, the
// state a sect starts from, and the actions of a restart, a new game after the sect's end and
// the founding confirmation, which pays for the founder's root quality and traits.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/action.h"
#include "portraits/face.h"

class SectState;

namespace members {

inline constexpr int kStartMerit = 3;  // the budget of a first game and of a restart
inline constexpr int kFounderAge = 15;

// Merit the running sect has earned: one for every 5000 people.
int regongde(const SectState& sect);
// The merit left after the founder's root quality and traits; the budget alone while there
// is no founder.
int cgongde(const SectState& sect);

// Who founded the last sect: a restart and a new game offer it again.
struct FounderIdentity {
  std::string namel, namef, homename;
  facemap face;
};
std::optional<FounderIdentity> previousfounder(const SectState& sect);
// On an emptied state, what a sect starts from: play not begun, its counters, and a founder
// of fifteen, the leader, of the default root quality. With the last founder's identity when there
// was one; a first game instead takes the default names and a random male face, and sets the merit
// budget and the settings a first game starts with.
void preparefounding(SectState& sect, const std::optional<FounderIdentity>& before);

// A reset answered while a save writes would empty the stores between two of its frames and
// leave a save made of two games: both roads back to the founding wait for the save.
class RestartGame final : public GameAction {
 public:
  ActionResult test(const SectState& sect) const override;
  // Merit back to the start budget; of the settings only the seven choices are kept.
  void apply(SectState& sect) const override;
};

class NewGame final : public GameAction {
 public:
  ActionResult test(const SectState& sect) const override;
  // The merit the sect earned is added to the budget.
  void apply(SectState& sect) const override;
};

// The founding confirmed: costs the merit of the founder's root quality and traits.
class FoundSect final : public GameAction {
 public:
  // The names as typed, cut at whole characters; the elements the founder's root holds.
  FoundSect(std::string_view family, std::string_view given, std::string_view sectname,
            const std::array<bool, 8>& elements);
  // Refused without a family and a given name, without a sect name, or when the choice
  // costs more merit than the budget holds.
  ActionResult test(const SectState& sect) const override;
  void apply(SectState& sect) const override;

 private:
  std::string namel_, namef_, homename_;
  std::array<bool, 8> elements_;
};

}  // namespace members
