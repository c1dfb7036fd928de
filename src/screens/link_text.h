#pragma once
// Rich text with link buttons: text segments and link tokens laid out inside a container of
// fixed width as one flow of lines. Text becomes rows of labels that break between any two
// characters; a link token becomes a button showing a person's or an item's name that opens
// it when tapped. The chronicle entries with links and the decision dialog are built this way.
#include <string>
#include <vector>

class Root;
namespace sc {
class Node;
}

// Every line of the flow is this high.
inline constexpr float kLinkLineHeight = 40;
// A line ends when less than this would be left of it.
inline constexpr float kLinkLineMinRest = 26;

// Lays `text` out in `clone` as clones of the templates "text0" (a label) and "namebt0" (a
// button with the label "Text"), each at local position (x, -y) of the flow's cursor. A
// segment that begins with "name", "info", "book", "equip" or "legacy" and is longer than the
// word is a link: "name" + id (opens the member panel), "info" + id (the read-only person
// card), "book" + id, "legacy" + id and "equip" + type + "_" + id (a tip with the item's name
// and effects). Every other segment is text with rich-text tags; a colour span broken over a
// line is closed at the line's end and opened again on the next. The container keeps the
// width its rect gives it, read once, and becomes as high as the lines that hold something.
void showtextwithbt(Root& root, sc::Node& clone, const std::vector<std::string>& text);
