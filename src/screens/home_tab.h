#pragma once
// The home tab, page 0: the leader, the tournament button, the fight block, manual gathering
// and the workshop. showcrect0 builds it; showcrect00 refreshes it each tick while it is open.
#include <string>

#include "screens/screen.h"

namespace econ {
struct Workshop;
}
namespace sc {
class Node;
}

class HomeTab : public Screen {
 public:
  using Screen::Screen;

  // Captions, handlers, the leader, the fight target and state, the workshop rows, and the
  // numbers showcrect00 keeps.
  void showcrect0();
  // The leader's numbers, the tournament button, the danger mark, the fight's bar (a decided
  // fight ends here), the workshop's numbers.
  void showcrect00();
  // The leader's name and portrait; also when a new leader takes office.
  void showjob1();
  // The target kept within the table, its name and the arrows: the next target opens once
  // this one is beaten.
  void showfighttar();
  // Shows exactly one danger mark of the fight block and leaves it in sect.fightmark, which
  // the fight's resolution reads; -1 when the block has no node for it.
  void showfightatk();
  // The leader's breakthrough: num 0 a failure, anything else a success.
  void lvupjob1(int num);
  // The fight sent: its buttons hidden and its bar shown until it is decided.
  void gofight();

  // The workshop's two halves: the row of the recipe on show, its per-tick numbers (stock,
  // scaled costs and length, whether the start button may be pressed), and the start button.
  void showmakedan();
  void showmakeequip();
  void showmakedan0();
  void showmakeequip0();
  void makedan();
  void makeequip();

 private:
  sc::Node* block(int n) const;
  void showfightstate(bool fighting);
  std::string rewardtip();
  void showmake(const econ::Workshop& w);
  void showmake0(const econ::Workshop& w);
  void make(const econ::Workshop& w);
  void steprecipe(const econ::Workshop& w, int step);
};
