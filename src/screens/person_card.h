#pragma once
// The two small read-only cards: the pet card, which the person panel opens for a pet, and
// the person card the chronicle's "info" links open (portrait, name, age, level, origin,
// roots, traits and the five worn artifacts). Built fresh at every opening; their buttons
// only open tips.
//
// Scene: assets/scene/person_card.json ("tempperson"), assets/scene/pet_card.json ("petinfo").
#include "core/codes.h"
#include "portraits/face.h"
#include "screens/screen.h"

namespace sc {
class Node;
}
struct person;

// Renders `face` at `age` into the image on `image` a frame later with the portrait
// generator "portraits/faceCamera1"; the image's earlier portrait is let go when the new one
// arrives. Nothing, after a debug line, without a generator or an image.
void renderportrait(Root& root, const facemap& face, int age, sc::Node* image, Origin fami);

class PersonCards : public Screen {
 public:
  using Screen::Screen;

  // The pet card of person num; nothing (a debug line) for an id that names nobody.
  void showpet(int num);
  // The read-only card of person p0n; nothing (a debug line) for an id that names nobody.
  void showtempperson(int p0n);

  // The trait buttons of p below `tags`, by ascending trait id, each held trait once; the
  // template "tagbt0" placeholder when none. Shared by the cards and the person panel.
  static void showtags(Root& root, sc::Node& tags, const person& p, const char* tmpl);

 private:
  // What both cards show; the card node, or nullptr for an unknown person or card.
  sc::Node* opencard(const char* card, int num, bool pet);
};
