#pragma once
// The artifact button, the row every list of artifacts is made of (the storehouse pages, the
// equipment picker, a person's item list, the tournament's prizes), and the actions it offers:
// sale, take-back, repair, rename, the holder's panel and the spirit's portrait. It also keeps
// the storehouse rows in step with the artifacts and the rows of the open item list.
//
// Scene: assets/scene/panel_templates.json ("chooseequipbt1", "chooseequipbt2"),
// assets/scene/rename_dialog.json ("rename").
#include <cstdint>
#include <string>

#include "screens/screen.h"

struct equip;
namespace sc {
class Node;
struct Color;
}  // namespace sc

// The quality colour of an artifact grade (0..7; 8 the heavenly).
sc::Color levelcolor(int level);

class ArtifactRows : public Screen {
 public:
  using Screen::Screen;

  // The artifact of (type, id); nullptr, after a debug line, for an id that names none (a
  // stale list or a damaged save).
  equip* findequip(int type, int id) const;

  // A new artifact button last under `parent`, named "bt" + id; nullptr for an unknown
  // artifact or one sold or gone (owner -2).
  sc::Node* showequipbt(sc::Node& parent, int type, int id);
  // The storehouse row of (type, num) brought in step with the artifact: added at the end of
  // its block, changed, or removed. Nothing before play has begun (sect.loadsc).
  void flashequipbt(int type, int num);
  // The open item list's row of the artifact: removed once it is gone, its repair button
  // shown while it is damaged.
  void flashequipbt0(int type, int num);
  // A storehouse row's caption, marks and action for the artifact as it now stands.
  void prepstorehouserow(sc::Node& row, equip& e);
  // The row as high as its effects text at the width its list gives it, with room for the
  // soul bar and for the holder's line and buttons when they show.
  static void fitrow(sc::Node& row);

  // What the row's buttons do: the sale question for an artifact in the storehouse; the
  // take-back, at once when it costs nothing, else after a question; the repair question.
  void asksale(int type, int id);
  void takeback(int type, int id);
  void askrepair(int type, int id);
  // The answers (named calls "saleequip", "repair", "doexpr", each with {type, id}).
  void saleequip(int type, int id);
  void repair(int type, int id);
  void doexpr(int type, int id);
  // The rename panel, and its confirmation: the typed name cut to kNameLength characters.
  void renameequip(int type, int id);
  void enterrenameequip(int type, int id);

  // The most characters a typed artifact name keeps.
  static constexpr std::size_t kNameLength = 7;
  // The sale price: the grade's price, halved while damaged.
  static std::int64_t saleprice(const equip& e);

 private:
  // The holder's line on a row: the name, dimmed for one no longer alive.
  void showholder(sc::Node& row, int owner);
  // The row of the damaged page that shows (type, id), removed after its sale or repair;
  // found by the artifact it shows, as ids repeat across types.
  void removedamagedrow(int type, int id);
  sc::Node* damagedrow(int type, int id) const;
};
