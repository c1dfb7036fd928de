// Body (face shape, neck, shoulders), ears and the tattoo.
#include <cmath>
#include <vector>

#include "face_frame.h"

namespace sc::tools {

namespace {

struct BodyShape {
  double cheek;      // fullness below the eye line
  double jaw_half;   // change of the jaw corner's half width
  double jaw_y;      // change of the jaw corner's height
  double chin_half;  // half width of the chin's flat
  double chin_y;     // change of the chin's height
  double neck;       // change of the neck's half width
  int nose;          // 0 small, 1 long and straight, 2 broad, 3 button
  double cheekbone;  // shadow under the cheekbones
  double blush;
  bool cleft;        // chin cleft and smile lines
  double shoulders;  // change of the bare shoulders' width
};

// Face shapes and builds. Type 3 index 8 and type 4 index 3 are the fine-featured ones.
const BodyShape kMaleBodies[] = {
    {0.0, 0, 0, 7, 0, 0, 0, 0.0, 0.20, false, 0},         // oval
    {1.5, 6, 4, 13, 1, 2.0, 2, 0.0, 0.15, false, 4},      // square, sturdy
    {-1.5, -3, 4, 6, 6, -1.0, 1, 0.3, 0.15, false, -2},   // long, narrow
    {4.0, 4, -3, 11, -3, 1.0, 3, 0.0, 0.45, false, 2},    // round, full cheeks
    {-2.0, -2, 1, 6, 2, -1.5, 1, 0.5, 0.10, false, -3},   // lean, high cheekbones
    {4.0, 7, 2, 14, 2, 3.0, 2, 0.0, 0.25, true, 6},       // heavy, broad
    {0.5, -3, -2, 5, -3, -1.0, 3, 0.0, 0.35, false, -2},  // youthful, soft
    {-1.0, -5, 0, 2, 3, -1.0, 1, 0.2, 0.20, false, -1},   // pointed chin
    {-0.5, 0, 1, 6, 1, -0.5, 1, 0.3, 0.18, false, 0},     // fine, defined jaw
    {2.0, 6, 2, 12, 2, 2.0, 2, 0.4, 0.10, true, 4},       // rugged
};
const BodyShape kFemaleBodies[] = {
    {0.0, 0, 0, 6, 0, 0, 0, 0.05, 0.40, false, 0},         // oval
    {2.5, 3, -2, 8, -2, 0.5, 3, 0.00, 0.50, false, 2},     // round
    {-1.0, -1, 3, 5, 3, -0.5, 1, 0.15, 0.30, false, -2},   // long, slender
    {-0.5, -2, -1, 3, 1, -0.5, 0, 0.10, 0.45, false, -1},  // heart-shaped, fine
};
const BodyShape kChildBody = {1.5, 0, 0, 11, 0, 0, 3, 0.0, 0.55, false, 0};

const BodyShape& body_shape(const Frame& f, int index) {
  if (f.child) return kChildBody;
  if (f.female) return kFemaleBodies[index % 4];
  return kMaleBodies[index % 10];
}

std::vector<Pt> face_right_half(const Frame& f, const BodyShape& b) {
  const double top = f.top();
  return {f.at(0, top),
          f.at(f.head_rx * 0.74, f.head_cy - f.head_ry * 0.68),
          f.at(f.head_rx, f.head_cy - 2),
          f.at(f.face_half, f.eye_y + 2),
          f.at(f.face_half - 1.5 + b.cheek, f.eye_y + 12),
          f.at(f.jaw_half + b.jaw_half, f.jaw_y + b.jaw_y),
          f.at(b.chin_half, f.chin_y + b.chin_y - 3),
          f.at(0, f.chin_y + b.chin_y)};
}

void paint_torso(cairo_t* cr, const Frame& f, const BodyShape& b) {
  const double nh = f.neck_half + b.neck, sh = f.shoulder_half - 10 + b.shoulders;
  const std::vector<Pt> right = {f.at(0, f.chin_y - 20),
                                 f.at(nh - 1, f.chin_y - 16),
                                 f.at(nh, f.neck_base_y - 8),
                                 f.at(nh + 8, f.neck_base_y + 3),
                                 f.at(sh * 0.62, f.neck_base_y + 12),
                                 f.at(sh - 4, f.shoulder_y + 2),
                                 f.at(sh + 2, kLayerSize + 8),
                                 f.at(0, kLayerSize + 8)};
  symmetric_closed(cr, right, f.cx);
  cairo_path_t* torso = cairo_copy_path(cr);
  set_colour(cr, palette::skin);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  // The head's shadow on the neck, and a little form on the chest.
  soft_spot(cr, f.at(0, f.chin_y + 2), nh * 1.5, 14, palette::skin_deep, 0.75);
  soft_spot(cr, f.at(-nh - 6, f.neck_base_y + 16), 12, 6, palette::skin_shade, 0.5);
  soft_spot(cr, f.at(nh + 6, f.neck_base_y + 16), 12, 6, palette::skin_shade, 0.5);
  cairo_restore(cr);
  cairo_append_path(cr, torso);
  cairo_path_destroy(torso);
  stroke_ink(cr, palette::skin_line, 1.1, 0.8);
  // Collarbones.
  set_colour(cr, palette::skin_line, 0.45);
  for (int s : {-1, 1}) {
    brush(cr,
          bezier(f.at(s * 4, f.neck_base_y + 9), f.at(s * 12, f.neck_base_y + 6),
                 f.at(s * 22, f.neck_base_y + 7), f.at(s * 32, f.neck_base_y + 6), 12),
          0.2, 1.1, 0.2);
  }
  // Neck tendons.
  set_colour(cr, palette::skin_line, 0.35);
  for (int s : {-1, 1}) {
    brush(cr,
          bezier(f.at(s * (nh - 3), f.chin_y - 4), f.at(s * (nh - 4), f.chin_y + 6),
                 f.at(s * (nh - 6), f.neck_base_y - 2), f.at(s * 4, f.neck_base_y + 8), 12),
          0.2, 1.0, 0.2);
  }
}

void paint_nose(cairo_t* cr, const Frame& f, int style) {
  const double y = f.nose_y, k = f.child ? 0.7 : 1.0;
  // Soft shadow on the side of the bridge, then the underside of the tip.
  soft_spot(cr, f.at(-3 * k, y - 8), 3 * k, 9 * k, palette::skin_shade, 0.55);
  set_colour(cr, palette::skin_line, 0.85);
  switch (style) {
    case 1:  // long, straight
      brush(cr, bezier(f.at(-2, f.eye_y + 3), f.at(-3, y - 10), f.at(-4, y - 5), f.at(-4, y - 1)),
            0.2, 1.0, 0.6);
      brush(cr, bezier(f.at(-4.5, y), f.at(-2, y + 2.2), f.at(2, y + 2.2), f.at(4, y + 0.5)), 0.5,
            1.5, 0.4);
      break;
    case 2:  // broad
      brush(cr, bezier(f.at(-7, y - 1.5), f.at(-6, y + 2.5), f.at(-2, y + 2.5), f.at(0, y + 1.5)),
            0.5, 1.5, 0.8);
      brush(cr, bezier(f.at(7, y - 1.5), f.at(6, y + 2.5), f.at(2, y + 2.5), f.at(0, y + 1.5)), 0.5,
            1.5, 0.8);
      break;
    case 3:  // button
      brush(cr,
            bezier(f.at(-3 * k, y), f.at(-1, y + 1.8 * k), f.at(1, y + 1.8 * k), f.at(3 * k, y)),
            0.4, 1.3, 0.4);
      break;
    default:  // small
      brush(cr, bezier(f.at(-2, f.eye_y + 8), f.at(-3, y - 7), f.at(-4, y - 3), f.at(-3.5, y)), 0.1,
            0.7, 0.4);
      brush(cr, bezier(f.at(-4, y + 0.5), f.at(-1.5, y + 2.4), f.at(1.5, y + 2.4), f.at(3.5, y)),
            0.4, 1.4, 0.3);
      break;
  }
  // Nostrils.
  set_colour(cr, palette::skin_deep, 0.7);
  for (int s : {-1, 1}) {
    cairo_arc(cr, f.cx + s * 2.6 * k * (style == 2 ? 1.4 : 1.0), y + 1, 0.9 * k, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  // Light on the tip.
  soft_spot(cr, f.at(0.5, y - 3), 2.2 * k, 2.2 * k, palette::skin, 0.9);
}

}  // namespace

void paint_body(cairo_t* cr, const Frame& f, int index) {
  const BodyShape& b = body_shape(f, index);
  paint_torso(cr, f, b);

  const std::vector<Pt> right = face_right_half(f, b);
  symmetric_closed(cr, right, f.cx);
  cairo_path_t* face = cairo_copy_path(cr);
  set_colour(cr, palette::skin);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  // Modelling: darker toward the sides and under the jaw, light on the forehead.
  cairo_pattern_t* shade = cairo_pattern_create_radial(f.cx, f.eye_y - 4, f.face_half * 0.62, f.cx,
                                                       f.eye_y, f.face_half * 1.3);
  add_stop(shade, 0, palette::skin_shade, 0);
  add_stop(shade, 1, palette::skin_shade, 0.6);
  cairo_set_source(cr, shade);
  cairo_paint(cr);
  cairo_pattern_destroy(shade);
  soft_spot(cr, f.at(0, f.eye_y - 18), f.face_half * 0.7, 12, palette::skin, 0.7);
  if (b.cheekbone > 0) {
    set_colour(cr, palette::skin_deep, b.cheekbone);
    for (int s : {-1, 1})
      brush(cr,
            bezier(f.at(s * (f.face_half - 2), f.eye_y + 9),
                   f.at(s * (f.face_half - 5), f.eye_y + 14),
                   f.at(s * (f.face_half - 7), f.eye_y + 19),
                   f.at(s * (f.face_half - 8), f.eye_y + 24), 12),
            0.3, 2.2, 0.3);
  }
  for (int s : {-1, 1})
    soft_spot(cr, f.at(s * (f.face_half * 0.58), f.eye_y + 12), 9, 5, palette::blush, b.blush);
  // Eye sockets.
  for (int s : {-1, 1})
    soft_spot(cr, f.at(s * f.eye_dx, f.eye_y - 2), 11, 6, palette::skin_shade, 0.45);
  cairo_restore(cr);

  // Ink outline along cheeks and jaw; the crown is always under hair.
  std::vector<Pt> jaw(right.begin() + 3, right.end());
  for (size_t i = right.size() - 1; i-- > 3;) jaw.push_back(mirror(right[i], f.cx));
  set_colour(cr, palette::skin_line, 0.9);
  brush(cr, spline(jaw, 12), 0.6, 1.7, 0.6);
  cairo_append_path(cr, face);
  cairo_path_destroy(face);
  cairo_set_line_width(cr, 0.8);
  set_colour(cr, palette::skin_line, 0.5);
  cairo_stroke(cr);

  paint_nose(cr, f, b.nose);
  if (b.cleft) {
    set_colour(cr, palette::skin_line, 0.45);
    brush(cr,
          bezier(f.at(0, f.chin_y + b.chin_y - 7), f.at(0.5, f.chin_y + b.chin_y - 5),
                 f.at(0.3, f.chin_y + b.chin_y - 4), f.at(0, f.chin_y + b.chin_y - 2.5)),
          0.3, 1.1, 0.3);
    for (int s : {-1, 1}) {
      brush(cr,
            bezier(f.at(s * 8, f.nose_y + 1), f.at(s * 11, f.nose_y + 5),
                   f.at(s * 12, f.mouth_y - 3), f.at(s * 11.5, f.mouth_y + 1)),
            0.2, 0.9, 0.2);
    }
  }
}

namespace {

// One ordinary (0) or spirit (1) ear on the side s, drawn over the face's edge.
void paint_human_ear(cairo_t* cr, const Frame& f, int s, bool pointed) {
  const double x = f.face_half - 3, y = f.eye_y, k = f.child ? 0.85 : 1.0;
  auto P = [&](double dx, double dy) { return Pt{f.cx + s * (x + dx * k), y + dy * k}; };
  std::vector<Pt> outline;
  if (pointed) {
    outline = {P(0, -2), P(9, -9), P(24, -24), P(13, 2), P(8, 12), P(4, 18), P(0, 18), P(-1, 8)};
  } else {
    outline = {P(0, -3), P(5, -5), P(8.5, 0), P(8, 9), P(5, 16), P(1.5, 19), P(-1, 17), P(-1, 6)};
  }
  smooth_closed(cr, outline, 0.9);
  cairo_path_t* ear = cairo_copy_path(cr);
  set_colour(cr, palette::skin);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  soft_spot(cr, P(1, 7), 5, 12, palette::skin_shade, 0.9);
  soft_spot(cr, P(5, 4), 3, 6, palette::blush, 0.35);
  cairo_restore(cr);
  // Rim line on the outer side only, so the ear grows out of the face.
  set_colour(cr, palette::skin_line, 0.95);
  if (pointed) {
    brush(cr, spline({P(1, -2), P(9, -9), P(24, -24), P(13, 2), P(8, 12), P(3, 18)}, 10), 0.3, 1.3,
          0.4);
  } else {
    brush(cr, spline({P(1, -3), P(5, -5), P(8.5, 0), P(8, 9), P(5, 16), P(1.5, 19)}, 10), 0.3, 1.3,
          0.4);
  }
  // The inner fold.
  set_colour(cr, palette::skin_deep, 0.9);
  brush(cr, spline({P(2.5, -1), P(5, 2), P(4.5, 8), P(2.5, 11)}, 8), 0.3, 1.1, 0.2);
  cairo_path_destroy(ear);
}

struct FoxColours {
  Hsv fur, shade, tip, inner, tuft;
};

// Pet ears, in their own colours: a silver fox (2) and a red fox (3), on top of the head.
void paint_fox_ear(cairo_t* cr, const Frame& f, int s, const FoxColours& c, double lean) {
  const double k = f.child ? 0.85 : 1.0;
  const Pt base{f.cx + s * f.head_rx * 0.52, f.top() + 10 * k};
  auto P = [&](double dx, double dy) {
    // Rotate the ear outward by `lean` radians around its base.
    const double a = s * lean, x = s * dx * k, y = dy * k;
    return Pt{base.x + x * std::cos(a) - y * std::sin(a),
              base.y + x * std::sin(a) + y * std::cos(a)};
  };
  const std::vector<Pt> outer = {P(-13, 4), P(-10, -14), P(-3, -30), P(1, -36),
                                 P(6, -28), P(12, -12),  P(14, 4),   P(0, 8)};
  smooth_closed(cr, outer, 0.8);
  cairo_path_t* ear = cairo_copy_path(cr);
  set_colour(cr, c.fur);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  soft_spot(cr, P(8, -6), 8, 16, c.shade, 0.8);
  // Dark tip.
  cairo_pattern_t* tip =
      cairo_pattern_create_linear(P(0, -36).x, P(0, -36).y, P(0, -20).x, P(0, -20).y);
  add_stop(tip, 0, c.tip, 1);
  add_stop(tip, 1, c.tip, 0);
  cairo_set_source(cr, tip);
  cairo_paint(cr);
  cairo_pattern_destroy(tip);
  cairo_restore(cr);
  // Inner ear and its tufts.
  smooth_closed(cr, {P(-8, 3), P(-5, -12), P(0, -25), P(4, -14), P(7, 3), P(0, 6)}, 0.8);
  set_colour(cr, c.inner);
  cairo_fill(cr);
  set_colour(cr, c.tuft, 0.95);
  for (int i = 0; i < 5; ++i) {
    const double dx = -6 + i * 3.0;
    brush(cr, bezier(P(dx, 5), P(dx * 0.8, -2), P(dx * 0.5, -8), P(dx * 0.3 + 1, -13 + i)), 1.6,
          1.2, 0.1);
  }
  cairo_append_path(cr, ear);
  cairo_path_destroy(ear);
  stroke_ink(cr, darker(c.shade, 0.55), 1.0, 0.9);
}

}  // namespace

void paint_ear(cairo_t* cr, const Frame& f, int index) {
  static const FoxColours silver = {
      {210, 0.06, 0.97}, {215, 0.16, 0.80}, {220, 0.38, 0.40}, {350, 0.16, 0.97}, {0, 0.0, 1.0}};
  static const FoxColours red = {
      {22, 0.80, 0.93}, {16, 0.82, 0.70}, {12, 0.55, 0.18}, {30, 0.22, 0.99}, {40, 0.08, 1.0}};
  for (int s : {-1, 1}) {
    switch (index) {
      case 0:
        paint_human_ear(cr, f, s, false);
        break;
      case 1:
        paint_human_ear(cr, f, s, true);
        break;
      case 2:
        paint_fox_ear(cr, f, s, silver, 0.30);
        break;
      default:
        paint_fox_ear(cr, f, s, red, 0.42);
        break;
    }
  }
}

void paint_tattoo(cairo_t* cr, const Frame& f) {
  // The mark of the evil path: flame-like streaks from the outer eye corners down the cheeks.
  set_colour(cr, palette::tattoo, 0.9);
  for (int s : {-1, 1}) {
    auto P = [&](double dx, double dy) { return Pt{f.cx + s * (f.eye_dx + dx), f.eye_y + dy}; };
    brush(cr, bezier(P(7, 5), P(9, 10), P(6, 15), P(8, 22)), 0.3, 2.0, 0.1);
    brush(cr, bezier(P(3, 6), P(4, 10), P(2, 13), P(3, 17)), 0.3, 1.5, 0.1);
    cairo_arc(cr, f.cx + s * (f.eye_dx + 10.5), f.eye_y + 12, 1.1, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  // A small flame between the brows.
  brush(cr,
        bezier(f.at(0, f.brow_y + 3), f.at(-2.5, f.brow_y - 1), f.at(1.5, f.brow_y - 4),
               f.at(0, f.brow_y - 8)),
        1.8, 1.6, 0.1);
}

}  // namespace sc::tools
