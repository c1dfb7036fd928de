#pragma once
// The shared portrait frame and palette the part painters draw to. Parts never see each
// other, so everything they must agree on (eye line, face width at the ears, neck and
// shoulders) lives here.
#include <cairo.h>

#include "face_parts.h"
#include "ink.h"

namespace sc::tools {

struct Frame {
  bool child = false, female = false;
  double cx = kLayerSize / 2.0;
  double head_cy = 0, head_rx = 0, head_ry = 0;  // cranium ellipse
  double face_half = 0;  // half width of the face at the eye line, where the ears sit
  double eye_y = 0, eye_dx = 0, eye_scale = 1;
  double brow_y = 0;
  double nose_y = 0;
  double mouth_y = 0, mouth_scale = 1;
  double jaw_y = 0, jaw_half = 0;  // default jaw corner
  double chin_y = 0;
  double neck_half = 0, neck_base_y = 0;
  double shoulder_half = 0, shoulder_y = 0;  // where the shoulder line turns down
  double hairline_y = 0;

  double top() const { return head_cy - head_ry; }
  Pt at(double dx, double y) const { return {cx + dx, y}; }
};

Frame frame_for(const AtlasContent& content);

// Base colours. Tinted parts use hue 0 (hair, clothes, eye colour) or the one warm skin hue,
// and shade by value only, so the hue/saturation/value material carries them anywhere.
namespace palette {
// Skin saturation is scaled by 0.34..1.29 and value by 0.63..1.09: the base is saturated
// enough that the palest face still has colour, and a little below full value so that the
// brightest, most saturated one stays a warm tan instead of turning orange. Shading steps
// mostly by value, since a saturation step grows with the scale.
inline constexpr Hsv skin{23, 0.44, 0.89};
inline constexpr Hsv skin_shade{20, 0.50, 0.80};
inline constexpr Hsv skin_deep{16, 0.55, 0.67};
inline constexpr Hsv skin_line{12, 0.56, 0.48};
inline constexpr Hsv blush{8, 0.42, 0.93};
inline constexpr Hsv lip{3, 0.54, 0.84};
inline constexpr Hsv lip_dark{3, 0.55, 0.64};
inline constexpr Hsv mouth_line{6, 0.58, 0.36};
inline constexpr Hsv mouth_inside{2, 0.62, 0.34};
inline constexpr Hsv teeth{30, 0.04, 0.98};

inline constexpr Hsv hair{0, 0.55, 0.55};
inline constexpr Hsv hair_shade{0, 0.62, 0.36};
inline constexpr Hsv hair_deep{0, 0.68, 0.22};
inline constexpr Hsv hair_light{0, 0.42, 0.76};
inline constexpr Hsv hair_gloss{0, 0.24, 0.92};
inline constexpr Hsv jade{0, 0.03, 0.96};  // hair ornaments: white jade, silver
inline constexpr Hsv jade_shade{0, 0.05, 0.70};
inline constexpr Hsv lacquer{0, 0.25, 0.10};  // hair crowns: black lacquer

inline constexpr Hsv cloth{0, 0.55, 0.62};
inline constexpr Hsv cloth_shade{0, 0.60, 0.44};
inline constexpr Hsv cloth_deep{0, 0.66, 0.28};
inline constexpr Hsv cloth_light{0, 0.42, 0.80};
inline constexpr Hsv cloth_inner{0, 0.07, 0.96};
inline constexpr Hsv cloth_inner_shade{0, 0.10, 0.78};

inline constexpr Hsv iris{0, 0.60, 0.62};
inline constexpr Hsv iris_dark{0, 0.70, 0.32};
inline constexpr Hsv iris_light{0, 0.45, 0.85};
inline constexpr Hsv pupil{0, 0.50, 0.08};

// Parts in their final colours.
inline constexpr Hsv sclera{35, 0.05, 0.99};
inline constexpr Hsv sclera_shade{20, 0.10, 0.84};
inline constexpr Hsv eye_ink{10, 0.45, 0.14};
inline constexpr Hsv brow_ink{15, 0.35, 0.17};
inline constexpr Hsv tattoo{338, 0.80, 0.50};
}  // namespace palette

// Part painters, one per part kind; each paints one index into the frame.
void paint_body(cairo_t* cr, const Frame& f, int index);
void paint_ear(cairo_t* cr, const Frame& f, int index);
void paint_brow(cairo_t* cr, const Frame& f, int index);
void paint_eye(cairo_t* cr, const Frame& f, int index);
void paint_eye_colour(cairo_t* cr, const Frame& f, int index);
void paint_mouth(cairo_t* cr, const Frame& f, int index);
void paint_tattoo(cairo_t* cr, const Frame& f);
void paint_back_hair(cairo_t* cr, const Frame& f, int index);
void paint_front_hair(cairo_t* cr, const Frame& f, int index);
void paint_cloth(cairo_t* cr, const Frame& f, int index);

}  // namespace sc::tools
