/*
 * Puts items into words and works out what they give a person. A condition is a set of integer
 * arrays that cond::getcond renders as text and person::ccond tests against the person. The bonus
 * sums are kept apart, _effect0 for manuals, _effect1 for worn artifacts and _effect2 for the
 * inheritance, and an item enters its sum only if ccond holds, scaled by rootshare. Names are made
 * on first use and then kept.
 */
#include "core/items.h"

#include <algorithm>
#include <cstddef>

#include "core/codes.h"
#include "core/dns.h"
#include "core/formatters.h"
#include "core/sect_state.h"
#include "platform/random.h"

namespace {

using dns::af;
using dns::textkey;

constexpr int kExcluded = 0;
constexpr int kRequired = 2;

// One list of a condition in words: the required entries after one heading, the allowed
// ones (anything but 0 and 2) after another.
struct condpart {
  std::string required, allowed;
  bool anyrequired = false, anyexcluded = false;
};

template <std::size_t N, class Word>
condpart wordpart(const std::array<int, N>& c, std::string_view reqhead, std::string_view allowhead,
                  Word word) {
  // Both texts start with their heading, so their being non-empty does not show that an entry was
  // added; the two flags tell that.
  condpart part{std::string(reqhead), std::string(allowhead)};
  for (std::size_t k = 0; k < N; ++k) {
    if (c[k] == kRequired) {
      part.anyrequired = true;
      part.required += word(static_cast<int>(k));
    } else if (c[k] == kExcluded) {
      part.anyexcluded = true;
    } else {
      part.allowed += word(static_cast<int>(k));
    }
  }
  return part;
}

// Roots and elements: the required entries, else the allowed ones when any is excluded.
std::string either(const condpart& p) {
  // A required entry makes the allowed list pointless, and with nothing excluded there is no
  // restriction to print.
  if (p.anyrequired) return p.required;
  if (p.anyexcluded) return p.allowed;
  return {};
}

// Realms and weapons: the required entries, and also the allowed ones when any is excluded.
std::string both(const condpart& p) {
  std::string text;
  if (p.anyrequired) text += p.required;
  if (p.anyexcluded) text += p.allowed;
  return text;
}

// False when the entry the person stands at is excluded or another entry is required.
template <std::size_t N>
bool fitsone(const std::array<int, N>& c, int at) {
  // With at = -1 no entry is the person's own, so exclusions cannot fail and any required entry
  // does. Two required entries can never both be met.
  for (std::size_t k = 0; k < N; ++k) {
    bool here = static_cast<int>(k) == at;
    if (here ? c[k] == kExcluded : c[k] == kRequired) return false;
  }
  return true;
}

// Adds factor x the item's bonus to v.
void addshare(effectvec& v, const effectvec& effect, float factor) {
  for (int k = 0; k < dns::effectlength; ++k) v[k] += factor * effect[k];
}

// The record under id, or null: a worn or held id that names nothing gives no bonus.
template <class Map>
auto* lookup(Map& map, int id) {
  auto it = map.find(id);
  return it == map.end() ? nullptr : it->second.get();
}

}  // namespace

std::string pickword(std::string_view key) {
  std::string_view text = af[key];
  // One word more than there are commas, so a missing key, which reads as "", counts as one empty
  // word.
  auto n = static_cast<int>(std::count(text.begin(), text.end(), ',')) + 1;
  std::size_t start = 0;
  // Skips k commas: in "a,b,c" with k = 1, start becomes 2 and the next comma is at 3, which
  // leaves "b". For the last word find returns npos and substr stops at the end of the text.
  for (int k = sc::random_source().range(0, n); k > 0; --k) start = text.find(',', start) + 1;
  return std::string(text.substr(start, text.find(',', start) - start));
}

// ---- conditions --------------------------------------------------------------------------

std::string cond::getcond() const {
  std::string text;
  if (c0[0] == kRequired)
    text += af["cond00"];
  else if (c0[1] == kRequired)
    text += af["cond01"];

  auto spaced = [](std::string_view stem) {
    return [stem](int k) { return af[textkey(stem, k)] + " "; };
  };
  text += either(wordpart(c2, af["cond10"], af["cond11"], spaced("linggen")));
  std::string elements =
      either(wordpart(c1, af["cond100"], af["cond11"], [](int k) { return af[textkey("lg", k)]; }));
  // either gives "" when the elements are unrestricted; the closing word would then stand alone.
  if (!elements.empty()) text += elements + af["linggen"];
  text += both(wordpart(c3, af["cond10"], af["cond11"], spaced("level_l")));
  text += both(wordpart(c4, af["cond40"], af["cond41"], spaced("equip4")));
  // The parts after the first open with a space that keeps them apart from the sex
  // restriction; without one the line would start with it.
  text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
  return text;
}

std::string myobj::geteffs() const {
  std::string text;
  for (int i = 0; i < dns::effectlength; ++i) {
    if (effect[i] == 0) continue;
    constexpr int kDeathRisk = 9;
    text += af[textkey("effect", i)];
    // A helpful death-risk effect is stored as a negative number and shown as a positive one: -10
    // reads 10.00.
    text += twodecimals(i == kDeathRisk ? -effect[i] : effect[i]);
    // Kinds 1 and 3 are shown as plain amounts, the others as percentages.
    if (i != 1 && i != 3) text += "%";
    text += " ";
  }
  return text + "\n" + cond.getcond();
}

// ---- artifacts, manuals, inheritances ----------------------------------------------------

void equip::set_owner(SectState& sect, int v) {
  _owner = v;
  // Counted and marked on each call, even when v is already the owner.
  ++sect.handovers;
  sect.marks.equips.emplace_back(type, id);
  onchange = true;
}

const std::string& equip::name() {
  // An empty _name means not yet named, so set_name("") makes the next call roll a new name.
  if (_name.empty()) _name = initname();
  return _name;
}

void equip::set_name(std::string v) {
  _name = std::move(v);
  onchange = true;
}

void equip::set_mar(bool v) {
  mar = v;
  onchange = true;
}

std::string equip::initname() {
  constexpr int kSpiritLevel = 5;
  std::string syllables = pickword("soulname");
  syllables += pickword("soulname");
  // Only levels 6 and 7 get a soulname, the same syllables that end the artifact's name. This side
  // effect is why the method is not const.
  if (level > kSpiritLevel) soulname = syllables;
  return af[textkey("mlevel", level)] + af[textkey("equip", type, type1)] + "\u00b7" + syllables;
}

void equip::faceto() {
  if (soulface) splitface(*soulface, facekey, facevalue);
}

bool equip::toface() {
  // No stored keys means no face to rebuild, which counts as success and leaves soulface as it
  // was.
  if (facekey.empty()) return true;
  // emplace puts a fresh face in soulface before joinface fills it, so soulface holds a value even
  // when the result is false.
  return joinface(soulface.emplace(), facekey, facevalue);
}

const std::string& book::name() {
  if (_name.empty()) _name = initname();
  return _name;
}

std::string book::initname() const {
  std::string text;
  for (int i = 0; i < 8; ++i)
    if (cond.c1[i] == kRequired) text += af[textkey("lg", i)];
  // Only the first kind with a positive bonus names the manual; later ones are left out.
  for (int k = 0; k < dns::effectlength; ++k) {
    if (effect[k] > 0) {
      text += af[textkey("book", k)];
      break;
    }
  }
  return text;
}

const std::string& legacy::name() {
  if (_name.empty()) _name = initname();
  return _name;
}

std::string legacy::initname() const {
  std::string text;
  for (int i = 0; i < 8; ++i)
    if (cond.c1[i] == kRequired) text += af[textkey("lg", i)];
  bool weapon = false;
  for (int k = 0; k < 6; ++k) {
    if (cond.c4[k] != kRequired) continue;
    weapon = true;
    text += af[textkey("equip4", k)];
  }
  // The ending differs when at least one weapon kind was named.
  return text + af[weapon ? "legacyname0" : "legacyname"];
}

// ---- a person's use of items -------------------------------------------------------------

bool person::ccond(const SectState& sect, const ::cond& c) const {
  constexpr int kWeapon = to_int(Slot::Weapon);
  int weapon = -1;
  // Stays -1 when the weapon slot names no record. A weapon with mar set still counts here, though
  // addequipeff takes no bonus from it.
  if (const ::equip* w = lookup(sect.equips[kWeapon], equip[kWeapon])) weapon = w->type1;

  // Barred by its own sex excluded or by the other one required.
  const Sex s = sex();
  // A person of neither sex skips this test, so a sex restriction does not bar them.
  if (s == Sex::Male || s == Sex::Female) {
    const int own = sex_row(s);
    if (c.c0[own] == kExcluded || c.c0[1 - own] == kRequired) return false;
  }
  for (int i = 0; i < 8; ++i) {
    // Every element held must not be excluded and every required one must be held; requiring 0 and
    // 3 needs both.
    if (lgs[i] ? c.c1[i] == kExcluded : c.c1[i] == kRequired) return false;
  }
  return fitsone(c.c2, _linggen) && fitsone(c.c3, _level_l) && fitsone(c.c4, weapon);
}

float person::rootshare(const ::cond& c) const {
  int n = 0, m = 0;
  for (int i = 0; i < 8; ++i) {
    if (!lgs[i]) continue;
    ++n;
    if (c.c1[i] == kRequired) ++m;
  }
  // The share of the person's elements that the condition requires: holding three with one
  // required gives 1/3 of the bonus. With none required it is 1; m > 0 implies n > 0, so the
  // division is sound.
  return m == 0 ? 1.0f : static_cast<float>(m) / static_cast<float>(n);
}

void person::setequip(const SectState& sect, int type, int id0) {
  // Stored before the sums, because ccond reads the weapon from equip. A new weapon can change
  // whether other artifacts and the inheritance fit, so both sums are redone in full. The
  // artifact's own owner is not touched here.
  equip[type] = id0;
  onchange = true;
  addequipeff(sect);
  addlegacyeff(sect);
}

void person::addequipeff(const SectState& sect) {
  // Cleared first, so repeated calls do not pile up; the same holds for the other two full sums.
  _effect1.fill(0);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (equip[slot] == -1) continue;
    const ::equip* e = lookup(sect.equips[slot], equip[slot]);
    if (!e || e->mar || !ccond(sect, e->cond)) continue;
    addshare(_effect1, e->effect, rootshare(e->cond));
  }
}

void person::addlegacyeff(const SectState& sect) {
  _effect2.fill(0);
  if (_legacy == -1) return;
  const ::legacy* l = lookup(sect.legacys, _legacy);
  if (!l || !ccond(sect, l->cond)) return;
  addshare(_effect2, l->effect, rootshare(l->cond));
}

void person::addbookeff(const SectState& sect) {
  onchange = true;
  _effect0.fill(0);
  // Goes through all the sect's manuals; addabookeff leaves out those that do not fit.
  for (const auto& [id0, b] : sect.books) addabookeff(sect, *b);
}

void person::addabookeff(const SectState& sect, const ::book& b) {
  onchange = true;
  if (!ccond(sect, b.cond)) return;
  // Adds to the sum without clearing it, so a second call for the same manual counts it twice;
  // addbookeff starts afresh.
  addshare(_effect0, b.effect, rootshare(b.cond));
}
