#pragma once
// Software portraits for the contact sheet: the parts of a face stacked in order, each
// recoloured the way the hue/saturation/value material does it.
#include <map>
#include <string>
#include <vector>

#include "face_atlas_image.h"

namespace sc::tools {

// "_Hue" rotates by degrees; "_Sat" and "_Val" multiply (results clamp to 1).
struct HsvShift {
  double hue = 0, sat = 1, val = 1;
};
Rgba recolour(Rgba c, HsvShift shift);

struct FaceLook {
  int atlas = 3;
  std::map<std::string, int> parts;  // a missing key leaves the part out
  HsvShift skin, hair, clothes, eye;
};

// A kLayerSize square portrait, straight alpha.
std::vector<Rgba> compose_face(const RenderedAtlas& atlas, const FaceLook& face);

// A varied set of faces that together show every part index of every atlas.
std::vector<FaceLook> preview_faces();

// The faces on tiles, `columns` to a row; atlases are indexed by atlas number - 1.
Surface preview_sheet(const std::vector<RenderedAtlas>& atlases, const std::vector<FaceLook>& faces,
                      int columns);

}  // namespace sc::tools
