// Scene: assets/scene/tip_dialog.json, assets/scene/ask_dialog.json,
// assets/scene/confirm_dialog.json, assets/scene/ascension_effect.json
#include "screens/dialogs.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/dns.h"
#include "core/root.h"
#include "platform/button.h"
#include "platform/log.h"
#include "platform/particle_effect.h"
#include "platform/text.h"

namespace {

// What one opening of a dialog waits for: the dialog to hide and the methods its buttons
// run. The next opening replaces the handlers that hold it.
struct PendingAnswer {
  sc::NodeRef dialog;
  std::string yesfunc;
  CallArg yeselm;
  std::string nofunc;
  CallArg noelm;
};

sc::Text& label(sc::Node& dialog, std::string_view path) {
  return *dialog.find(path)->get<sc::Text>();
}

// The dialog is hidden before the callback runs, so the callback may open it again.
void answer(Root& root, const PendingAnswer& pending, const std::string& func, const CallArg& arg) {
  root.playsebt();
  if (sc::Node* dialog = pending.dialog.get()) dialog->set_active(false);
  if (!func.empty()) root.callbyname(func, arg);
}

void wire(sc::Node& dialog, std::string_view button, std::function<void()> handler) {
  auto& b = *dialog.find(button)->get<sc::Button>();
  b.on_click.remove_all();
  b.on_click.add(std::move(handler));
}

// A popup under the popup layer; a scene without it shows nothing (one debug line) rather
// than taking the game down.
sc::Node* popup(const sc::NodeRef& layer, std::string_view name) {
  sc::Node* node = layer ? layer->find(name) : nullptr;
  if (!node) sc::debug_log("no popup \"" + std::string(name) + "\" on the popup layer");
  return node;
}

}  // namespace

void Dialogs::showtip(const std::string& tip) {
  sc::Node* found = popup(root.this1, "helps");
  if (!found) return;
  sc::Node& helps = *found;
  helps.set_active(true);
  sc::Text& text = label(helps, "Image/Text");
  // A tip written line by line ends on a break: the dialog fits its lines, not an empty one.
  std::string_view lines = tip;
  while (lines.ends_with('\n')) lines.remove_suffix(1);
  text.set_text(std::string(lines));
  sc::Node& image = *helps.find("Image");
  image.rect.size.y = text.preferred_height() + 40;
}

void Dialogs::showask(const std::string& text, const std::string& yesfunc, CallArg yeselm,
                      const std::string& nofunc, CallArg noelm) {
  sc::Node* found = popup(root.this1, "yesorno");
  if (!found) return;
  sc::Node& dialog = *found;
  auto pending = std::make_shared<const PendingAnswer>(
      PendingAnswer{&dialog, yesfunc, std::move(yeselm), nofunc, std::move(noelm)});
  dialog.set_active(true);
  label(dialog, "Image/Text").set_text(text);
  label(dialog, "Image/yesbt/Text").set_text(dns::af["yesbt"]);
  label(dialog, "Image/nobt/Text").set_text(dns::af["nobt"]);
  wire(dialog, "Image/yesbt",
       [this, pending] { answer(root, *pending, pending->yesfunc, pending->yeselm); });
  wire(dialog, "Image/nobt",
       [this, pending] { answer(root, *pending, pending->nofunc, pending->noelm); });
}

void Dialogs::showenter(const std::string& text, const std::string& yesfunc, CallArg yeselm) {
  sc::Node* found = popup(root.this1, "enter");
  if (!found) return;
  sc::Node& dialog = *found;
  auto pending = std::make_shared<const PendingAnswer>(
      PendingAnswer{&dialog, yesfunc, std::move(yeselm), "", {}});
  dialog.set_active(true);
  label(dialog, "Image/Text").set_text(text);
  label(dialog, "Image/bt/Text").set_text(dns::af["enterbt"]);
  wire(dialog, "Image/bt",
       [this, pending] { answer(root, *pending, pending->yesfunc, pending->yeselm); });
  root.playse("ask");
}

void Dialogs::showfly() {
  if (sc::Node* p1 = popup(root.this1, "p1")) {
    p1->set_active(true);
    if (auto* burst = p1->get<sc::ParticleEffect>()) burst->play();
  }
  root.playse("win");
}
