#pragma once
// The recruitment tournament on screen: the prize list, the drawing under the busy message,
// the winner's card with its master choice, and the close. No tick runs from the prize list
// until the card closes (adventure/tournament.h).
#include <vector>

#include "platform/node.h"
#include "platform/routine.h"
#include "screens/screen.h"

struct equip;
struct person;
namespace sc {
class Node;
}

class Tournament : public Screen {
 public:
  using Screen::Screen;

  // The prize list of the storehouse's free, whole artifacts.
  void showchampion();
  void cancelchampion();
  // The drawing: two seconds of the busy message, then the winner.
  sc::Routine enterchampion();
  // The winner made for the chosen prize and shown on the card.
  void showchampion1();
  // The master chooser for the winner.
  void showchoosemaster();
  // The winner's master, -1 none; the chooser closes.
  void dischoosemaster(int num);
  // The card closed ("dischampion"): taken in or sent away.
  void dischampion();

  // The prize rows in the given order, a batch at a time as the list is scrolled: the
  // shared artifact list of the prize kind, where a tap chooses the prize.
  void showprizebts(sc::Node& content, const std::vector<equip*>& candidates);

 private:
  sc::Node* popup(const char* name) const;
  void showcard(person& winner);
};
