#pragma once
// The entries of the chronicle lists, cloned from their templates and not yet placed: type 0
// the sect lists ("event0", "event1"), type 1 the member chronicle ("infoevent0",
// "infoevent1").
#include <string>

#include "chronicle/history.h"

class Root;
namespace sc {
class Node;
}

// An entry of one text, as high as the text; nullptr (with a debug line) when the scene files
// lack the template or its label "text1".
sc::Node* gethistoty0(Root& root, const std::string& text, int type);
// An entry of text and link segments laid out as one flow (showtextwithbt).
sc::Node* gethistoty1(Root& root, const chronicle::Segments& text, int type);
