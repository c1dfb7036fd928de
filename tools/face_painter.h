#pragma once
// Paints the portrait part layers with cairo.
#include <cairo.h>

#include <string_view>

#include "face_parts.h"

namespace sc::tools {

// Paints one part as a full kLayerSize square layer with its top-left at the user origin.
// Every part of an atlas shares the same portrait frame, so layers stack without offsets.
void paint_part(cairo_t* cr, const AtlasContent& content, std::string_view key, int index);

}  // namespace sc::tools
