/*
 * Holds an edited string and mirrors it into a label node. Typing, Backspace and load all go
 * through set_text, which applies the limit and refreshes label and placeholder. With an engine
 * current, focus changes go through it and arrive in set_focused, which redraws and announces the
 * end of an edit.
 */
#include "platform/input_field.h"

#include "platform/engine.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace sc {

void InputField::set_text(std::string text) {
  // Counted in code points, so the cut never splits a UTF-8 sequence: a limit of 3 turns "añbc"
  // into "añb".
  if (character_limit > 0 && code_point_count(text) > static_cast<size_t>(character_limit))
    text = utf8_substr(text, 0, static_cast<size_t>(character_limit));
  text_ = std::move(text);
  show();
}

void InputField::show() {
  if (Node* n = label.resolve(node()))
    if (Text* t = n->get<Text>()) t->set_text(escape_rich_text(text_));
  if (Node* p = placeholder.resolve(node())) p->set_active(text_.empty() && !focused_);
}

void InputField::focus() {
  if (Engine* e = Engine::current())
    e->set_focus(this);
  else
    set_focused(true);
}

void InputField::end_edit() {
  if (!focused_) return;
  if (Engine* e = Engine::current(); e && e->focused() == this)
    e->set_focus(nullptr);  // comes back here through set_focused(false)
  else
    set_focused(false);
}

void InputField::set_focused(bool on) {
  // Stops a repeated call from sending on_end_edit twice for one edit.
  if (focused_ == on) return;
  // Set before show, which reads it to decide on the placeholder.
  focused_ = on;
  show();
  if (!on) on_end_edit.emit(text_);
}

void InputField::type(std::string_view utf8) {
  if (!focused_) return;
  set_text(text_ + std::string(utf8));
}

void InputField::key(std::string_view name) {
  if (!focused_) return;
  if (name == "Backspace") {
    size_t n = code_point_count(text_);
    if (n > 0) set_text(utf8_substr(text_, 0, n - 1));
  } else if (name == "Return" || name == "Escape") {
    end_edit();
  }
}

bool InputField::accepts_pointer() const {
  return interactable && enabled;
}

void InputField::pointer_down(Vec2) {
  focus();
}

std::unique_ptr<Component> InputField::clone() const {
  auto f = std::make_unique<InputField>(*this);
  // The engine's focus stays with the source field, so the copy must not claim it.
  f->focused_ = false;
  return f;
}

void InputField::load(const nlohmann::json& settings) {
  SettingsReader r(settings, "InputField");
  std::string text = text_, label_path = label.path(), placeholder_path = placeholder.path();
  r.read("text", text);
  r.read("character_limit", character_limit);
  r.read("interactable", interactable);
  r.read("label", label_path);
  r.read("placeholder", placeholder_path);
  r.finish();
  if (character_limit < 0) r.fail("character_limit", "must be 0 or more");
  label = PathRef(label_path);
  placeholder = PathRef(placeholder_path);
  // Comes last so that the text is cut by the limit just read and shown through the new paths.
  set_text(std::move(text));
}

}  // namespace sc
