#pragma once
// A face: part names to integers (sex and sprite set, part indices, and the value,
// saturation and hue of skin, hair, clothes and eyes), in the order they were set.
#include <string>

#include "core/stores.h"

using facemap = ordered_dict<std::string, int>;

// A random face of type 3 (male) or 4 (female), all 21 keys.
facemap randomface(int type);
// A weapon spirit's face of type 3 or 4: fixed colours, spirit ear, no clothes (18 keys).
facemap randomsoulface(int type);
// A newborn's face: a new copy of the parent face of the requested type (face2's when
// face1 is not of it), coloured like the other parent, with new front and back hair.
facemap beanface(int type, const facemap& face1, const facemap& face2);
