#pragma once
// Members made to measure, stored under the next id as the game stores new persons.
#include "core/codes.h"

struct person;
class SectState;

namespace support {

struct MemberSpec {
  int realm = 0;
  int stage = 0;
  Sex sex = Sex::Male;
  int age = 20;
  int quality = -1;  // root quality; -1 keeps the record's own
  Post job = Post::None;
  bool born = true;  // false for one who came in grown, not born in the sect
};

person& add_member(SectState& sect, const MemberSpec& spec = {});

}  // namespace support
