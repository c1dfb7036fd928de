// Back hair (behind the body: long hair, buns, tails, crowns) and front hair (the cap over
// the crown with its fringe and locks). Coordinates are written for the adult male head
// (centre 96, 74; radii 33, 39) and scaled onto the frame's own head.
#include <cmath>
#include <utility>
#include <vector>

#include "face_frame.h"

namespace sc::tools {

namespace {

// Paints a head's hair in two separate passes, one for the back layer and one for the front. Each
// entry point wraps the cairo context and the frame in a short-lived HairPen, then picks a style
// function by child, sex and index. The style functions hold only shapes, given as offsets from
// the head's centre, and the pen turns these into image points and paints them at once. Nothing is
// stored between calls, so the order of calls within a style is the stacking order: masses first,
// then buns, locks and ornaments over them.
class HairPen {
 public:
  // Both scales are 1 for the adult male head. A head_rx of 29.7 gives sx_ = 0.9, so an offset of
  // 20 lands 18 from the centre line.
  HairPen(cairo_t* cr, const Frame& f)
      : cr_(cr), f_(f), sx_(f.head_rx / 33.0), sy_(f.head_ry / 39.0) {}

  // Negative dy is up. With a vertical radius of 39, the -44 used for many crown points lies 5
  // units above the top of the head, which gives the hair its thickness.
  Pt P(double dx, double dy) const { return {f_.cx + dx * sx_, f_.head_cy + dy * sy_}; }
  std::vector<Pt> Ps(const std::vector<Pt>& rel) const {
    std::vector<Pt> out;
    for (const Pt& r : rel) out.push_back(P(r.x, r.y));
    return out;
  }
  // The points must run from the top centre to the bottom centre, both at x = 0. The loop then
  // walks back up through the mirrored points and skips the first and last, which would otherwise
  // appear twice. Seven points, as in skull, make a loop of twelve.
  std::vector<Pt> sym(std::initializer_list<Pt> right_half) const {
    std::vector<Pt> half = Ps(right_half), loop = half;
    for (size_t i = half.size() - 1; i-- > 1;) loop.push_back(mirror(half[i], f_.cx));
    return loop;
  }

  // A hair mass: top-lit gradient, strands flowing from `flow`, an ink outline. Back masses
  // sit in the head's shadow and are darker.
  void mass(const std::vector<Pt>& loop, Pt flow_rel, int strands, bool back = false,
            double tension = 1.0) const {
    smooth_closed(cr_, loop, tension);
    // The copy is needed because cairo_fill clears the current path, and the same shape is used
    // again for the clip and for the outline.
    cairo_path_t* path = cairo_copy_path(cr_);
    double x0, y0, x1, y1;
    // Only the vertical extent is used, so the gradient always spans the whole mass, whatever its
    // length. For a front mass from y 30 to y 130, the 0.45 stop falls at y 75.
    cairo_fill_extents(cr_, &x0, &y0, &x1, &y1);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    if (back) {
      add_stop(g, 0, palette::hair);
      add_stop(g, 0.5, palette::hair_shade);
      add_stop(g, 1, palette::hair_deep);
    } else {
      add_stop(g, 0, palette::hair_light);
      add_stop(g, 0.45, palette::hair);
      add_stop(g, 1, palette::hair_shade);
    }
    cairo_set_source(cr_, g);
    cairo_fill(cr_);
    cairo_pattern_destroy(g);

    // The save is what lets the clip be undone later; without it all further drawing would stay
    // cut to this mass.
    cairo_save(cr_);
    cairo_append_path(cr_, path);
    cairo_clip(cr_);
    // The loop arrives already in image coordinates, from sym or Ps, but the flow point is
    // relative to the head and is converted here. Passing a converted flow point would scale and
    // shift it twice.
    const Pt flow = P(flow_rel.x, flow_rel.y);
    // Repeating the first point closes the ring, so strands also reach the stretch between the
    // last point and the first.
    std::vector<Pt> ring = loop;
    ring.push_back(loop[0]);
    const std::vector<Pt> edge = spline(ring, 12);
    for (int i = 0; i < strands; ++i) {
      // Targets are spread evenly by index: 180 edge points and 18 strands use every tenth point.
      // As i stays below strands, the index stays inside the edge, and with no strands the
      // division is not reached.
      const Pt target = edge[(edge.size() * i) / strands];
      // Strands start a little way out from the flow point, so they never meet in a knot.
      const Pt start = lerp(flow, target, 0.12 + 0.1 * (i % 3));
      // The start shares cycle through 0.12, 0.22 and 0.32, but every strand ends at 0.97 of the
      // way, just short of its target on the edge.
      const Pt end = lerp(flow, target, 0.97);
      // The offset is roughly at right angles to the strand and grows with its length. A target
      // 100 units straight below the flow point gives (8, 0), so the strand bows to the right.
      // Only the two inner control points get it, so the ends stay put.
      const Pt bend = Pt{(target.y - flow.y) * 0.08, -(target.x - flow.x) * 0.05};
      const std::vector<Pt> spine =
          bezier(start, lerp(start, end, 0.35) + bend, lerp(start, end, 0.7) + bend, end, 16);
      set_colour(cr_, back ? palette::hair_deep : palette::hair_shade, 0.45);
      brush(cr_, spine, 0.2, 1.1, 0.3);
      // Front hair gets a light stroke beside every second strand. Back masses skip it, and the
      // gloss below, to stay in shadow.
      if (!back && i % 2 == 0) {
        set_colour(cr_, palette::hair_light, 0.35);
        brush(cr_, shifted(spine, {1.6, 0.6}), 0.1, 0.8, 0.1);
      }
    }
    if (!back)
      soft_spot(cr_, lerp(flow, P(0, -30), 0.5), 18 * sx_, 6 * sy_, palette::hair_gloss, 0.3);
    cairo_restore(cr_);

    // The outline is stroked after the restore, since inside the clip the outer half of its width
    // would be cut away.
    cairo_append_path(cr_, path);
    cairo_path_destroy(path);
    stroke_ink(cr_, palette::hair_deep, back ? 1.1 : 0.9, back ? 0.9 : 0.75);
  }

  // A thin free lock of hair along the key points.
  void lock(const std::vector<Pt>& rel, double w0, double w1, double w2) const {
    // The key points scale with the head, but the widths go to the brush as given. The strokes
    // must go from wide and dark to narrow and light: a middle width of 4.0 is laid over one of
    // 4.9, which leaves a dark rim.
    const std::vector<Pt> spine = spline(Ps(rel), 10);
    set_colour(cr_, palette::hair_deep, 0.9);
    brush(cr_, spine, w0 + 0.9, w1 + 0.9, w2 + 0.4);
    set_colour(cr_, palette::hair);
    brush(cr_, spine, w0, w1, w2);
    set_colour(cr_, palette::hair_light, 0.5);
    brush(cr_, shifted(spine, {-0.4, -0.3}), w0 * 0.2, w1 * 0.3, 0.1);
  }
  // The same lock on both sides; the points are given for the right one.
  void lock_pair(const std::vector<Pt>& right, double w0, double w1, double w2) const {
    lock(right, w0, w1, w2);
    // Mirroring is done by negating x before the points are placed, so it holds for any head
    // centre. The highlight in lock is still shifted to the left on both sides, which keeps the
    // light coming from one direction.
    std::vector<Pt> left;
    for (const Pt& p : right) left.push_back({-p.x, p.y});
    lock(left, w0, w1, w2);
  }

  // A round bun with wrapped strands.
  void bun(Pt c_rel, double rx, double ry, bool back = true) const {
    const Pt c = P(c_rel.x, c_rel.y);
    std::vector<Pt> loop;
    // Ten points at steps of 36 degrees trace the ellipse that smooth_closed rounds off.
    for (int i = 0; i < 10; ++i) {
      const double a = i * M_PI / 5;
      loop.push_back({c.x + std::cos(a) * rx * sx_, c.y + std::sin(a) * ry * sy_});
    }
    smooth_closed(cr_, loop);
    cairo_pattern_t* g = cairo_pattern_create_radial(c.x - rx * 0.3, c.y - ry * 0.4, 1, c.x, c.y,
                                                     std::max(rx, ry) * 1.1);
    add_stop(g, 0, palette::hair_light);
    add_stop(g, 0.6, back ? palette::hair_shade : palette::hair);
    add_stop(g, 1, palette::hair_deep);
    cairo_set_source(cr_, g);
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(g);
    stroke_ink(cr_, palette::hair_deep, 1.1, 0.9);
    set_colour(cr_, palette::hair_deep, 0.55);
    for (int i = 0; i < 3; ++i) {
      // k takes 0.35, 0.60 and 0.85, and each step moves the whole strand down by a quarter of ry.
      // The first runs from -0.25 ry at the left to +0.05 ry at the right, arching upwards
      // between, so the strands look wound round the bun at a slant.
      const double k = 0.35 + i * 0.25;
      brush(cr_,
            bezier(c + Pt{-rx * sx_ * 0.9, ry * sy_ * (k - 0.6)},
                   c + Pt{-rx * sx_ * 0.3, -ry * sy_ * (1.1 - k)},
                   c + Pt{rx * sx_ * 0.3, -ry * sy_ * (0.9 - k)},
                   c + Pt{rx * sx_ * 0.9, ry * sy_ * (k - 0.3)}, 16),
            0.2, 1.0, 0.2);
    }
  }

  // Ornaments are drawn in the hair's material: white jade, silver, black lacquer.
  void jade_pin(Pt a_rel, Pt b_rel, double w) const {
    const Pt a = P(a_rel.x, a_rel.y), b = P(b_rel.x, b_rel.y);
    // The pin tapers towards b, so the order of the ends decides which one carries the bead. With
    // w = 1.5 the dark underlay is 2.5 wide narrowing to 1.4, and the jade over it 1.5 narrowing
    // to 0.6.
    set_colour(cr_, palette::jade_shade);
    brush(cr_, {a, lerp(a, b, 0.5), b}, w + 1.0, w + 1.0, w * 0.4 + 0.8);
    set_colour(cr_, palette::jade);
    brush(cr_, {a, lerp(a, b, 0.5), b}, w, w, w * 0.4);
    // The bead takes a_rel and not a, because it does its own conversion.
    bead(a_rel, w * 0.9);
  }
  void bead(Pt c_rel, double r) const {
    const Pt c = P(c_rel.x, c_rel.y);
    // Only the centre is scaled, not the radius, so beads stay round even when the head's two
    // scales differ. The light sits up and to the left.
    jade_disc(c, r, c + Pt{-r * 0.4, -r * 0.4}, 0.6);
  }
  void flower(Pt c_rel, double r) const {
    const Pt c = P(c_rel.x, c_rel.y);
    // The first petal points straight up and the others follow at 72 degrees. For r = 6 the petal
    // centres lie 3.72 out with a radius of 3, so neighbours overlap and the flower reaches about
    // 6.7, a little past r.
    for (int i = 0; i < 5; ++i) {
      const double a = -M_PI / 2 + i * 2 * M_PI / 5;
      const Pt p = c + Pt{std::cos(a) * r * 0.62, std::sin(a) * r * 0.62};
      jade_disc(p, r * 0.5, p, 0.5);
    }
    // Painted last, to cover the place where the petals crowd together at the middle.
    cairo_arc(cr_, c.x, c.y, r * 0.28, 0, 2 * M_PI);
    set_colour(cr_, palette::hair_shade);
    cairo_fill(cr_);
  }
  // A small lacquered crown over a topknot, held by a jade pin.
  void crown(Pt c_rel, double w) const {
    // w is the half width at the base and the height is fixed at 14. For w = 10 the key points are
    // 20 apart at the bottom and 6 at the top.
    const std::vector<Pt> shape = Ps({{c_rel.x - w, c_rel.y + 5},
                                      {c_rel.x - w * 0.8, c_rel.y - 5},
                                      {c_rel.x - w * 0.3, c_rel.y - 9},
                                      {c_rel.x + w * 0.3, c_rel.y - 9},
                                      {c_rel.x + w * 0.8, c_rel.y - 5},
                                      {c_rel.x + w, c_rel.y + 5}});
    smooth_closed(cr_, shape, 0.6);
    set_colour(cr_, palette::lacquer);
    cairo_fill_preserve(cr_);
    stroke_ink(cr_, palette::jade_shade, 0.8, 0.8);
    set_colour(cr_, palette::jade_shade, 0.7);
    brush(cr_,
          spline(Ps({{c_rel.x - w * 0.6, c_rel.y - 2},
                     {c_rel.x, c_rel.y - 5},
                     {c_rel.x + w * 0.6, c_rel.y - 2}})),
          0.3, 1.0, 0.3);
    // The pin sticks out 7 units on the left and 8 on the right, and goes over the finished crown.
    // Its bead is on the left, the end given first.
    jade_pin({c_rel.x - w - 7, c_rel.y + 1}, {c_rel.x + w + 8, c_rel.y - 1}, 1.6);
  }
  // The back of the skull and the nape, so every back style has volume behind the head.
  void skull(double extra = 0) const {
    // extra raises the top and pushes out the sides but leaves the two lowest points alone. The
    // cropped style passes -1 for a tighter outline: the widest point goes from 39 to 38 and the
    // top from -44 to -43.
    mass(sym({{0, -44 - extra},
              {24, -40 - extra},
              {37 + extra, -22},
              {39 + extra, 2},
              {36 + extra, 26},
              {28, 42},
              {0, 44}}),
         {0, -40}, 10, true);
  }

 private:
  // The spine moved by `by`, for a highlight beside a stroke.
  static std::vector<Pt> shifted(const std::vector<Pt>& spine, Pt by) {
    std::vector<Pt> out;
    for (const Pt& p : spine) out.push_back(p + by);
    return out;
  }
  // A jade disc of radius r at c, lit from `light`, with an ink rim of width `rim`.
  void jade_disc(Pt c, double r, Pt light, double rim) const {
    // The light point has to lie inside the disc for the gradient to cover all of it. A bead's is
    // about 0.57 r from the centre, and a petal's is the centre itself.
    cairo_arc(cr_, c.x, c.y, r, 0, 2 * M_PI);
    cairo_pattern_t* g = cairo_pattern_create_radial(light.x, light.y, 0, c.x, c.y, r);
    add_stop(g, 0, palette::jade);
    add_stop(g, 1, palette::jade_shade);
    cairo_set_source(cr_, g);
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(g);
    stroke_ink(cr_, palette::hair_deep, rim, rim);
  }

  cairo_t* cr_;
  // Held by reference, so the frame must outlive the pen. Both entry points keep the pen as a
  // local for this reason.
  const Frame& f_;
  // Kept apart because a head can be narrower without being shorter, and the hair must follow both
  // radii.
  double sx_, sy_;
};

// Each style starts with a skull or a long mass, so something always fills the space behind the
// head before buns and pins go on. Indices are not wrapped: anything outside 0 to 6 draws the last
// style.
void back_hair_male(const HairPen& h, int index) {
  switch (index) {
    case 0:  // topknot
      h.skull();
      h.bun({0, -46}, 11, 9);
      h.jade_pin({-17, -46}, {17, -48}, 1.5);
      break;
    case 1:  // long and loose, down the back
      h.mass(
          h.sym(
              {{0, -45}, {28, -38}, {40, -16}, {43, 20}, {46, 60}, {50, 95}, {48, 125}, {0, 125}}),
          {0, -40}, 18, true);
      break;
    case 2:  // half up: a small bun and long hair
      h.mass(
          h.sym(
              {{0, -44}, {27, -38}, {39, -16}, {41, 20}, {43, 55}, {45, 88}, {42, 115}, {0, 115}}),
          {0, -40}, 16, true);
      h.bun({0, -44}, 9, 7);
      h.jade_pin({-14, -45}, {14, -45}, 1.3);
      break;
    case 3:  // high tail, swinging to the right
      h.skull();
      // The tail leans one way only, so its outline is given in full through Ps instead of being
      // mirrored by sym.
      h.mass(h.Ps({{-6, -48},
                   {10, -58},
                   {30, -56},
                   {50, -40},
                   {60, -12},
                   {62, 20},
                   {70, 52},
                   {58, 38},
                   {50, 10},
                   {44, -16},
                   {30, -38},
                   {8, -40}}),
             {-2, -48}, 12, true);
      // Painted after the tail so that it covers the root where the strands gather.
      h.bun({0, -47}, 6, 5);
      break;
    case 4:  // low tail at the nape
      h.skull(1);
      // The tail starts at y 30 and the skull ends at 44, so the two overlap and no gap shows at
      // the nape.
      h.mass(h.sym({{0, 30}, {24, 36}, {30, 60}, {27, 96}, {18, 120}, {0, 126}}), {0, 30}, 10,
             true);
      break;
    case 5:  // wild, long, untamed
      // The x values jump in and out on the way down (46, 44, 52, 48, 56, 50), which makes the
      // ragged outline.
      h.mass(h.sym({{0, -50},
                    {18, -47},
                    {30, -44},
                    {36, -30},
                    {46, -24},
                    {44, -6},
                    {52, 8},
                    {48, 26},
                    {56, 44},
                    {50, 58},
                    {58, 80},
                    {48, 90},
                    {52, 112},
                    {0, 112}}),
             {0, -42}, 20, true, 0.7);
      break;
    case 6:  // cropped short
      h.skull(-1);
      break;
    default:  // long hair under a lacquered crown
      h.mass(
          h.sym(
              {{0, -44}, {27, -38}, {39, -16}, {42, 20}, {44, 55}, {47, 90}, {44, 118}, {0, 118}}),
          {0, -40}, 16, true);
      h.bun({0, -46}, 9, 7);
      // The crown spans y -59 to -45 and the bun -53 to -39, so the lower part of the bun shows
      // beneath it.
      h.crown({0, -50}, 10);
      break;
  }
}

// Styles 0 to 4 are listed and any other index draws the last one.
void back_hair_female(const HairPen& h, int index) {
  switch (index) {
    case 0:  // long and straight, to the waist
      h.mass(
          h.sym(
              {{0, -45}, {28, -38}, {40, -16}, {44, 22}, {48, 60}, {52, 100}, {52, 130}, {0, 130}}),
          {0, -40}, 20, true);
      break;
    case 1:  // two high loops
      h.skull();
      for (int s : {-1, 1}) {
        // The factors are written as 8.0 and not 8 because an int product inside braces would be a
        // narrowing conversion to double, which does not compile.
        const std::vector<Pt> loop = h.Ps({{s * 8.0, -40},
                                           {s * 14.0, -62},
                                           {s * 28.0, -70},
                                           {s * 38.0, -58},
                                           {s * 32.0, -44},
                                           {s * 22.0, -38}});
        h.mass(loop, {s * 10.0, -42}, 8, true);
        h.bun({s * 22.0, -44}, 8, 7);
      }
      h.mass(h.sym({{0, 20}, {30, 28}, {38, 60}, {40, 100}, {0, 104}}), {0, 20}, 10, true);
      break;
    case 2:  // high bun with a pin
      h.skull();
      h.bun({0, -50}, 15, 11);
      h.jade_pin({-26, -44}, {20, -58}, 1.8);
      break;
    case 3:  // long and wavy
      h.mass(h.sym({{0, -45},
                    {28, -38},
                    {41, -14},
                    {46, 14},
                    {42, 34},
                    {50, 56},
                    {46, 78},
                    {54, 100},
                    {48, 124},
                    {0, 124}}),
             {0, -40}, 20, true);
      break;
    case 4:  // half up, bun at the back and long hair
      h.mass(
          h.sym(
              {{0, -44}, {27, -38}, {39, -16}, {42, 20}, {45, 60}, {47, 100}, {44, 122}, {0, 122}}),
          {0, -40}, 18, true);
      h.bun({14, -42}, 11, 9);
      h.flower({22, -48}, 6);
      break;
    default:  // heavy chignon to one side, with a flower, and long hair
      h.mass(h.sym({{0, -44}, {27, -38}, {39, -16}, {42, 24}, {44, 60}, {44, 92}, {0, 96}}),
             {0, -40}, 14, true);
      // Negative x is the image's left. The large bun spans x -40 to -8 and the smaller one -18 to
      // 2, so the second is painted over the edge of the first, and the flower and pin go over
      // both.
      h.bun({-24, -42}, 16, 13);
      h.bun({-8, -52}, 10, 8);
      h.flower({-34, -52}, 7);
      h.jade_pin({-40, -30}, {-4, -56}, 1.5);
      break;
  }
}

// A cap's points go from the crown down the outer side, round the tip of the side hair and back up
// the inner edge to the hairline. Mirrored, that makes an arch that leaves the face open. In style
// 0 the tip is {33, 50} and the hairline {0, -24}. To move the hairline, change the last point.
void front_hair_male(const HairPen& h, int index) {
  switch (index) {
    case 0:  // centre part, two locks framing the face
      h.mass(h.sym({{0, -44},
                    {20, -41},
                    {33, -29},
                    {37, -10},
                    {37, 8},
                    {36, 26},
                    {35, 40},
                    {33, 50},
                    {30, 38},
                    {28.5, 18},
                    {28, 2},
                    {26, -8},
                    {18, -17},
                    {8, -22},
                    {0, -24}}),
             {0, -42}, 16);
      break;
    case 1:  // swept back, the brow open
      // The flow point sits at the hairline instead of near the crown, so the strands fan up and
      // back from the brow.
      h.mass(h.sym({{0, -45},
                    {21, -42},
                    {34, -29},
                    {37, -12},
                    {36, 2},
                    {34, 9},
                    {31, 0},
                    {27, -12},
                    {18, -20},
                    {8, -23},
                    {0, -24}}),
             {0, -20}, 14);
      break;
    case 2:  // side-swept fringe
      h.mass(h.Ps({{0, -44},  {20, -41}, {34, -29}, {37, -10}, {37, 10},   {35, 22},   {31, 12},
                   {29, 0},   {22, -5},  {12, -8},  {2, -11},  {-8, -15},  {-16, -19}, {-23, -16},
                   {-28, -6}, {-31, 4},  {-34, 12}, {-37, 0},  {-37, -12}, {-34, -29}, {-20, -41}}),
             {-14, -40}, 16);
      break;
    case 3:  // unruly, pointed locks falling every way
      h.mass(h.sym({{0, -47},
                    {22, -44},
                    {35, -31},
                    {39, -12},
                    {38, 6},
                    {34, 14},
                    {31, 4},
                    {28, -8},
                    {20, -14},
                    {10, -17},
                    {0, -18}}),
             {0, -40}, 16);
      // Each pair gives a lock's position across the brow and the height of its tip. The locks
      // spread outwards, with a constant push to the right: {22, -4} runs through {19.8, -22},
      // {23.94, -12} and {27.7, -4}. The uneven tips keep the fringe ragged.
      for (const auto& [x, tip] : std::vector<std::pair<double, double>>{
               {-24, -2}, {-15, -4}, {-6, 0}, {4, -3}, {13, 1}, {22, -4}, {30, 2}})
        h.lock({{x * 0.9, -22}, {x * 1.02 + 1.5, -12}, {x * 1.1 + 3.5, tip}}, 5.5, 4.0, 0.3);
      h.lock({{33, -22}, {40, -10}, {43, 4}}, 5.0, 3.5, 0.3);
      h.lock({{-33, -24}, {-41, -14}, {-45, -2}}, 5.0, 3.5, 0.3);
      break;
    case 4:  // centre part, long locks down the chest
      h.mass(h.sym({{0, -44},
                    {20, -41},
                    {33, -29},
                    {37, -10},
                    {38, 10},
                    {40, 35},
                    {44, 60},
                    {48, 85},
                    {46, 105},
                    {40, 113},
                    {38, 95},
                    {34, 70},
                    {30, 45},
                    {28.5, 25},
                    {28, 5},
                    {25, -8},
                    {17, -17},
                    {7, -22},
                    {0, -25}}),
             {0, -42}, 20);
      break;
    case 5:  // straight short fringe
      h.mass(h.sym({{0, -45},
                    {22, -42},
                    {35, -28},
                    {38, -10},
                    {37, 6},
                    {34, 12},
                    {31, 4},
                    {28, -6},
                    {22, -5},
                    {14, -7},
                    {7, -6},
                    {0, -7}}),
             {0, -42}, 18);
      break;
    case 6:  // high hairline, small crown, two fine locks at the temples
      h.mass(h.sym({{0, -45},
                    {21, -42},
                    {34, -29},
                    {37, -12},
                    {36, 4},
                    {33, 10},
                    {30, 0},
                    {26, -12},
                    {17, -19},
                    {8, -22},
                    {0, -23}}),
             {0, -22}, 14);
      h.lock_pair({{9, -21}, {20, -15}, {28, -2}, {31, 16}, {33, 36}}, 5.0, 4.0, 0.5);
      // Being in the front layer, this crown covers the top edge of the cap: it spans y -55 to -41
      // and the cap starts at -45.
      h.crown({0, -46}, 9);
      break;
    default:  // widow's peak and one long forelock swept across to the side
      h.mass(h.sym({{0, -45},
                    {21, -42},
                    {34, -29},
                    {37, -12},
                    {36, 4},
                    {33, 12},
                    {30, 2},
                    {26, -10},
                    {18, -16},
                    {9, -18},
                    {3, -16},
                    {0, -12}}),
             {0, -40}, 16);
      // Starts left of the centre and crosses to the right, so it is a single lock and not a pair.
      h.lock({{-2, -20}, {8, -11}, {20, -7}, {29, 4}, {32, 24}, {34, 44}}, 6.0, 5.0, 0.5);
      h.lock({{-4, -18}, {-12, -10}, {-20, -8}}, 4.0, 3.0, 0.3);
      break;
  }
}

// Styles 0 to 10 are listed and any other index draws the last. Wisps, beads and flowers come
// after the cap, which would otherwise cover them.
void front_hair_female(const HairPen& h, int index) {
  switch (index) {
    case 0:  // centre part, long side locks
      h.mass(h.sym({{0, -44},
                    {20, -41},
                    {33, -29},
                    {37, -10},
                    {38, 10},
                    {38, 32},
                    {37, 52},
                    {34, 62},
                    {31, 48},
                    {29, 26},
                    {28, 4},
                    {25, -8},
                    {17, -17},
                    {7, -22},
                    {0, -23}}),
             {0, -42}, 16);
      break;
    case 1:  // blunt fringe, straight side locks
      // The inner edge stays at y -4 from x 28 to the centre, which cuts the fringe level. The
      // false repeats the default only so that the tension after it can be given.
      h.mass(h.sym({{0, -45},
                    {22, -42},
                    {35, -28},
                    {38, -10},
                    {38, 14},
                    {38, 40},
                    {37, 50},
                    {31, 50},
                    {30, 30},
                    {29, 8},
                    {28, -4},
                    {20, -4},
                    {10, -4},
                    {0, -4}}),
             {0, -42}, 20, false, 0.7);
      break;
    case 2:  // side-swept fringe, one long lock
      h.mass(h.Ps({{0, -44},  {20, -41}, {34, -29},  {38, -10},  {39, 14},  {38, 40},
                   {36, 56},  {31, 44},  {29, 20},   {28, 2},    {22, -6},  {12, -9},
                   {2, -12},  {-8, -16}, {-16, -20}, {-24, -16}, {-29, -4}, {-31, 8},
                   {-35, 14}, {-38, 0},  {-37, -12}, {-34, -29}, {-20, -41}}),
             {-14, -40}, 16);
      break;
    case 3:  // centre part with wisps over the brow
      h.mass(h.sym({{0, -44},
                    {20, -41},
                    {33, -29},
                    {37, -10},
                    {37, 8},
                    {35, 22},
                    {31, 14},
                    {28, 0},
                    {25, -10},
                    {17, -18},
                    {7, -22},
                    {0, -22}}),
             {0, -42}, 14);
      for (const auto& [x, tip] : std::vector<std::pair<double, double>>{
               {-16, -6}, {-8, -3}, {-1, -5}, {6, -2}, {13, -4}, {19, -8}})
        h.lock({{x * 0.8, -24}, {x * 0.95 + 1, -15}, {x * 1.1 + 2.5, tip}}, 4.0, 3.0, 0.2);
      break;
    case 4:  // swept back, a flower at the side
      h.mass(h.sym({{0, -45},
                    {21, -42},
                    {34, -29},
                    {37, -12},
                    {37, 4},
                    {35, 14},
                    {31, 4},
                    {27, -10},
                    {18, -18},
                    {8, -21},
                    {0, -22}}),
             {0, -19}, 14);
      h.flower({29, -27}, 7);
      h.flower({34, -17}, 4.5);
      break;
    case 5:  // curtain fringe
      h.mass(h.sym({{0, -44},
                    {20, -41},
                    {33, -29},
                    {37, -10},
                    {38, 10},
                    {37, 30},
                    {34, 38},
                    {31, 26},
                    {28, 10},
                    {25, -2},
                    {18, -8},
                    {10, -14},
                    {4, -19},
                    {0, -20}}),
             {0, -42}, 16);
      break;
    case 6:  // short front, cut at the chin
      h.mass(h.sym({{0, -45},
                    {22, -42},
                    {35, -28},
                    {39, -8},
                    {40, 14},
                    {38, 34},
                    {33, 42},
                    {29, 34},
                    {28, 14},
                    {27, -2},
                    {22, -8},
                    {12, -9},
                    {0, -8}}),
             {0, -42}, 18);
      break;
    case 7:  // centre part, two braids over the shoulders
      h.mass(h.sym({{0, -44},
                    {20, -41},
                    {33, -29},
                    {37, -10},
                    {37, 8},
                    {35, 22},
                    {31, 14},
                    {28, 0},
                    {25, -10},
                    {17, -18},
                    {7, -22},
                    {0, -23}}),
             {0, -42}, 14);
      for (int s : {-1, 1}) {
        // The segments step down and outwards while shrinking: the first is at y 16 with r 6.2,
        // the last at y 93 with r 4.1. Each is a mass of its own, with its own shading and
        // outline, so the braid reads as separate twists.
        for (int i = 0; i < 8; ++i) {
          const double y = 16 + i * 11.0, x = s * (35 + i * 1.6);
          const double r = 6.2 - i * 0.3;
          h.mass(h.Ps({{x - r, y}, {x, y - r * 1.1}, {x + r, y}, {x, y + r * 1.1}}),
                 {x - s * r * 0.6, y - r}, 3, false, 1.1);
        }
        // The bead sits at y 104, where a ninth segment would have been, and closes the braid.
        h.bead({s * 48.5, 104}, 2.4);
      }
      break;
    case 8:  // centre part, a string of beads at the hairline
      h.mass(h.sym({{0, -44},
                    {20, -41},
                    {33, -29},
                    {37, -10},
                    {38, 10},
                    {37, 34},
                    {35, 44},
                    {31, 32},
                    {29, 12},
                    {27, -4},
                    {22, -12},
                    {14, -19},
                    {6, -22},
                    {0, -23}}),
             {0, -42}, 16);
      // Nine beads follow a parabola that droops towards the temples: y is -25 in the middle and
      // -17.8 at x = 20.8 on either side.
      for (int i = -4; i <= 4; ++i) {
        const double x = i * 5.2, y = -25 + i * i * 0.45;
        h.bead({x, y}, 1.9);
      }
      h.bead({0, -18}, 2.8);
      break;
    case 9:  // side part with a dangling hairpin
      h.mass(h.Ps({{-8, -45},  {14, -43}, {31, -31}, {37, -12}, {38, 10},  {37, 32},   {34, 42},
                   {31, 28},   {29, 10},  {26, -2},  {18, -10}, {8, -15},  {-4, -19},  {-14, -21},
                   {-22, -18}, {-27, -8}, {-30, 4},  {-33, 10}, {-37, -4}, {-36, -20}, {-28, -36}}),
             {-10, -42}, 16);
      h.jade_pin({34, -36}, {10, -26}, 2.0);
      // The three threads hang from near the pin's beaded end and grow longer outwards, at 9, 13
      // and 17. Equal widths keep the lock from tapering, and the bead overlaps the thread's lower
      // end.
      for (int i = 0; i < 3; ++i) {
        const double x = 31 + i * 3.5, y0 = -33, len = 9 + i * 4.0;
        h.lock({{x, y0}, {x + 0.5, y0 + len * 0.5}, {x + 1, y0 + len}}, 0.6, 0.6, 0.6);
        h.bead({x + 1, y0 + len + 1.5}, 2.0);
      }
      break;
    case 10:  // a long lock swept over one side
      // The right side runs down to y 80 while the left stops near 6, hence a full outline and no
      // mirroring.
      h.mass(h.Ps({{0, -45},  {22, -42}, {35, -28},  {39, -6},   {41, 20},   {42, 48},
                   {40, 70},  {34, 80},  {33, 60},   {30, 36},   {27, 14},   {24, 0},
                   {16, -10}, {6, -16},  {-6, -20},  {-16, -22}, {-25, -16}, {-28, -4},
                   {-33, 6},  {-37, -6}, {-35, -26}, {-20, -41}}),
             {-12, -42}, 18);
      break;
    default:  // soft fringe, two long strands framing the face
      h.mass(h.sym({{0, -44},
                    {20, -41},
                    {33, -29},
                    {37, -10},
                    {37, 8},
                    {35, 20},
                    {31, 12},
                    {28, -2},
                    {22, -8},
                    {14, -12},
                    {7, -10},
                    {3, -13},
                    {0, -11}}),
             {0, -42}, 16);
      h.lock_pair({{5, -14}, {14, -8}, {24, -4}, {30, 12}, {33, 40}, {35, 56}}, 2.6, 2.0, 0.3);
      break;
  }
}

// Children have one fixed style for each sex, so no index is passed in.
void back_hair_child(const HairPen& h, bool girl) {
  h.skull();
  if (girl) {
    for (int s : {-1, 1}) {
      h.bun({s * 27.0, -38}, 11, 10);
      h.bead({s * 27.0, -26}, 2.2);
      h.lock({{s * 30.0, -30}, {s * 38.0, -14}, {s * 42.0, 6}}, 4.0, 3.0, 0.5);
    }
  } else {
    for (int s : {-1, 1}) h.bun({s * 22.0, -42}, 9, 8);
  }
}

void front_hair_child(const HairPen& h, bool girl) {
  if (girl) {
    h.mass(h.sym({{0, -44},
                  {22, -41},
                  {35, -28},
                  {38, -10},
                  {38, 10},
                  {36, 26},
                  {31, 22},
                  {29, 6},
                  {27, -6},
                  {18, -6},
                  {9, -8},
                  {0, -7}}),
           {0, -42}, 18);
  } else {
    // The inner edge swings between y -6 and -10, which gives the boy an uneven fringe where the
    // girl's is nearly level.
    h.mass(h.sym({{0, -45},
                  {22, -42},
                  {35, -28},
                  {38, -10},
                  {37, 6},
                  {34, 12},
                  {31, 2},
                  {27, -8},
                  {20, -6},
                  {14, -10},
                  {8, -6},
                  {3, -10},
                  {0, -8}}),
           {0, -42}, 18, false, 0.8);
  }
}

}  // namespace

void paint_back_hair(cairo_t* cr, const Frame& f, int index) {
  const HairPen h(cr, f);
  // The child test comes first, so a girl gets the child's hair and not an adult female style.
  if (f.child)
    back_hair_child(h, f.female);
  else if (f.female)
    back_hair_female(h, index);
  else
    back_hair_male(h, index);
}

// The index is counted separately from the back layer's. Men have eight styles in each layer, but
// women have six at the back and twelve in front, so one number cannot stand for both.
void paint_front_hair(cairo_t* cr, const Frame& f, int index) {
  const HairPen h(cr, f);
  if (f.child)
    front_hair_child(h, f.female);
  else if (f.female)
    front_hair_female(h, index);
  else
    front_hair_male(h, index);
}

}  // namespace sc::tools
