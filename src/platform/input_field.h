#pragma once
// A one-line text entry. A press focuses it; typed text and keys reach the focused field
// through the engine; Return, Escape or a press elsewhere ends the edit.
#include <string>

#include "platform/node.h"
#include "platform/pointer_target.h"
#include "platform/signal.h"

namespace sc {

class InputField : public Component, public PointerTarget {
 public:
  // Sent with the text when an edit ends.
  Signal<const std::string&> on_end_edit;

  const std::string& text() const { return text_; }
  // Cut to the character limit; shown in the label at once.
  void set_text(std::string text);
  int character_limit = 0;  // in characters; 0 for none
  bool interactable = true;
  PathRef label{"Text"};               // the Text that shows the field's text
  PathRef placeholder{"Placeholder"};  // shown while the text is empty (optional)

  bool focused() const { return focused_; }
  // Focus moves through the engine so that only one field has it.
  void focus();
  void end_edit();

  void type(std::string_view utf8);
  void key(std::string_view name);  // "Backspace", "Return", "Escape"

  bool accepts_pointer() const override;
  void pointer_down(Vec2 pos) override;
  void pointer_up(Vec2, bool) override {}

  std::unique_ptr<Component> clone() const override;
  void load(const nlohmann::json& settings) override;
  void start() override { show(); }
  bool raycast_target() const override { return true; }

 private:
  friend class Engine;
  void set_focused(bool on);
  void show();
  std::string text_;
  bool focused_ = false;
};

}  // namespace sc
