#pragma once
// New persons: face, name, root quality, elements and traits.
struct person;
class SectState;

namespace members {

// A new person of face type 3 or 4, root quality drawn around level, stored under the next
// id.
person& creatperson(SectState& sect, int type, int level);
void creatname(person& p0, int type);
void beauty(person& p0);
// The root quality a uniform draw u in [0, 1) gives around level: the candidates from level
// outwards (the worse first at equal distance) take 39, 20, 20, 7, 7, 3, 3, 1 %.
int rootquality(int level, float u);

}  // namespace members
