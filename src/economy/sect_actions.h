#pragma once
// The player's orders on the sect page: building the blocks, raising the hall, the work
// places and the protection, refilling the defence, opening lines and member slots, merit
// upgrades; placing outer disciples and choosing a line's product. Each order that costs
// something is an action whose test checks the stock at the moment it is given, so no tap
// between two refreshes can pay with what the sect no longer has.
#include <span>

#include "core/action.h"

class SectState;

namespace econ {

inline constexpr int kBlocks = 8;  // hall, market, places 2..6, merit
inline constexpr int kMeritBlock = 7;
inline constexpr int kTopProtection = 16;  // the rows of the protection costs
inline constexpr int kMeritUpgrades = 12;
// Build costs name herb grades by their grade and ore grades from this code on.
inline constexpr int kFirstOreBuildcode = 8;

// Whether the stocks cover a cost list of (rescode, amount) pairs; people and unknown codes
// are passed over.
bool checkcost(const SectState& sect, std::span<const int> list);
// Whether the stocks cover a block's build cost of (buildcode, amount) pairs.
bool checkbuildcost(const SectState& sect, int block);
// The protection level as the page uses it: a stored level past the top reads as the top.
int protectionlevel(const SectState& sect);
// The most defence points the present protection level holds.
int defencecap(const SectState& sect);
// Outer disciples a place holds: herb gatherers (3) and miners (4) by the hall's level,
// places 2, 5 and 6 by their own.
int waimencapacity(const SectState& sect, int place);
// The highest product index of a line of work place n.
int topproduct(int n);

class BuildBlock final : public GameAction {
 public:
  explicit BuildBlock(int block) : block_(block) {}
  // Refused ("nostock") while the stocks do not cover the cost, and for a built block.
  ActionResult test(const SectState& sect) const override;
  // The cost taken, the block built at level 1; a work place opens its first line, leaderless.
  void apply(SectState& sect) const override;

 private:
  int block_;
};

// The level of the hall (0) or of work place 2, 5 or 6, for money.
class LevelUpBuilding final : public GameAction {
 public:
  explicit LevelUpBuilding(int building) : building_(building) {}
  ActionResult test(const SectState& sect) const override;
  void apply(SectState& sect) const override;

 private:
  int building_;
};

// One protection level for ore, up to the top level; the new cap is filled by the refill.
class RaiseProtection final : public GameAction {
 public:
  ActionResult test(const SectState& sect) const override;
  void apply(SectState& sect) const override;
};

// The defence filled to its cap at one money a point, or as far as the money goes.
class RefillDefence final : public GameAction {
 public:
  ActionResult test(const SectState& sect) const override;
  void apply(SectState& sect) const override;
};

// The next production line of work place n, for grade-0 ore; its leader slot empty.
class OpenLine final : public GameAction {
 public:
  explicit OpenLine(int place) : place_(place) {}
  ActionResult test(const SectState& sect) const override;
  void apply(SectState& sect) const override;

 private:
  int place_;
};

// The next member slot of line t of work place n, for money; refused with the tip
// "nomoney" when the money falls short.
class BuySlot final : public GameAction {
 public:
  BuySlot(int place, int line) : place_(place), line_(line) {}
  ActionResult test(const SectState& sect) const override;
  void apply(SectState& sect) const override;

 private:
  int place_, line_;
};

// The next level of merit upgrade j; refused with the tip "nogongde".
class MeritUpgrade final : public GameAction {
 public:
  explicit MeritUpgrade(int upgrade) : upgrade_(upgrade) {}
  ActionResult test(const SectState& sect) const override;
  void apply(SectState& sect) const override;

 private:
  int upgrade_;
};

// One outer disciple more (hire) or fewer (dismiss) at place n (3 and 4 on the hall); false
// when the place is full, no outer disciple is idle, or none is placed.
bool hirewaimen(SectState& sect, int place);
bool dismisswaimen(SectState& sect, int place);
// Line t's product one step down (-1) or up (+1), kept within the place's products.
void stepproduct(SectState& sect, int n, int t, int step);

}  // namespace econ
