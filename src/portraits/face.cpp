/*
 * Builds faces as ordered maps of key to number, either from scratch for a sex or by mixing two
 * parents. Part indices are limited by the dns tables, read at the row sex_row gives, while
 * colours come from plain ranges or fixed numbers. The draws share one random source, so the order
 * of the set calls decides which draw lands on which key. The portrait dressing reads these maps
 * and refuses a face that lacks a key it needs.
 */
#include "portraits/face.h"

#include "core/dns_tables.h"
#include "platform/random.h"

namespace {

// A part index 0..top, both ends possible: a float over [0, top + 0.99] truncated, so the
// top index comes out slightly less often than the others.
int draw_index(int top) {
  // top is the highest index, not a count: for 3 the range is 0 to 3.99, so 0, 1 and 2 each come
  // up about 25.1 percent of the time and 3 about 24.8.
  return static_cast<int>(sc::random_source().range(0.0f, top + 0.99f));
}

// Colour draws include `lo` and exclude `hi`.
int draw_colour(int lo, int hi) {
  return sc::random_source().range(lo, hi);
}

void draw_colour_set(facemap& face, const char* part) {
  const std::string stem(part);
  face.set(stem + "val", draw_colour(20, 160));
  face.set(stem + "sat", draw_colour(20, 120));
  face.set(stem + "hue", draw_colour(0, 360));
}

}  // namespace

facemap randomface(Sex sex) {
  const int k = sex_row(sex);
  facemap face;
  face.set("type", to_int(sex));
  face.set("body", draw_index(dns::c_bodyn[k]));
  face.set("bhair", draw_index(dns::c_bhairn[k]));
  face.set("fhair", draw_index(dns::c_fhairn[k]));
  face.set("ear", 0);
  face.set("cloth", draw_index(dns::c_clothn[k]));
  face.set("brow", draw_index(dns::c_brown[k]));
  face.set("eye", draw_index(dns::c_eyen[k]));
  face.set("mou", draw_index(dns::c_moun[k]));
  face.set("bodyval", draw_colour(63, 110));
  face.set("bodysat", draw_colour(34, 130));
  face.set("bodyhue", 0);
  draw_colour_set(face, "hair");
  draw_colour_set(face, "cloth");
  draw_colour_set(face, "eye");
  return face;
}

facemap randomsoulface(Sex sex) {
  const int k = sex_row(sex);
  facemap face;
  face.set("type", to_int(sex));
  face.set("body", draw_index(dns::c_bodyn[k]));
  face.set("bodyval", 140);
  face.set("bodysat", 20);
  face.set("bodyhue", 0);
  face.set("bhair", draw_index(dns::c_bhairn[k]));
  face.set("fhair", draw_index(dns::c_fhairn[k]));
  face.set("hairval", 190);
  face.set("hairsat", 0);
  face.set("hairhue", 0);
  face.set("ear", 1);
  // -1 means no clothes, which is why this face can leave out the cloth colours and still be
  // rendered.
  face.set("cloth", -1);
  face.set("brow", draw_index(dns::c_brown[k]));
  face.set("eye", draw_index(dns::c_eyen[k]));
  face.set("eyeval", 100);
  face.set("eyesat", 200);
  face.set("eyehue", 230);
  face.set("mou", draw_index(dns::c_moun[k]));
  return face;
}

facemap beanface(Sex sex, const facemap& face1, const facemap& face2) {
  const int* type1 = face1.find("type");
  const bool first = type1 && *type1 == to_int(sex);
  facemap face = first ? face1 : face2;
  const facemap& colours = first ? face2 : face1;
  // A colour the other parent lacks stays as copied: a face from randomsoulface has no cloth
  // colours, so it passes none on.
  for (const char* key : {"bodyval", "bodysat", "bodyhue", "hairval", "hairsat", "hairhue",
                          "clothval", "clothsat", "clothhue", "eyeval", "eyesat", "eyehue"})
    if (const int* value = colours.find(key)) face.set(key, *value);
  // The hair ranges follow the requested sex, whatever the copied face's own type.
  const int k = sex_row(sex);
  face.set("fhair", draw_index(dns::c_fhairn[k]));
  face.set("bhair", draw_index(dns::c_bhairn[k]));
  return face;
}
