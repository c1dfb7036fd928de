#pragma once
// The small things the frame, the settings tab, the founding screen and the opening fight
// share when they wire their controls: labels by path, click handlers that replace the
// earlier ones and play the click first, looks played by state name, and typed text made
// safe for rich-text labels.
#include <functional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

class Root;
namespace sc {
class Node;
struct Color;
}  // namespace sc

// The label "Text" component of the node at `path` below `from` shows `text`.
void settext(sc::Node& from, std::string_view path, const std::string& text);

// The button at `path` below `from` loses every earlier click handler and gets `handler`,
// which first plays the click sound unless `sound` is false.
void onclick(Root& root, sc::Node& from, std::string_view path, std::function<void()> handler,
             bool sound = true);

// The button at `path` below `from` answers taps (or stops answering them).
void setinteractable(sc::Node& from, std::string_view path, bool on);
// A paying button: it answers taps while the sect can pay, and its caption turns red while
// it cannot.
void setpayable(sc::Node& from, std::string_view path, bool covered);
// The node at `path` below `from` shown or hidden.
void setactive(sc::Node& from, std::string_view path, bool on);
// The label at `path` below `from` drawn in `color`.
void setcolor(sc::Node& from, std::string_view path, sc::Color color);
// One of a row of mode buttons: the one in force stands out in the accent colour, dark
// caption on it; the others keep the plain button look, their caption in `caption`.
inline constexpr sc::Color kPlainCaption = {230, 221, 198, 255};
void showmode(sc::Node& button, bool on, sc::Color caption = kPlainCaption);
// A progress bar: the node at `path` below `from` as wide as `fraction` (kept within 0..1) of
// its parent, its height left as it is.
void setbar(sc::Node& from, std::string_view path, float fraction);
// The long-press button at `path` below `from` repeats while held.
void setrepeat(sc::Node& from, std::string_view path);

// Plays `state` on the animator of `n` and on every animator below it: a control's look
// (its fill, its mark, its caption) is made of parts that each know the state.
void playlook(sc::Node& n, std::string_view state);

// A copy of the template `tmpl` named `name`, last under `parent` at scale 1; nullptr, after a
// debug line, when the scene has no such template.
sc::Node* clonerow(Root& root, std::string_view tmpl, sc::Node& parent, std::string name);

// The label at `path` below `from` shows `text` in `color`.
void settext(sc::Node& from, std::string_view path, const std::string& text, sc::Color color);

// A row taken out of its list at the end of the frame; it is renamed at once, so that a
// lookup of its name later in the frame finds a newer row of that name, not this one.
void removerow(sc::Node& row);
// Every row of a list (a child named "bt" and more) removed; anything else the content holds,
// such as the layout refresh's spacer, stays.
void clearrows(sc::Node& content);
// Every child of a list's content removed but the layout refresh's spacer, which may be
// passing through it: destroyed with the rows, no layout would be refreshed again.
void clearlist(sc::Node& content);
