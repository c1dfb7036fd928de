#pragma once
// The person panel, the popup "info": one person of any kind but a pet (a pet opens its card)
// with the portrait, name and status, origin and roots, every number of the person with the
// breakdown behind it, the relatives, traits, apprentices, children and manuals, the five
// equipment slots, the item list and the person's chronicle.
//
// showinfo builds it from nothing; showinfo0 writes what can change while it is open (the
// status line, the action buttons, the numbers and their breakdowns) and runs every tick
// while the panel is shown.
//
// Scene: assets/scene/person_panel.json ("info" on the popup layer).
#include "platform/routine.h"
#include "screens/screen.h"

namespace sc {
class Node;
}
struct person;

class PersonPanel : public Screen {
 public:
  using Screen::Screen;

  // Builds and shows the panel of person num; the pet card for a pet; nothing (a debug line)
  // for an id that names nobody.
  void showinfo(int num);
  // The numbers of the panel's person (sect.infonum); nothing for an id that names nobody.
  void showinfo0();
  // One frame later, opens the panel of person num.
  sc::Routine nextfunc(int num);

  // The popup "info", its content and whether it is shown.
  sc::Node* info() const;
  sc::Node* content() const;
  bool shown() const;

  // The rows whose value opens a breakdown (the help buttons), in the order they are wired.
  static constexpr int kHelpRows[] = {1, 6, 7, 9, 10, 11, 12, 13, 14, 15};

 private:
  void showstar(sc::Node& c, const person& p);
  void showstatus(sc::Node& c, int num);
  void showrelatives(sc::Node& c, const person& p);
  void showgroups(sc::Node& c, person& p);
  // A relation row: its placeholder, or the button opening the related person.
  void showrelation(sc::Node& row, int id, const char* blank);
  void showslots(sc::Node& c, const person& p);
};
