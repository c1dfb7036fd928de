#pragma once
// The fight-team panel: the leader, the team and the idle members of fighting age, each with
// strength and a heal button; a row tap moves a member into the team or out of it. The game
// runs on while it is open, and the tick refreshes it (ints["multpagenum"] 1).
#include "adventure/fight_team.h"
#include "screens/screen.h"

namespace sc {
class Node;
}
struct person;

class FightTeam : public Screen {
 public:
  using Screen::Screen;

  // Opens (or rebuilds) the panel with the sets of this opening.
  void showfightteam();
  // The stock line and every row's strength and heal button; a dead member's row hidden.
  void showfightteam0();
  // Heals person id with healing elixirs (also the person panel's named call "heal").
  void heal(int id);
  // The leader, then the team, then the idle members of the opening.
  void healall();

 private:
  sc::Node* panel() const;
  void showrow(sc::Node& row, const person& p);
  void showstock();
  adventure::TeamSets sets_;
};
