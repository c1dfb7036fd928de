// Robes: the garment over the shoulders, its collar opening and the collar bands. The collar
// sits a little inside the neck's edge for every build, so it always wraps the neck.
#include <cmath>
#include <vector>

#include "face_frame.h"

namespace sc::tools {

namespace {

// Measures and drawing steps shared by all robes. Shapes hang from the neck base, the collar half
// width and the shoulder half width, so they follow the build. The methods are const because they
// change only the cairo context, and painting order is up to the caller: what is drawn later
// covers what came before. The pen keeps a reference to the frame, which must outlive it.
class ClothPen {
 public:
  ClothPen(cairo_t* cr, const Frame& f) : cr_(cr), f_(f) {
    nb_ = f.neck_base_y;
    collar_ = f.neck_half - 3;
    sh_ = f.shoulder_half;
  }

  cairo_t* cr() const { return cr_; }
  double nb() const { return nb_; }
  double sh() const { return sh_; }
  Pt at(double dx, double y) const { return f_.at(dx, y); }

  // The crossed collar: the wearer's left panel over the right, so the outer edge runs from
  // the image's right neck side down to the left. `cross` is where the two edges meet.
  std::vector<Pt> inner_edge(double cross) const {
    // Ends at the crossing point, which outer_edge also passes through, so the two edges close the
    // opening between them.
    return spline({at(-collar_, nb_ - 5), at(-collar_ + 1, nb_ + 2),
                   at(-collar_ * 0.5, nb_ + cross * 0.6), at(-4, nb_ + cross)},
                  10);
  }
  std::vector<Pt> outer_edge(double cross) const {
    const Pt top = at(collar_, nb_ - 5);
    const Pt x = at(-4, nb_ + cross);
    // The direction at the crossing is carried on in a straight line, so the outer panel's edge
    // runs down over the garment. With cross 30 one step is 16.5 down, and the last point lies 99
    // below the crossing.
    const Pt dir = x - at(collar_ * 0.3, nb_ + cross * 0.45);
    return spline({top, at(collar_ - 1, nb_ + 2), at(collar_ * 0.3, nb_ + cross * 0.45), x,
                   x + dir * 2.5, x + dir * 6.0},
                  10);
  }
  // The skin left open between the two edges.
  void opening_path(double cross) const {
    const std::vector<Pt> in = inner_edge(cross), out = outer_edge(cross);
    cairo_move_to(cr_, in[0].x, in[0].y);
    for (const Pt& p : in) cairo_line_to(cr_, p.x, p.y);
    // Up the outer edge from the crossing point.
    size_t cross_i = 0;
    // The spline is only a list of points, and it goes on past the crossing, so the point nearest
    // to the crossing's height is searched for. Following the whole edge would drag the opening
    // down over the robe.
    for (size_t i = 0; i < out.size(); ++i)
      if (std::abs(out[i].y - (nb_ + cross)) < std::abs(out[cross_i].y - (nb_ + cross)))
        cross_i = i;
    // Counts from cross_i down to 0 inclusive without letting the unsigned index fall below zero
    // inside the body.
    for (size_t i = cross_i + 1; i-- > 0;) cairo_line_to(cr_, out[i].x, out[i].y);
    // The tip far above the neck base makes the cut also remove whatever was painted between the
    // two collar ends.
    cairo_line_to(cr_, f_.cx, nb_ - 40);
    cairo_close_path(cr_);
  }

  std::vector<Pt> shoulders_right() const {
    // The last point lies below the layer's bottom, so the outline drawn along the hem falls
    // outside the picture.
    return {at(collar_, nb_ - 5), at(collar_ + 9, nb_ - 1), at(sh_ * 0.6, nb_ + 8),
            at(sh_ - 2, f_.shoulder_y), at(sh_ + 4, kLayerSize + 6)};
  }
  void silhouette_path() const {
    const std::vector<Pt> r = shoulders_right();
    // The right side's points are passed bottom first, so the left side climbs to the collar and
    // the right side goes on down from there; closing the path then runs along the hem.
    smooth_open(cr_, mirrored(std::vector<Pt>(r.rbegin(), r.rend()), f_.cx));
    smooth_open(cr_, r, 1.0, true);
    cairo_close_path(cr_);
  }

  // The garment's body with its collar opening cut out, shaded from the shoulders down.
  void garment(double cross, Hsv top, Hsv bottom) const {
    // The silhouette is built three times in this method because cairo's fill, clip and stroke
    // each use up the current path.
    silhouette_path();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, nb_ - 6, 0, kLayerSize);
    add_stop(g, 0, top);
    add_stop(g, 1, bottom);
    cairo_set_source(cr_, g);
    cairo_fill(cr_);
    cairo_pattern_destroy(g);
    // Shadows under the arms and at the sides.
    cairo_save(cr_);
    silhouette_path();
    cairo_clip(cr_);
    for (int s : {-1, 1})
      soft_spot(cr_, at(s * (sh_ - 6), kLayerSize), 22, 30, palette::cloth_deep, 0.55);
    cairo_restore(cr_);
    set_colour(cr_, palette::cloth_deep, 0.85);
    cairo_set_line_width(cr_, 1.1);
    silhouette_path();
    cairo_stroke(cr_);
    // Cutting comes last, so it also removes the fill and the ink line that cross the neck.
    cut_opening(cross);
  }
  void cut_opening(double cross) const {
    cairo_save(cr_);
    // CLEAR erases to transparent instead of painting, so the layers under the robe can show
    // through. The restore below brings the normal operator back; without it, later drawing would
    // erase as well. An inner collar painted before the cut is lost and has to be drawn again.
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    opening_path(cross);
    cairo_fill(cr_);
    cairo_restore(cr_);
  }

  // A band along the curve, from `left` (negative: toward the curve's left) to `right`.
  void band(const std::vector<Pt>& spine, double from, double to, Hsv colour, double alpha = 1.0,
            bool outline = true) const {
    std::vector<Pt> a, b;
    for (size_t i = 0; i < spine.size(); ++i) {
      // The direction at a point is taken from its two neighbours; at either end the point itself
      // stands in for the missing one. The spine must not be empty, since a[0] is read below.
      const Pt p = spine[i], q = spine[i + 1 < spine.size() ? i + 1 : i];
      const Pt o = spine[i > 0 ? i - 1 : i];
      Pt d = q - o;
      const double len = std::hypot(d.x, d.y);
      // Points that coincide have no direction, so straight down is used instead of dividing by
      // zero.
      d = len > 1e-9 ? d * (1 / len) : Pt{0, 1};
      // On a spine running down the image this normal points to the image's left, and on one
      // running right it points down. Positive offsets therefore lie on the curve's right-hand
      // side.
      const Pt n{-d.y, d.x};
      a.push_back(p + n * from);
      b.push_back(p + n * to);
    }
    cairo_move_to(cr_, a[0].x, a[0].y);
    // Out along one side and back along the other gives a single closed strip.
    for (const Pt& p : a) cairo_line_to(cr_, p.x, p.y);
    for (size_t i = b.size(); i-- > 0;) cairo_line_to(cr_, b[i].x, b[i].y);
    cairo_close_path(cr_);
    set_colour(cr_, colour, alpha);
    if (!outline) {
      cairo_fill(cr_);
      return;
    }
    cairo_fill_preserve(cr_);
    stroke_ink(cr_, palette::cloth_deep, 0.8, 0.8);
  }

  // Inner collar showing inside the opening along both edges.
  void inner_collar(double cross, double width, Hsv colour) const {
    cairo_save(cr_);
    opening_path(cross);
    // The bands reach width to both sides of each edge, but the clip leaves just the half inside
    // the opening. Calls with shrinking widths therefore nest one collar in another.
    cairo_clip(cr_);
    band(inner_edge(cross), -width, width, colour);
    band(outer_edge(cross), -width, width, colour);
    cairo_restore(cr_);
  }

  // The two lapel bands: the inner one first, the outer one over it.
  void lapels(double cross, double width, Hsv colour) const {
    // The signs differ because the two edges run in different directions: both bands end up on the
    // garment's side of their edge, leaving the opening free.
    band(inner_edge(cross), 0, width, colour);
    band(outer_edge(cross), -width, 0, colour);
  }

  // A little curl of cloud pattern.
  void cloud(Pt c, double r, Hsv colour, double alpha) const {
    set_colour(cr_, colour, alpha);
    std::vector<Pt> sp;
    for (int i = 0; i <= 24; ++i) {
      // The angle makes 1.3 turns while the radius shrinks to a fifth, which curls the line
      // inward.
      const double t = i / 24.0, a = t * 2.6 * M_PI, rr = r * (1 - t * 0.8);
      sp.push_back(c + Pt{std::cos(a) * rr, std::sin(a) * rr * 0.8});
    }
    brush(cr_, sp, 0.9, 1.0, 0.2);
  }
  void clouds_along(const std::vector<Pt>& spine, double offset, int count, Hsv colour) const {
    for (int i = 0; i < count; ++i) {
      // Places the clouds evenly and keeps them off both ends: with 21 points and a count of 3
      // they sit at 5, 10 and 15. The spine must not be empty, or size() - 1 wraps.
      const size_t k = (spine.size() - 1) * (i + 1) / (count + 1);
      const Pt p = spine[k], q = spine[std::min(k + 1, spine.size() - 1)];
      Pt d = q - p;
      const double len = std::hypot(d.x, d.y);
      // Without a direction there is no side to offset to, so this cloud is left out.
      if (len < 1e-9) continue;
      d = d * (1 / len);
      // The offset has the same sense of sides as in band().
      cloud(p + Pt{-d.y, d.x} * offset, 2.0, colour, 0.85);
    }
  }

  // Ink folds from the armpits and the chest.
  void folds(double alpha = 0.45) const {
    set_colour(cr_, palette::cloth_deep, alpha);
    for (int s : {-1, 1}) {
      brush(cr_,
            bezier(at(s * (sh_ - 16), nb_ + 22), at(s * (sh_ - 22), nb_ + 30),
                   at(s * (sh_ - 26), nb_ + 40), at(s * (sh_ - 30), kLayerSize)),
            0.2, 1.3, 0.4);
      brush(cr_,
            bezier(at(s * (sh_ - 4), f_.shoulder_y + 2), at(s * (sh_ - 8), f_.shoulder_y + 10),
                   at(s * (sh_ - 9), f_.shoulder_y + 18), at(s * (sh_ - 10), kLayerSize)),
            0.2, 1.1, 0.3);
    }
  }

 private:
  cairo_t* cr_;
  const Frame& f_;
  double nb_ = 0, collar_ = 0, sh_ = 0;
};

// The usual build-up of a robe. The garment must come first, since it clears the opening that the
// inner collar is then painted into; the lapels cover the garment along the edges, and the folds
// go over everything. The value inner is the width of the inner collar.
void robe(const ClothPen& c, double cross, double trim, Hsv trim_colour, double inner) {
  c.garment(cross, palette::cloth_light, palette::cloth_shade);
  c.inner_collar(cross, inner, palette::cloth_inner);
  c.lapels(cross, trim, trim_colour);
  c.folds();
}

void cloth_male(const ClothPen& c, int index) {
  switch (index) {
    case 0:  // plain crossed collar over a white under-robe
      robe(c, 30, 7, palette::cloth_deep, 3.2);
      break;
    case 1: {  // under-robe with a sleeveless outer coat and cloud-figured trim
      robe(c, 30, 6, palette::cloth_inner_shade, 3.0);
      cairo_t* cr = c.cr();
      // One panel per side, mirrored by the sign of s, with the robe left visible between them.
      // The coat goes over the finished robe and so hides its folds and the outer parts of its
      // trim.
      for (int s : {-1, 1}) {
        const std::vector<Pt> coat = {c.at(s * 30, c.nb() - 1),
                                      c.at(s * (c.sh() * 0.62), c.nb() + 6),
                                      c.at(s * (c.sh() - 1), c.nb() + 28),
                                      c.at(s * (c.sh() + 4), kLayerSize + 6),
                                      c.at(s * 40, kLayerSize + 6),
                                      c.at(s * 30, c.nb() + 30),
                                      c.at(s * 24, c.nb() + 8)};
        smooth_closed(cr, coat, 0.8);
        set_colour(cr, palette::cloth_deep);
        cairo_fill(cr);
        const std::vector<Pt> edge = spline(
            {c.at(s * 26, c.nb() + 4), c.at(s * 31, c.nb() + 30), c.at(s * 40, kLayerSize + 4)});
        // Equal widths on both sides of the edge need no change of sign for the mirrored panel.
        c.band(edge, -2.5, 2.5, palette::cloth_light);
        c.clouds_along(spline({c.at(s * 40, c.nb() + 8), c.at(s * (c.sh() * 0.62 + 4), c.nb() + 16),
                               c.at(s * (c.sh() - 8), c.nb() + 40)}),
                       0, 3, palette::cloth_light);
      }
      break;
    }
    // Also taken for an index outside the listed cases, so some robe is always painted.
    default: {  // standing collar and a mantle with a jade clasp
      robe(c, 32, 6, palette::cloth_deep, 2.6);
      cairo_t* cr = c.cr();
      // A single outline round both shoulders. It passes straight across the neck, so it covers
      // the opening that robe() has cut.
      std::vector<Pt> mantle = {c.at(-20, c.nb() - 4),           c.at(20, c.nb() - 4),
                                c.at(c.sh() * 0.62, c.nb() + 5), c.at(c.sh() + 2, c.nb() + 28),
                                c.at(c.sh() + 5, c.nb() + 44),   c.at(c.sh() - 10, c.nb() + 40),
                                c.at(24, c.nb() + 16),           c.at(-24, c.nb() + 16),
                                c.at(-c.sh() + 10, c.nb() + 40), c.at(-c.sh() - 5, c.nb() + 44),
                                c.at(-c.sh() - 2, c.nb() + 28),  c.at(-c.sh() * 0.62, c.nb() + 5)};
      smooth_closed(cr, mantle, 0.7);
      cairo_pattern_t* g = cairo_pattern_create_linear(0, c.nb() - 4, 0, c.nb() + 44);
      add_stop(g, 0, palette::cloth_shade);
      add_stop(g, 1, palette::cloth_deep);
      cairo_set_source(cr, g);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(g);
      stroke_ink(cr, palette::cloth_deep, 1.1);
      // The opening is cut a second time, with the same cross of 32 as in the robe above so that
      // both cuts coincide. The inner collar was covered and cleared along with it and is painted
      // again.
      c.cut_opening(32);
      c.inner_collar(32, 2.6, palette::cloth_inner);
      // The standing collar hugging the neck.
      c.band(spline({c.at(-17, c.nb() - 9), c.at(-12, c.nb() + 3), c.at(0, c.nb() + 7),
                     c.at(12, c.nb() + 3), c.at(17, c.nb() - 9)}),
             -3, 3, palette::cloth_light);
      for (double x : {-24.0, 24.0}) {
        cairo_arc(cr, c.at(x, 0).x, c.nb() + 14, 3.2, 0, 2 * M_PI);
        set_colour(cr, palette::cloth_inner);
        cairo_fill_preserve(cr);
        stroke_ink(cr, palette::cloth_deep, 0.8);
      }
      set_colour(cr, palette::cloth_inner_shade);
      // The cord sags 3 units between the two clasps.
      brush(cr, {c.at(-21, c.nb() + 14), c.at(0, c.nb() + 17), c.at(21, c.nb() + 14)}, 1.0, 1.2,
            1.0);
      break;
    }
  }
}

void cloth_female(const ClothPen& c, int index) {
  cairo_t* cr = c.cr();
  switch (index) {
    case 0:  // crossed collar over a white under-robe, light trim
      robe(c, 30, 6, palette::cloth_light, 3.4);
      break;
    case 1: {  // high-waisted skirt tied over the chest with a ribbon
      robe(c, 26, 5, palette::cloth_inner_shade, 3.0);
      // The skirt begins 4 units below the collar's crossing at 26, so it leaves the opening free.
      const double y = c.nb() + 30;
      cairo_save(cr);
      c.silhouette_path();
      cairo_clip(cr);
      // The rectangle is wider than the robe on purpose: the clip trims it, and the ribbon's ends
      // too, to the silhouette.
      cairo_rectangle(cr, c.at(-c.sh() - 8, 0).x, y, 2 * c.sh() + 16, kLayerSize - y + 4);
      cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, kLayerSize);
      add_stop(g, 0, palette::cloth);
      add_stop(g, 1, palette::cloth_deep);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
      c.band({c.at(-c.sh() - 8, y + 2), c.at(0, y + 2), c.at(c.sh() + 8, y + 2)}, -2.5, 2.5,
             palette::cloth_light);
      cairo_restore(cr);
      // The bow.
      set_colour(cr, palette::cloth_inner);
      for (int s : {-1, 1}) {
        smooth_closed(
            cr, {c.at(0, y + 2), c.at(s * 9, y - 5), c.at(s * 12, y + 3), c.at(s * 7, y + 8)}, 0.9);
        cairo_fill_preserve(cr);
        stroke_ink(cr, palette::cloth_deep, 0.8, 0.8);
        // stroke_ink was given another colour, so the ribbon colour is set again, both for this
        // tail and for the other side's loop of the bow.
        set_colour(cr, palette::cloth_inner);
        brush(cr, spline({c.at(s * 1, y + 4), c.at(s * 4, y + 20), c.at(s * 2, y + 40)}), 3, 2.4,
              1.5);
      }
      break;
    }
    case 2:  // three collars, one inside the other
      c.garment(32, palette::cloth_light, palette::cloth_shade);
      // Widest first, each one covering the middle of the last: widths 7.5, 4.5 and 2.2 leave
      // visible strips of 3, 2.3 and 2.2. The reverse order would hide the narrow ones.
      c.inner_collar(32, 7.5, palette::cloth_inner);
      c.inner_collar(32, 4.5, palette::cloth);
      c.inner_collar(32, 2.2, palette::cloth_inner);
      c.lapels(32, 6, palette::cloth_deep);
      c.folds();
      break;
    case 3: {  // a shawl over both shoulders
      robe(c, 30, 5, palette::cloth_deep, 3.0);
      for (int s : {-1, 1}) {
        const std::vector<Pt> shawl =
            spline({c.at(s * 20, c.nb() + 2), c.at(s * c.sh() * 0.6, c.nb() + 10),
                    c.at(s * (c.sh() - 4), c.nb() + 28), c.at(s * (c.sh() - 12), c.nb() + 44),
                    c.at(s * (c.sh() - 6), kLayerSize + 4)});
        // Opaque and saturated like the robe, so the clothes colour carries it; a see-through
        // near-white band comes out as grey glass under the material.
        c.band(shawl, -4.5, 4.5, palette::cloth_shade);
        // The normal of the mirrored spine points the other way, so the factor -s keeps the light
        // strip on the upper, outer side of both halves.
        c.band(shawl, -s * 4.5, -s * 2.0, palette::cloth_light, 1.0, false);
        set_colour(cr, palette::cloth_deep, 0.7);
        brush(cr, shawl, 0.3, 0.9, 0.3);
      }
      break;
    }
    case 4: {  // straight parallel collar over a wrapped chest band
      // Built without robe(), because a chest band takes the place of the inner collar.
      c.garment(34, palette::cloth_light, palette::cloth_shade);
      const double y = c.nb() + 22;
      cairo_save(cr);
      c.opening_path(34);
      cairo_clip(cr);
      // The clip confines the rectangle to the opening. It starts at 22 and the opening ends at
      // 34, so the cloth fills the lowest 12 units.
      cairo_rectangle(cr, c.at(-40, 0).x, y, 80, 60);
      set_colour(cr, palette::cloth_inner);
      cairo_fill(cr);
      set_colour(cr, palette::cloth_inner_shade);
      for (double dy : {6.0, 12.0}) brush(cr, {c.at(-30, y + dy), c.at(30, y + dy)}, 0.6, 0.6, 0.6);
      cairo_restore(cr);
      c.lapels(34, 5.5, palette::cloth_deep);
      c.folds();
      break;
    }
    case 5: {  // cloud-shaped cape collar
      robe(c, 30, 5, palette::cloth_deep, 3.0);
      std::vector<Pt> cape = {c.at(-16, c.nb() - 5), c.at(16, c.nb() - 5)};
      const int lobes = 7;
      for (int i = 0; i <= lobes; ++i) {
        const double t = static_cast<double>(i) / lobes;
        // Runs from right to left, carrying on from the two neck points that go left to right, so
        // the outline does not cross itself. The base hangs from nb() + 14 at the ends to nearly
        // nb() + 24 in the middle, and the points with even i drop 8 more, which makes the lobes.
        const double x = c.sh() * 0.95 * (1 - 2 * t);
        const double base = c.nb() + 24 + 10 * std::cos((t - 0.5) * M_PI) - 10;
        cape.push_back(c.at(x, base + (i % 2 == 0 ? 8 : 0)));
      }
      smooth_closed(cr, cape, 0.8);
      set_colour(cr, palette::cloth_shade);
      cairo_fill_preserve(cr);
      stroke_ink(cr, palette::cloth_deep, 1.1);
      // The cape covers the neck as well, so opening, inner collar and lapels are all made anew
      // with the robe's cross of 30.
      c.cut_opening(30);
      c.inner_collar(30, 3.0, palette::cloth_inner);
      c.lapels(30, 4.5, palette::cloth_light);
      for (int s : {-1, 1})
        for (double k : {0.38, 0.62, 0.86})
          c.cloud(c.at(s * c.sh() * k, c.nb() + 14 + k * 8), 3.0, palette::cloth_light, 0.9);
      break;
    }
    case 6: {  // a soft fur collar
      robe(c, 30, 5, palette::cloth_deep, 3.0);
      // Opaque tufts in the clothes' own light tone: see-through near-white fur turns to
      // frosted grey under the material.
      for (int s : {-1, 1}) {
        auto along = [&](double t, double drop) {
          // The collar leaves the neck almost level and falls faster toward the shoulder: the t *
          // t term adds 3.5 at the middle and 14 at the end.
          return c.at(s * (14 + t * (c.sh() * 0.55)), c.nb() - 2 + t * t * 14 + drop);
        };
        std::vector<Pt> spine;
        for (int i = 0; i <= 6; ++i) spine.push_back(along(i / 6.0, 0));
        c.band(spine, -4.5, 4.5, palette::cloth_light);
        for (int i = 0; i < 14; ++i) {
          const double t = i / 13.0;
          // The tufts sit alternately 1 above and 1 below the spine, which breaks up the edge.
          const Pt p = along(t, (i % 2) * 2 - 1);
          cairo_save(cr);
          cairo_translate(cr, p.x, p.y);
          cairo_scale(cr, 5.5, 4.5);
          cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
          // The path survives the restore, so the unit circle stays a 5.5 by 4.5 ellipse while the
          // drawing that follows is back in unscaled units.
          cairo_restore(cr);
          set_colour(cr, palette::cloth_light);
          cairo_fill(cr);
          soft_spot(cr, p + Pt{0, -1}, 3.5, 2.5, palette::cloth_inner_shade, 0.45);
          set_colour(cr, palette::cloth_shade, 0.85);
          brush(cr, {p + Pt{-2, 2}, p + Pt{0, 4}, p + Pt{s * 1.5, 6}}, 0.8, 0.6, 0.1);
        }
      }
      break;
    }
    case 7: {  // a deep collar and a jade pendant on a string of beads
      robe(c, 36, 5, palette::cloth_deep, 2.4);
      set_colour(cr, palette::cloth_inner_shade, 0.9);
      for (int i = 0; i <= 16; ++i) {
        // Seventeen beads hang in half a sine wave, from nb() - 4 at the ends to nb() + 14 in the
        // middle, exactly where the pendant's top point is.
        const double t = i / 16.0, x = -13 + 26 * t, y = c.nb() - 4 + 18 * std::sin(t * M_PI);
        cairo_arc(cr, c.at(x, 0).x, y, 1.2, 0, 2 * M_PI);
        cairo_fill(cr);
      }
      smooth_closed(
          cr,
          {c.at(0, c.nb() + 14), c.at(4, c.nb() + 19), c.at(0, c.nb() + 26), c.at(-4, c.nb() + 19)},
          0.9);
      set_colour(cr, palette::cloth_inner);
      cairo_fill_preserve(cr);
      stroke_ink(cr, palette::cloth_deep, 0.7, 0.8);
      break;
    }
    default: {  // embroidered trim and a sash
      robe(c, 30, 8, palette::cloth_deep, 3.2);
      c.clouds_along(c.outer_edge(30), 4, 4, palette::cloth_light);
      c.clouds_along(c.inner_edge(30), -4, 2, palette::cloth_light);
      const double y = kLayerSize - 10;
      cairo_save(cr);
      c.silhouette_path();
      cairo_clip(cr);
      // The sash overshoots the robe on both sides and the clip trims it. Its centre lies 10 above
      // the layer's bottom and it is 8 wide, so its lower edge stays in the picture.
      c.band({c.at(-c.sh() - 8, y), c.at(0, y + 1), c.at(c.sh() + 8, y)}, -4, 4,
             palette::cloth_light);
      cairo_restore(cr);
      break;
    }
  }
}

}  // namespace

// A child's robe is the same for every index and differs only in trim colour, with a shallower
// crossing of 24. For adults the index chooses the design, and the pen lasts just for this call.
void paint_cloth(cairo_t* cr, const Frame& f, int index) {
  const ClothPen c(cr, f);
  if (f.child)
    robe(c, 24, 5, f.female ? palette::cloth_light : palette::cloth_deep, 2.6);
  else if (f.female)
    cloth_female(c, index);
  else
    cloth_male(c, index);
}

}  // namespace sc::tools
