#pragma once
// New persons: face, name, root quality, elements and traits.
#include "core/codes.h"

struct person;
class SectState;

namespace members {

// A new person of a sex, root quality drawn around level, stored under the next id.
person& creatperson(SectState& sect, Sex sex, int level);
void creatname(person& p0, Sex sex);
void beauty(person& p0);
// The root quality a uniform draw u in [0, 1) gives around level: the candidates from level
// outwards (the worse first at equal distance) take 39, 20, 20, 7, 7, 3, 3, 1 %.
int rootquality(int level, float u);

}  // namespace members
