#pragma once
// The person panel's five equipment slots, the picker a slot opens (the artifacts the person
// may put there, usable ones first, in ten sort orders) and the person's item list (every
// artifact the person holds, worn or not).
//
// Scene: assets/scene/person_panel.json ("info/listsolo", "info/listread", the slots
// "info/rect/content/equibt0".."equibt4").
#include <string>
#include <vector>

#include "screens/screen.h"

// The name of an item-list row: "bt" + type + "_" + id.
std::string itemrowname(int type, int id);

class EquipmentSlots : public Screen {
 public:
  using Screen::Screen;

  // A picker group: artifact ids of the slot's type, in display order.
  using Group = std::vector<int>;
  // The sort keys of the picker's buttons 0..9.
  static constexpr int kSorts = 10;

  // Slot i of the open panel redrawn and bound to its picker; nothing before any panel.
  void flashinfoequip(int i);
  // The picker of slot `type` for person p0n: the storehouse's artifacts and the person's own
  // unworn ones, none damaged, usable ones (equip.tempcan) first.
  void showequiplist(int type, int p0n);
  // The picker for the groups in sort order `sort`; each sort button sorts them again, stably
  // over the order shown.
  void showequiplist0(Group l0, Group l1, int sort, int p0n, int type);
  // Puts artifact num (-1 none) into slot `type` of person p0n. The leader's artifact taken off
  // goes back to the storehouse; anyone else keeps it.
  void disequiplist(int p0n, int type, int num);
  // The item list of person p0n.
  void showitemlist(int p0n);

  // Orders a group by sort key `sort` (0..9), stably.
  void sortgroup(Group& group, int type, int sort) const;

 private:
  // The slot's label: the worn artifact's name in its quality colour, or the blank in white.
  void showslotname(int type, int num);
};
