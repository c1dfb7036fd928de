#pragma once
// Brush and colour helpers for the face-part painters: smooth shapes through key points and
// tapered strokes that read like ink.
#include <cairo.h>

#include <vector>

namespace sc::tools {

struct Pt {
  double x = 0, y = 0;
};

inline Pt operator+(Pt a, Pt b) {
  return {a.x + b.x, a.y + b.y};
}
inline Pt operator-(Pt a, Pt b) {
  return {a.x - b.x, a.y - b.y};
}
inline Pt operator*(Pt a, double k) {
  return {a.x * k, a.y * k};
}
Pt lerp(Pt a, Pt b, double t);

// A colour as hue (degrees), saturation and value, the way the recolouring material sees it.
struct Hsv {
  double h = 0, s = 0, v = 0;
};
Hsv darker(Hsv c, double value_factor, double sat_add = 0.0);

void set_colour(cairo_t* cr, Hsv c, double alpha = 1.0);
// Strokes the current path in the colour, `width` wide.
void stroke_ink(cairo_t* cr, Hsv c, double width, double alpha = 1.0);
void add_stop(cairo_pattern_t* p, double offset, Hsv c, double alpha = 1.0);

// Mirror a point around the vertical line x = axis.
Pt mirror(Pt p, double axis);
std::vector<Pt> mirrored(const std::vector<Pt>& pts, double axis);

// Closed smooth outline through the points (Catmull-Rom as cubic Beziers).
void smooth_closed(cairo_t* cr, const std::vector<Pt>& pts, double tension = 1.0);
// Open smooth curve through the points: a new sub-path, or joined to the current point.
void smooth_open(cairo_t* cr, const std::vector<Pt>& pts, double tension = 1.0, bool join = false);
// A symmetric closed outline from its right half, given top to bottom on the axis.
void symmetric_closed(cairo_t* cr, const std::vector<Pt>& right_half, double axis);

// Points along a cubic Bezier.
std::vector<Pt> bezier(Pt a, Pt b, Pt c, Pt d, int samples = 24);
// Points along a smooth curve through the key points.
std::vector<Pt> spline(const std::vector<Pt>& keys, int samples_per_span = 10);

// Fills a tapered stroke along the spine: width runs start -> middle -> end.
void brush(cairo_t* cr, const std::vector<Pt>& spine, double w_start, double w_mid, double w_end);

// Soft round glow (radial fade from the colour to transparent).
void soft_spot(cairo_t* cr, Pt c, double rx, double ry, Hsv colour, double alpha);

}  // namespace sc::tools
