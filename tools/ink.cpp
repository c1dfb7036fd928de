/*
 * Supplies the drawing primitives for the face painters: HSV colours converted for cairo, smooth
 * outlines through key points, sampled curves and tapered strokes. The outline functions only add
 * to the current path and leave filling or stroking to the caller, while brush and soft_spot fill
 * what they build. Sampled points from bezier or spline can serve as a spine for brush, which
 * needs fairly dense points because it joins them with straight edges.
 */
#include "ink.h"

#include <algorithm>
#include <cmath>

namespace sc::tools {

Pt lerp(Pt a, Pt b, double t) {
  return a + (b - a) * t;
}

Hsv darker(Hsv c, double value_factor, double sat_add) {
  return {c.h, std::clamp(c.s + sat_add, 0.0, 1.0), std::clamp(c.v * value_factor, 0.0, 1.0)};
}

namespace {

// Hue may be any finite angle, as it is wrapped first, but saturation and value are used as given
// and should already lie in 0..1.
void hsv_to_rgb(Hsv c, double& r, double& g, double& b) {
  const double h = std::fmod(std::fmod(c.h, 360.0) + 360.0, 360.0) / 60.0;
  const int sector = static_cast<int>(h) % 6;
  const double f = h - std::floor(h);
  const double p = c.v * (1 - c.s), q = c.v * (1 - c.s * f), t = c.v * (1 - c.s * (1 - f));
  switch (sector) {
    case 0:
      r = c.v, g = t, b = p;
      break;
    case 1:
      r = q, g = c.v, b = p;
      break;
    case 2:
      r = p, g = c.v, b = t;
      break;
    case 3:
      r = p, g = q, b = c.v;
      break;
    case 4:
      r = t, g = p, b = c.v;
      break;
    default:
      r = c.v, g = p, b = q;
      break;
  }
}

}  // namespace

void set_colour(cairo_t* cr, Hsv c, double alpha) {
  double r, g, b;
  hsv_to_rgb(c, r, g, b);
  cairo_set_source_rgba(cr, r, g, b, alpha);
}

void stroke_ink(cairo_t* cr, Hsv c, double width, double alpha) {
  set_colour(cr, c, alpha);
  cairo_set_line_width(cr, width);
  // Stroking consumes the path, so a shape that needs both fill and outline must be filled with
  // cairo_fill_preserve first or built again.
  cairo_stroke(cr);
}

void add_stop(cairo_pattern_t* p, double offset, Hsv c, double alpha) {
  double r, g, b;
  hsv_to_rgb(c, r, g, b);
  cairo_pattern_add_color_stop_rgba(p, offset, r, g, b, alpha);
}

Pt mirror(Pt p, double axis) {
  return {2 * axis - p.x, p.y};
}

// Keeps the point order, so a mirrored outline runs in the opposite turning direction.
std::vector<Pt> mirrored(const std::vector<Pt>& pts, double axis) {
  std::vector<Pt> out;
  out.reserve(pts.size());
  for (const Pt& p : pts) out.push_back(mirror(p, axis));
  return out;
}

namespace {

// Adds the piece from p1 to p2, with p0 and p3 only steering the tangents. The current point must
// already be p1. A tension of 0 puts the control points on the ends and gives a straight line.
void catmull_span(cairo_t* cr, Pt p0, Pt p1, Pt p2, Pt p3, double tension) {
  const Pt c1 = p1 + (p2 - p0) * (tension / 6.0);
  const Pt c2 = p2 - (p3 - p1) * (tension / 6.0);
  cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
}

}  // namespace

void smooth_closed(cairo_t* cr, const std::vector<Pt>& pts, double tension) {
  const size_t n = pts.size();
  if (n < 3) return;
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (size_t i = 0; i < n; ++i)
    catmull_span(cr, pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n], pts[(i + 2) % n], tension);
  cairo_close_path(cr);
}

void smooth_open(cairo_t* cr, const std::vector<Pt>& pts, double tension, bool join) {
  const size_t n = pts.size();
  if (n < 2) return;
  if (join)
    cairo_line_to(cr, pts[0].x, pts[0].y);
  else
    cairo_move_to(cr, pts[0].x, pts[0].y);
  for (size_t i = 0; i + 1 < n; ++i) {
    // An open curve has no neighbour beyond its ends, so the end point stands in for it.
    const Pt p0 = i == 0 ? pts[0] : pts[i - 1];
    const Pt p3 = i + 2 < n ? pts[i + 2] : pts[n - 1];
    catmull_span(cr, p0, pts[i], pts[i + 1], p3, tension);
  }
}

void symmetric_closed(cairo_t* cr, const std::vector<Pt>& right_half, double axis) {
  // The first and last points must lie on the axis, as they are not mirrored. Five points give a
  // loop of eight: the original five, then mirrored 3, 2 and 1.
  std::vector<Pt> loop = right_half;
  // Walk back up the left side, skipping the two points on the axis.
  for (size_t i = right_half.size() - 1; i-- > 1;) loop.push_back(mirror(right_half[i], axis));
  smooth_closed(cr, loop);
}

// Returns samples + 1 points with both ends included; samples must be at least 1.
std::vector<Pt> bezier(Pt a, Pt b, Pt c, Pt d, int samples) {
  std::vector<Pt> out;
  out.reserve(samples + 1);
  for (int i = 0; i <= samples; ++i) {
    const double t = static_cast<double>(i) / samples, u = 1 - t;
    out.push_back(a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t));
  }
  return out;
}

std::vector<Pt> spline(const std::vector<Pt>& keys, int samples_per_span) {
  const size_t n = keys.size();
  if (n < 2) return keys;
  std::vector<Pt> out;
  for (size_t i = 0; i + 1 < n; ++i) {
    const Pt p0 = i == 0 ? keys[0] : keys[i - 1];
    const Pt p3 = i + 2 < n ? keys[i + 2] : keys[n - 1];
    const Pt c1 = keys[i] + (keys[i + 1] - p0) * (1.0 / 6.0);
    const Pt c2 = keys[i + 1] - (p3 - keys[i]) * (1.0 / 6.0);
    std::vector<Pt> span = bezier(keys[i], c1, c2, keys[i + 1], samples_per_span);
    // Later spans drop their first point, which repeats the previous span's last. Four keys at 10
    // samples give 3 * 10 + 1 = 31 points, and no doubled point disturbs the direction in brush.
    out.insert(out.end(), span.begin() + (i == 0 ? 0 : 1), span.end());
  }
  return out;
}

void brush(cairo_t* cr, const std::vector<Pt>& spine, double w_start, double w_mid, double w_end) {
  const size_t n = spine.size();
  if (n < 2) return;
  std::vector<Pt> left, right;
  left.reserve(n);
  right.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    // The direction comes from the two neighbours, or from the single adjacent segment at either
    // end.
    const Pt a = spine[i == 0 ? 0 : i - 1], b = spine[i + 1 < n ? i + 1 : n - 1];
    Pt d = b - a;
    const double len = std::hypot(d.x, d.y);
    // Coinciding neighbours have no direction, so a horizontal one is used instead of dividing by
    // zero.
    d = len > 1e-9 ? d * (1.0 / len) : Pt{1, 0};
    const double t = static_cast<double>(i) / (n - 1);
    // k is 0 at both ends and 1 in the middle, but not symmetric: it is 0.707 a quarter of the way
    // along and 0.293 at three quarters, so the stroke swells quickly and thins quickly after its
    // middle.
    const double k = t < 0.5 ? std::sin(t * M_PI) : 1.0 - std::sin((t - 0.5) * M_PI);
    // Ease from the start width up to the middle, then down to the end width.
    const double w = t < 0.5 ? w_start + (w_mid - w_start) * k : w_end + (w_mid - w_end) * k;
    const Pt nrm{-d.y * w / 2, d.x * w / 2};
    left.push_back(spine[i] + nrm);
    right.push_back(spine[i] - nrm);
  }
  cairo_move_to(cr, left[0].x, left[0].y);
  for (size_t i = 1; i < n; ++i) cairo_line_to(cr, left[i].x, left[i].y);
  // Returning along the right side in reverse makes one outline around the stroke instead of a
  // crossed shape.
  for (size_t i = n; i-- > 0;) cairo_line_to(cr, right[i].x, right[i].y);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Draws a unit circle in scaled space, so the fade becomes elliptical with the shape. Both radii
// must be non-zero, since a zero scale puts the cairo context into an error state. The current
// path should be empty, because cairo_save doesn't set it aside and the fill would include it.
void soft_spot(cairo_t* cr, Pt c, double rx, double ry, Hsv colour, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  add_stop(p, 0, colour, alpha);
  add_stop(p, 1, colour, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

}  // namespace sc::tools
