/*
 * Draws a single portrait part into a square layer by picking a set of proportions from the atlas
 * content and handing them to the painter chosen by the part key. The proportions depend on the
 * child and female flags alone, not on the key or index, so separately painted layers line up when
 * stacked. The zoom and clip wrap the painter call and are the same for every part.
 */
#include "face_painter.h"

#include <stdexcept>
#include <string>

#include "face_frame.h"

namespace sc::tools {

namespace {
// A point moves to anchor + 1.12 * (point - anchor), so x = 96 and y = 60 stay put. A chin at y
// 128 lands at 60 + 68 * 1.12 = 136.2.
constexpr double kZoom = 1.12, kZoomAnchorX = kLayerSize / 2.0, kZoomAnchorY = 60;
}  // namespace

Frame frame_for(const AtlasContent& content) {
  Frame f;
  f.child = content.child;
  f.female = content.female;
  // The child test comes first, so a girl gets the child numbers and differs from a boy only in
  // f.female.
  if (content.child) {
    f.head_cy = 86, f.head_rx = 35, f.head_ry = 37;
    f.face_half = 33;
    f.eye_y = 99, f.eye_dx = 15.5, f.eye_scale = 1.15;
    f.brow_y = 87.5;
    f.nose_y = 109;
    f.mouth_y = 117, f.mouth_scale = 0.8;
    f.jaw_y = 120, f.jaw_half = 24;
    f.chin_y = 130;
    f.neck_half = 11.5, f.neck_base_y = 140;
    f.shoulder_half = 56, f.shoulder_y = 164;
    f.hairline_y = 66;
  } else if (content.female) {
    f.head_cy = 76, f.head_rx = 31, f.head_ry = 37;
    f.face_half = 29.5;
    f.eye_y = 88, f.eye_dx = 15, f.eye_scale = 1.12;
    f.brow_y = 77;
    f.nose_y = 103.5;
    f.mouth_y = 113.5, f.mouth_scale = 0.9;
    f.jaw_y = 112, f.jaw_half = 21;
    f.chin_y = 126;
    f.neck_half = 12.5, f.neck_base_y = 142;
    f.shoulder_half = 68, f.shoulder_y = 166;
    f.hairline_y = 56;
  } else {
    f.head_cy = 74, f.head_rx = 33, f.head_ry = 39;
    f.face_half = 31.5;
    f.eye_y = 86, f.eye_dx = 16, f.eye_scale = 1.08;
    f.brow_y = 75;
    f.nose_y = 103;
    f.mouth_y = 114, f.mouth_scale = 1.0;
    f.jaw_y = 113, f.jaw_half = 25;
    f.chin_y = 128;
    f.neck_half = 15, f.neck_base_y = 142;
    f.shoulder_half = 78, f.shoulder_y = 166;
    f.hairline_y = 54;
  }
  return f;
}

void paint_part(cairo_t* cr, const AtlasContent& content, std::string_view key, int index) {
  const Frame f = frame_for(content);
  // The clip is set before the zoom, so it stays the exact layer square; set afterwards it would
  // grow by 1.12 and let paint spill past the edges.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kLayerSize, kLayerSize);
  cairo_clip(cr);
  // The frame is laid out at a comfortable size and then brought closer, filling the tile.
  cairo_translate(cr, kZoomAnchorX, kZoomAnchorY);
  cairo_scale(cr, kZoom, kZoom);
  cairo_translate(cr, -kZoomAnchorX, -kZoomAnchorY);
  if (key == "body")
    paint_body(cr, f, index);
  else if (key == "ear")
    paint_ear(cr, f, index);
  else if (key == "brow")
    paint_brow(cr, f, index);
  else if (key == "eye")
    paint_eye(cr, f, index);
  else if (key == "eyeb")
    paint_eye_colour(cr, f, index);
  else if (key == "mou")
    paint_mouth(cr, f, index);
  else if (key == "tattoo")
    paint_tattoo(cr, f);
  else if (key == "bhair")
    paint_back_hair(cr, f, index);
  else if (key == "fhair")
    paint_front_hair(cr, f, index);
  else if (key == "cloth")
    paint_cloth(cr, f, index);
  else
    throw std::invalid_argument("unknown face part " + std::string(key));
  cairo_restore(cr);
}

}  // namespace sc::tools
