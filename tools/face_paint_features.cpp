// Brows, eyes (the eye layer and its colour layer) and mouths.
#include <cmath>
#include <vector>

#include "face_frame.h"

namespace sc::tools {

namespace {

// ---------------------------------------------------------------- brows

struct BrowShape {
  double inner, outer;      // distances from the face's centre line
  double inner_y, outer_y;  // heights relative to the brow line (+ is down)
  double arch;              // lift of the middle
  double w_in, w_mid, w_out;
  int hairs;  // 0 a single brush stroke, else that many short hair strokes on top
};

// Type 3 index 0 is the clean sword brow; 2, 5 and 6 are the heavy or troubled ones.
const BrowShape kMaleBrows[] = {
    {5, 23, 1.5, -3.5, 1.0, 3.4, 3.0, 0.6, 0},  // sword brow
    {5, 21, 0.5, 0.0, 0.8, 3.6, 3.6, 1.8, 0},   // straight, thick
    {3, 23, 1.0, -0.5, 2.0, 4.2, 4.8, 2.0, 9},  // bushy
    {6, 22, 1.0, 1.0, 3.0, 2.4, 2.8, 0.8, 0},   // gentle arch
    {8, 19, 0.5, -0.5, 1.0, 4.5, 4.2, 2.8, 0},  // short, heavy
    {6, 21, -2.5, 2.5, 1.5, 3.2, 2.6, 1.0, 0},  // worried
    {2, 22, 1.5, 0.0, 0.8, 4.4, 4.4, 2.0, 6},   // nearly joined
    {6, 23, 0.5, 0.5, 4.0, 1.8, 2.2, 0.5, 0},   // high, thin
    {5, 22, 3.0, -3.0, 0.0, 3.8, 3.2, 0.8, 0},  // scowl
};
const BrowShape kFemaleBrows[] = {
    {6, 22, 1.0, 0.5, 3.0, 2.0, 2.2, 0.3, 0},   // willow leaf
    {6, 21, 0.5, 0.5, 1.2, 2.4, 2.4, 0.6, 0},   // straight, soft
    {6, 21, 1.5, 1.5, 4.2, 1.8, 2.0, 0.4, 0},   // high arch
    {9, 17, 0.0, 0.0, 2.0, 4.0, 4.2, 3.0, 0},   // short moth brow
    {6, 22, 1.5, -2.0, 1.5, 2.2, 2.2, 0.3, 0},  // rising
    {6, 20, -1.5, 2.0, 1.5, 2.2, 2.0, 0.4, 0},  // worried
    {5, 23, 0.5, 1.0, 1.8, 1.6, 1.6, 0.3, 0},   // long, slim
    {6, 21, 2.0, -2.5, 0.5, 2.8, 2.4, 0.3, 0},  // sharp
};
const BrowShape kBoyBrow = {6, 19, 0.5, 0.5, 2.2, 2.6, 2.8, 1.2, 0};
const BrowShape kGirlBrow = {6, 18, 0.5, 0.5, 2.4, 2.0, 2.2, 0.8, 0};

const BrowShape& brow_shape(const Frame& f, int index) {
  if (f.child) return f.female ? kGirlBrow : kBoyBrow;
  if (f.female) return kFemaleBrows[index % 8];
  return kMaleBrows[index % 9];
}

}  // namespace

void paint_brow(cairo_t* cr, const Frame& f, int index) {
  const BrowShape& b = brow_shape(f, index);
  for (int s : {-1, 1}) {
    const Pt a = f.at(s * b.inner, f.brow_y + b.inner_y);
    const Pt d = f.at(s * b.outer, f.brow_y + b.outer_y);
    const Pt c1 = lerp(a, d, 0.33) + Pt{0, -b.arch * 1.3};
    const Pt c2 = lerp(a, d, 0.70) + Pt{0, -b.arch * 1.2};
    const std::vector<Pt> spine = bezier(a, c1, c2, d, 20);
    set_colour(cr, palette::brow_ink, 0.35);
    brush(cr, spine, b.w_in + 1.2, b.w_mid + 1.2, b.w_out + 0.6);  // soft wash around the ink
    set_colour(cr, palette::brow_ink, 0.95);
    brush(cr, spine, b.w_in, b.w_mid, b.w_out);
    if (b.hairs > 0) {
      for (int i = 0; i < b.hairs; ++i) {
        const double t = (i + 0.5) / b.hairs;
        const Pt p = spine[static_cast<size_t>(t * (spine.size() - 1))];
        const double up = -(b.w_mid * 0.9 + (i % 2));
        brush(cr, bezier(p + Pt{-s * 1.5, 1.5}, p, p + Pt{s * 1.5, up * 0.6}, p + Pt{s * 3.5, up}),
              1.0, 0.8, 0.1);
      }
    }
  }
}

namespace {

// ---------------------------------------------------------------- eyes

struct EyeShape {
  double w, h;         // half width; height of the opening
  double tilt;         // outer corner above the inner one
  double upper;        // upper lid arch, as a share of h
  double peak;         // where the upper lid peaks: -1 inner .. 1 outer
  double iris;         // iris radius, as a share of h
  double lid;          // upper lid line weight
  int lashes;          // lash flicks at the outer corner
  bool crease;         // lid crease above
  double lower_line;   // strength of the lower lid line
  double flick;        // tail of the upper lid past the outer corner
  double lower = 1.0;  // lower lid depth, as a share of h (small: a smiling eye)
};

// Type 3 index 2 is the fine phoenix eye; 1, 5, 10, 12 and 13 are the plain or odd ones.
const EyeShape kMaleEyes[] = {
    {8.0, 4.4, 0.8, 1.00, 0.1, 1.00, 2.0, 0, true, 0.5, 0.5},        // almond
    {5.5, 4.0, 0.0, 1.00, 0.0, 0.62, 1.6, 0, false, 0.6, 0.0},       // small, beady
    {9.0, 4.0, 2.4, 1.00, 0.3, 1.05, 2.5, 0, true, 0.4, 2.5},        // phoenix
    {8.5, 3.0, 0.6, 0.90, 0.0, 1.30, 2.1, 0, false, 0.4, 0.5},       // narrow, calm
    {8.0, 5.0, 0.0, 1.00, -0.1, 0.95, 2.0, 0, true, 0.6, 0.0},       // large, gentle
    {8.0, 3.8, -2.2, 0.85, -0.4, 1.05, 2.6, 0, true, 0.7, 0.0},      // droopy
    {8.5, 3.8, 3.0, 1.10, 0.5, 1.00, 2.6, 0, false, 0.3, 1.5},       // fierce
    {8.5, 2.6, 0.4, 0.55, 0.0, 1.50, 2.4, 0, true, 0.5, 0.5},        // half-closed, serene
    {8.0, 5.4, 0.5, 1.00, 0.0, 0.80, 1.8, 0, true, 0.6, 0.0},        // wide, alert
    {10.0, 3.4, 1.5, 1.00, 0.4, 1.15, 2.2, 0, false, 0.4, 2.0},      // long, narrow
    {6.5, 2.3, 0.0, 0.90, 0.0, 1.30, 1.9, 0, false, 0.7, 0.0},       // squint
    {8.0, 3.8, 0.8, 1.10, 0.0, 1.05, 2.0, 0, true, 0.2, 0.5, 0.25},  // smiling
    {8.5, 3.8, 0.0, 0.45, 0.2, 1.05, 2.9, 0, false, 0.9, 0.0},       // heavy-lidded, grim
    {7.0, 5.8, 0.0, 1.00, 0.0, 0.95, 1.6, 0, false, 1.0, 0.0},       // bulging
};
// Type 4 index 8 is the finest; 1, 10, 11 and 12 are the plain ones.
const EyeShape kFemaleEyes[] = {
    {8.0, 4.6, 1.0, 1.00, 0.2, 1.00, 2.2, 2, true, 0.5, 1.0},        // almond
    {6.0, 4.2, 0.0, 1.00, 0.0, 0.75, 1.7, 0, false, 0.5, 0.0},       // small
    {8.5, 5.6, 0.4, 1.00, 0.0, 0.98, 2.3, 3, true, 0.6, 0.5},        // doe
    {9.0, 4.0, 2.6, 1.00, 0.4, 1.05, 2.5, 2, true, 0.4, 3.0},        // phoenix
    {8.5, 5.2, -1.6, 0.95, -0.3, 1.00, 2.3, 2, true, 0.6, 0.0},      // soft, drooping
    {9.0, 3.6, 1.8, 1.00, 0.4, 1.15, 2.2, 2, false, 0.4, 2.0},       // narrow, elegant
    {7.5, 5.4, 0.4, 1.05, 0.0, 0.92, 2.0, 2, true, 0.6, 0.0},        // round, bright
    {8.5, 3.4, 0.8, 0.60, 0.2, 1.40, 2.8, 3, true, 0.5, 1.5},        // heavy-lidded
    {9.0, 5.2, 1.2, 1.00, 0.2, 1.00, 2.6, 4, true, 0.5, 1.8},        // large almond, long lashes
    {8.0, 4.2, 0.6, 1.10, 0.0, 1.05, 2.2, 2, true, 0.2, 0.5, 0.25},  // smiling crescent
    {7.0, 3.0, 0.3, 0.90, 0.0, 1.20, 1.9, 1, false, 0.5, 0.0},       // narrow, small
    {8.5, 3.6, 1.2, 0.80, 0.5, 0.95, 2.2, 1, false, 0.3, 1.0},       // cold
    {8.0, 4.0, -2.0, 0.80, -0.4, 1.05, 2.3, 1, true, 0.8, 0.0},      // tired
    {8.0, 6.0, 0.3, 1.00, 0.0, 0.98, 2.2, 3, true, 0.6, 0.3},        // wide, big-eyed
};
const EyeShape kBoyEye = {7.5, 6.0, 0.3, 1.00, 0.0, 0.90, 2.0, 0, false, 0.5, 0.0};
const EyeShape kGirlEye = {7.5, 6.2, 0.5, 1.00, 0.0, 0.90, 2.1, 2, false, 0.5, 0.5};

const EyeShape& eye_shape(const Frame& f, int index) {
  if (f.child) return f.female ? kGirlEye : kBoyEye;
  return f.female ? kFemaleEyes[index % 14] : kMaleEyes[index % 14];
}

// One eye's outline on side s (+1 the image's right).
struct EyeGeometry {
  Pt inner, outer, centre;
  Pt up1, up2;  // upper lid controls, inner to outer
  Pt lo1, lo2;  // lower lid controls, outer to inner
  double h = 0, w = 0;
};

EyeGeometry eye_geometry(const Frame& f, const EyeShape& e, int s) {
  const double k = f.eye_scale, ex = f.cx + s * f.eye_dx, ey = f.eye_y;
  const double w = e.w * k, h = e.h * k;
  EyeGeometry g;
  g.w = w, g.h = h;
  g.inner = {ex - s * w, ey + 0.6};
  g.outer = {ex + s * w, ey - e.tilt * k};
  g.centre = {ex, ey - h * 0.1};
  // A cubic reaches three quarters of its control height.
  const double up = h * e.upper / 0.75 * 0.95, lo = h * e.lower / 0.75 * 0.55;
  const double pk = e.peak * w * 0.3;
  g.up1 = {ex - s * (w * 0.55 - pk), ey - up};
  g.up2 = {ex + s * (w * 0.45 + pk), ey - up - e.tilt * k * 0.6};
  g.lo1 = {ex + s * w * 0.45, ey + lo - e.tilt * k * 0.3};
  g.lo2 = {ex - s * w * 0.5, ey + lo};
  return g;
}

void eye_opening_path(cairo_t* cr, const EyeGeometry& g) {
  cairo_move_to(cr, g.inner.x, g.inner.y);
  cairo_curve_to(cr, g.up1.x, g.up1.y, g.up2.x, g.up2.y, g.outer.x, g.outer.y);
  cairo_curve_to(cr, g.lo1.x, g.lo1.y, g.lo2.x, g.lo2.y, g.inner.x, g.inner.y);
  cairo_close_path(cr);
}

std::vector<Pt> upper_lid(const EyeGeometry& g) {
  return bezier(g.inner, g.up1, g.up2, g.outer, 24);
}

}  // namespace

void paint_eye(cairo_t* cr, const Frame& f, int index) {
  const EyeShape& e = eye_shape(f, index);
  for (int s : {-1, 1}) {
    const EyeGeometry g = eye_geometry(f, e, s);
    eye_opening_path(cr, g);
    set_colour(cr, palette::sclera);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // The lid's shadow on the eyeball.
    cairo_pattern_t* shadow =
        cairo_pattern_create_linear(0, g.centre.y - g.h * 0.9, 0, g.centre.y + g.h * 0.3);
    add_stop(shadow, 0, palette::sclera_shade, 1);
    add_stop(shadow, 1, palette::sclera_shade, 0);
    cairo_set_source(cr, shadow);
    cairo_paint(cr);
    cairo_pattern_destroy(shadow);
    soft_spot(cr, g.inner + Pt{s * 1.2, -0.2}, 1.6, 1.3, {355, 0.35, 0.90}, 0.8);
    cairo_restore(cr);

    // Upper lid, with its tail past the outer corner.
    std::vector<Pt> lid = upper_lid(g);
    if (e.flick > 0) {
      const Pt dir = g.outer - lid[lid.size() - 3];
      const double len = std::hypot(dir.x, dir.y);
      const Pt tail = g.outer + Pt{dir.x / len * e.flick * 1.3, dir.y / len * e.flick - 0.8};
      lid.push_back(lerp(g.outer, tail, 0.5));
      lid.push_back(tail);
    }
    set_colour(cr, palette::eye_ink, 0.96);
    brush(cr, lid, 0.7, e.lid * f.eye_scale, e.lid * 0.8 * f.eye_scale);
    // Lower lid: a thin line along its outer part.
    if (e.lower_line > 0) {
      set_colour(cr, palette::eye_ink, e.lower_line);
      brush(cr, bezier(g.outer, g.lo1, g.lo2, g.inner, 20), 0.8, 0.9, 0.1);
    }
    if (e.crease) {
      set_colour(cr, palette::eye_ink, 0.3);
      const Pt lift{0, -g.h * 0.3 - 1.6};
      brush(cr,
            bezier(lerp(g.inner, g.up1, 0.6) + lift, g.up1 + lift, g.up2 + lift,
                   lerp(g.up2, g.outer, 0.7) + lift + Pt{0, 0.5}),
            0.1, 0.8, 0.3);
    }
    set_colour(cr, palette::eye_ink, 0.95);
    for (int i = 0; i < e.lashes; ++i) {
      const double t = 0.98 - i * 0.12;
      const Pt p = bezier(g.inner, g.up1, g.up2, g.outer, 100)[static_cast<size_t>(t * 100)];
      const Pt tip = p + Pt{s * (2.6 + i * 0.2), -2.2 - i * 0.4};
      brush(cr, bezier(p, p + Pt{s * 0.8, -0.9}, tip + Pt{-s * 0.4, 0.6}, tip), 1.3, 0.9, 0.1);
    }
  }
}

void paint_eye_colour(cairo_t* cr, const Frame& f, int index) {
  const EyeShape& e = eye_shape(f, index);
  for (int s : {-1, 1}) {
    const EyeGeometry g = eye_geometry(f, e, s);
    const double r = g.h * e.iris * (f.child ? 1.0 : 0.95) + 1.2;
    const Pt c = g.centre + Pt{0, g.h * 0.12};
    cairo_save(cr);
    eye_opening_path(cr, g);
    cairo_clip(cr);
    cairo_pattern_t* iris = cairo_pattern_create_radial(c.x, c.y + r * 0.35, r * 0.1, c.x, c.y, r);
    add_stop(iris, 0, palette::iris_light);
    add_stop(iris, 0.55, palette::iris);
    add_stop(iris, 1, palette::iris_dark);
    cairo_set_source(cr, iris);
    cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(iris);
    // Shadow of the upper lid across the iris.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, c.y - r, 0, c.y);
    add_stop(shade, 0, palette::iris_dark, 0.9);
    add_stop(shade, 1, palette::iris_dark, 0);
    cairo_set_source(cr, shade);
    cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    set_colour(cr, palette::pupil);
    cairo_arc(cr, c.x, c.y, r * 0.45, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_line_width(cr, 0.8);
    set_colour(cr, palette::iris_dark);
    cairo_arc(cr, c.x, c.y, r - 0.4, 0, 2 * M_PI);
    cairo_stroke(cr);
    // Catchlights are holes, so the eye layer's white shows through in any eye colour.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, c.x + r * 0.35, c.y - r * 0.35, std::max(1.0, r * 0.24), 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, c.x - r * 0.35, c.y + r * 0.3, std::max(0.5, r * 0.1), 0, 2 * M_PI);
    cairo_fill(cr);
    // Leave the lid line of the eye layer uncovered.
    brush(cr, upper_lid(g), 0.9, e.lid * f.eye_scale + 0.4, e.lid * 0.8 * f.eye_scale + 0.4);
    cairo_restore(cr);
  }
}

namespace {

// ---------------------------------------------------------------- mouths

struct MouthShape {
  double w;             // half width
  double smile;         // corners lifted (negative: a frown)
  double asym;          // extra lift of the right corner
  double open;          // height of the opening
  double teeth;         // share of the opening the upper teeth fill
  double upper, lower;  // lip thickness
  double lip;           // strength of the lip colour
  double line;          // weight of the mouth line
};

// Type 3 index 4 is the fine one; 0, 1 and 8..12 are the plain or odd ones.
const MouthShape kMaleMouths[] = {
    {11.0, -1.3, 0.0, 0.0, 0.0, 1.0, 1.8, 0.15, 2.4},  // flat, grumpy
    {8.5, -2.8, 0.0, 0.0, 0.0, 1.5, 3.0, 0.35, 1.8},   // frown, heavy lip
    {9.5, 2.6, 0.0, 0.0, 0.0, 1.6, 2.4, 0.35, 1.5},    // broad smile
    {6.5, 0.3, 0.0, 0.0, 0.0, 1.6, 2.2, 0.35, 1.5},    // small, neutral
    {8.0, 1.0, 0.5, 0.0, 0.0, 2.0, 2.8, 0.45, 1.5},    // faint smile, fine lips
    {8.0, -0.4, 3.6, 0.0, 0.0, 1.6, 2.4, 0.30, 1.7},   // smirk
    {9.0, 2.6, 0.0, 4.0, 0.5, 1.6, 2.0, 0.40, 1.3},    // open laugh
    {9.5, 0.6, 0.0, 0.0, 0.0, 0.8, 1.2, 0.15, 1.0},    // calm, thin
    {11.0, 3.2, 0.0, 5.0, 0.6, 1.4, 1.8, 0.35, 1.5},   // toothy grin
    {4.5, 0.0, 0.0, 4.5, 0.0, 2.2, 2.6, 0.45, 1.3},    // surprised "o"
    {5.5, -0.6, 0.0, 0.0, 0.0, 2.8, 3.6, 0.55, 1.5},   // pout
    {10.0, -1.0, 0.0, 2.6, 1.0, 1.2, 1.6, 0.30, 1.6},  // grimace
    {8.0, -1.6, -0.8, 2.5, 0.0, 1.4, 2.6, 0.35, 1.4},  // slack, tired
};
// Type 4 index 10 is the finest; 0 and 1 are the plain ones.
const MouthShape kFemaleMouths[] = {
    {5.5, 0.0, 0.0, 0.0, 0.0, 1.8, 2.6, 0.60, 1.1},   // small, neutral
    {7.5, -3.0, 0.0, 0.0, 0.0, 1.4, 3.0, 0.55, 1.4},  // frown
    {6.5, 1.8, 0.0, 0.0, 0.0, 1.8, 2.6, 0.75, 1.1},   // small smile
    {4.8, 0.4, 0.0, 0.0, 0.0, 2.6, 3.4, 0.95, 1.0},   // cherry lips
    {8.0, 2.4, 0.0, 3.4, 0.55, 1.8, 2.4, 0.75, 1.0},  // open smile
    {7.0, -0.3, 3.4, 0.0, 0.0, 2.0, 2.8, 0.75, 1.2},  // smirk
    {5.0, -0.8, 0.0, 0.0, 0.0, 3.4, 4.6, 1.00, 0.9},  // pout
    {9.5, 3.0, 0.0, 0.0, 0.0, 2.2, 3.4, 0.85, 1.0},   // wide gentle smile, full lips
    {4.2, 0.0, 0.0, 3.8, 0.0, 2.2, 2.8, 0.85, 0.9},   // small "o"
    {9.0, 3.4, 0.0, 6.0, 0.35, 1.8, 2.2, 0.75, 1.0},  // laughing
    {7.0, 1.0, 0.0, 0.0, 0.0, 2.6, 3.6, 1.00, 1.0},   // full lips, faint smile
    {9.0, 0.3, 0.0, 0.0, 0.0, 0.8, 1.2, 0.35, 1.0},   // thin, calm
    {6.5, 2.0, -1.2, 2.4, 1.0, 1.8, 2.0, 0.75, 1.0},  // shy, teeth peeking
    {9.5, 3.2, 0.0, 2.4, 0.9, 1.6, 2.0, 0.75, 1.0},   // wide grin
    {6.5, -2.6, 0.0, 2.0, 0.0, 1.6, 2.6, 0.60, 1.2},  // sad, lips parted
};
const MouthShape kBoyMouth = {6.0, 1.6, 0.0, 0.0, 0.0, 1.6, 2.4, 0.6, 1.1};
const MouthShape kGirlMouth = {5.5, 1.6, 0.0, 0.0, 0.0, 2.0, 2.8, 0.8, 1.0};

const MouthShape& mouth_shape(const Frame& f, int index) {
  if (f.child) return f.female ? kGirlMouth : kBoyMouth;
  return f.female ? kFemaleMouths[index % 15] : kMaleMouths[index % 13];
}

}  // namespace

namespace {

// A small round open mouth, ringed by the lips.
void paint_round_mouth(cairo_t* cr, const Frame& f, const MouthShape& m) {
  const double k = f.mouth_scale, rx = m.w * k * 0.62, ry = m.open * k * 0.62;
  const Pt c = f.at(0, f.mouth_y + ry * 0.4);
  soft_spot(cr, c + Pt{0, ry + m.lower * k + 2.5}, rx * 1.2, 2.4, palette::skin_deep, 0.5);
  auto ellipse = [&](double ex, double ey) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, ex, ey);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
  };
  ellipse(rx + m.upper * k * 0.8, ry + m.lower * k * 0.7);
  set_colour(cr, palette::lip, m.lip);
  cairo_fill(cr);
  ellipse(rx, ry);
  set_colour(cr, palette::mouth_inside);
  cairo_fill_preserve(cr);
  stroke_ink(cr, palette::mouth_line, m.line * 0.8, 0.9);
  soft_spot(cr, c + Pt{0, ry * 0.45}, rx * 0.6, ry * 0.4, palette::lip, 0.9);
}

}  // namespace

void paint_mouth(cairo_t* cr, const Frame& f, int index) {
  const MouthShape& m = mouth_shape(f, index);
  if (m.open > 0 && m.w < 6) {
    paint_round_mouth(cr, f, m);
    return;
  }
  const double k = f.mouth_scale, y = f.mouth_y, w = m.w * k;
  const Pt left = f.at(-w, y - m.smile * k + m.asym * 0.2);
  const Pt right = f.at(w, y - (m.smile + m.asym) * k);
  const double sag = m.smile * 0.35 * k;  // a smile's line dips in the middle
  const Pt mid = f.at(m.asym * 0.3, y + sag - m.open * 0.2 * k);
  const Pt low = f.at(m.asym * 0.2, y + sag + m.open * k);
  const std::vector<Pt> line = spline({left, lerp(left, mid, 0.5) + Pt{0, sag * 0.3}, mid,
                                       lerp(mid, right, 0.5) + Pt{0, sag * 0.3}, right},
                                      10);
  const std::vector<Pt> bottom = spline({left, lerp(left, low, 0.5) + Pt{0, m.open * 0.45 * k}, low,
                                         lerp(low, right, 0.5) + Pt{0, m.open * 0.45 * k}, right},
                                        10);

  // Shadow under the lower lip and a little light above the upper.
  soft_spot(cr, f.at(0, low.y + m.lower * k + 3.5), w * 0.55, 2.6, palette::skin_deep, 0.55);

  // Lips: the upper with its bow, the lower fuller.
  const double ut = m.upper * k, lt = m.lower * k;
  smooth_open(cr, {left, f.at(-w * 0.5, mid.y - ut * 1.1), f.at(0, mid.y - ut * 0.55),
                   f.at(w * 0.5, mid.y - ut * 1.1), right});
  for (size_t i = line.size(); i-- > 0;) cairo_line_to(cr, line[i].x, line[i].y);
  cairo_close_path(cr);
  set_colour(cr, palette::lip, m.lip);
  cairo_fill(cr);
  cairo_move_to(cr, bottom[0].x, bottom[0].y);
  for (const Pt& p : bottom) cairo_line_to(cr, p.x, p.y);
  smooth_open(cr, {right, f.at(w * 0.45, low.y + lt * 1.0), f.at(0, low.y + lt * 1.15),
                   f.at(-w * 0.45, low.y + lt * 1.0), left});
  cairo_close_path(cr);
  set_colour(cr, palette::lip, m.lip);
  cairo_fill(cr);
  soft_spot(cr, f.at(0, low.y + lt * 0.45), w * 0.3, lt * 0.35, palette::skin, m.lip * 0.6);

  if (m.open > 0) {
    cairo_move_to(cr, line[0].x, line[0].y);
    for (const Pt& p : line) cairo_line_to(cr, p.x, p.y);
    for (size_t i = bottom.size(); i-- > 0;) cairo_line_to(cr, bottom[i].x, bottom[i].y);
    cairo_close_path(cr);
    cairo_path_t* opening = cairo_copy_path(cr);
    set_colour(cr, palette::mouth_inside);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_append_path(cr, opening);
    cairo_clip(cr);
    if (m.teeth > 0) {
      set_colour(cr, palette::teeth);
      cairo_rectangle(cr, f.cx - w, mid.y - 4, 2 * w, 4 + m.open * m.teeth * k);
      cairo_fill(cr);
    }
    soft_spot(cr, f.at(0, low.y), w * 0.5, m.open * 0.6 * k, palette::lip, 0.9);
    cairo_restore(cr);
    cairo_append_path(cr, opening);
    cairo_path_destroy(opening);
    stroke_ink(cr, palette::mouth_line, 0.9, 0.7);
  }

  // The mouth line, darkest at the corners, and the corner marks.
  set_colour(cr, palette::mouth_line, 0.95);
  brush(cr, line, m.line * 0.9, m.line * 0.75, m.line * 0.9);
  for (const Pt& c : {left, right}) {
    const double s = c.x < f.cx ? -1 : 1;
    brush(cr, bezier(c + Pt{-s * 1.2, 0.4}, c, c + Pt{s * 0.8, -0.4}, c + Pt{s * 1.4, -1.2}), 0.3,
          1.0, 0.1);
  }
}

}  // namespace sc::tools
