#pragma once
// A face: part names to integers (sex and sprite set, part indices, and the value,
// saturation and hue of skin, hair, clothes and eyes), in the order they were set.
#include <string>

#include "core/codes.h"
#include "core/stores.h"

using facemap = ordered_dict<std::string, int>;

// A random face of a sex, all 21 keys; its "type" holds the sex.
facemap randomface(Sex sex);
// A weapon spirit's face of a sex: fixed colours, spirit ear, no clothes (18 keys).
facemap randomsoulface(Sex sex);
// A newborn's face: a new copy of the parent face of the requested sex (face2's when
// face1 is not of it), coloured like the other parent, with new front and back hair.
facemap beanface(Sex sex, const facemap& face1, const facemap& face2);
