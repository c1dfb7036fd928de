#pragma once
// The founding screen: the founder's sex, face and names, the sect's name, and the root
// quality, elements and traits paid for out of the merit budget.
#include <array>
#include <string_view>

#include "core/codes.h"
#include "screens/screen.h"

class GameAction;
struct person;
namespace sc {
class InputField;
}

class Founding final : public Screen {
 public:
  using Screen::Screen;

  // A road back to the founding (a restart, a new game): refused with its tip, or the
  // founding screen opens.
  void refound(const GameAction& road);
  // Resets the game state and opens the screen.
  void startgame();
  void showmalebt();
  void showcircle();
  // The budget left and which traits are held, offered or out of reach.
  void showtagrect();
  void showchooselinggen();
  void dischooselinggen();
  // Confirms the founding; refused, with its tip, without names or merit for the choice.
  void disstartgame();
  // The panels built behind the opening-fight screen, which opens.
  void startgame1();

 private:
  sc::Node& content() const;
  sc::Node& circle(int quality) const;
  sc::InputField& field(std::string_view caption) const;
  person& founder() const;
  void renderface();
  void newface(Sex sex);
  void turncircle();
  // The founder's elements as the circle of the chosen quality names them.
  std::array<bool, 8> readelements() const;
  void fillcircles();
  void filltraits();
};
