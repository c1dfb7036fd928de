#pragma once
// The sect page (tab 1): eight blocks, one shown at a time and chosen from the title's block
// list: the hall with its outer disciples, level, protection and writer, the market, the
// work places 2 to 6 (screens/work_places.h) and the merit upgrades. Each block is built
// once for ore before it shows its content. The page is built with the panels and
// refreshed once per tick while it is open; the refresh is what enables the paying buttons,
// and each paying handler tests the price again when tapped.
#include <string>

#include "screens/screen.h"

namespace sc {
class Node;
}

class SectPage : public Screen {
 public:
  using Screen::Screen;

  // Builds the whole page from the stores; every handler bound anew.
  void showcrect1();
  // Shows the block root.crect1page, scrolled to the top, then refreshes the page.
  void showcrect1title();
  // Opens the block list of the title.
  void showcrect1titlechoose();
  // The per-tick refresh: the paying buttons enabled while the sect can pay, the writer's
  // bar, the market's prices, the work places, the new-game text.
  void showcrect10();
  // The level row of the hall (0) or of work place 2, 5 or 6.
  void showhouselv(int num);
  // The idle outer disciples on the left panel.
  void showxianzhi();
  // The defence text and the refill button (after a refill, a level-up and a raid's test).
  void flashdef();
  // The merit balance in the title and the merit buttons it can pay.
  void changegongde();
  void flashwork7();
  // The writer row of the hall.
  void showwriter();

  // The block shown; 0 at every start of the program.
  int crect1page = 0;

 private:
  sc::Node* content() const;
  sc::Node* hall() const;
  void buildblock(int block);
  void bindhall();
  void showprotection();
  void showmerit();
  void showmeritrow(int j);
  std::string newgametext() const;
  void drawwaimen(int place);
};
