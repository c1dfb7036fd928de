#pragma once
// The JSON text of a person, artifact, manual or inheritance: one compact object of its
// saved fields in declared order.
//
// Writing does not convert the face or chronicle: call faceto first (and clear onchange, as
// the save does). Reading builds the record with its constructor, then sets every field the
// text holds, matched by name; unknown members are ignored. A text that is not an object, a
// member of the wrong kind (an int out of range included) or a fixed-size list of the wrong
// length gives nothing. Call toface on what was read.
#include <memory>
#include <string>
#include <string_view>

#include "core/items.h"
#include "core/person.h"

// Text that is not valid UTF-8 is written with replacement characters.
std::string tojson(const person& p);
std::string tojson(const equip& e);
std::string tojson(const book& b);
std::string tojson(const legacy& l);

std::unique_ptr<person> person_fromjson(std::string_view text);
std::unique_ptr<equip> equip_fromjson(std::string_view text);
std::unique_ptr<book> book_fromjson(std::string_view text);
std::unique_ptr<legacy> legacy_fromjson(std::string_view text);
