/*
 * Builds display text about a person and the sect; nothing here changes a stat. The breakdown
 * starts at reeffecthelp, which finds the person by id and hands one string to the builder for the
 * stat number. A builder writes the base from the dns tables first, then appends a line per
 * source, mostly through res1 for effect values and traitline for traits. Labels come from the
 * dns::af text table, while the sizes of trait bonuses are literals in this code, so they must be
 * kept equal to the rules that apply them.
 */
#include "screens/person_texts.h"

#include <cstdio>

#include "core/dns.h"
#include "core/formatters.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "members/daily_life.h"
#include "members/relations.h"
#include "platform/rich_text.h"

namespace {

using dns::af;
using dns::textkey;

// An effect value in its general form: up to seven significant digits, no trailing zeros.
std::string general(float v) {
  // Seven digits with sign, point and exponent stay well below 32 characters; 12.5 gives "12.5"
  // and 3.0 gives "3".
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(v));
  return text;
}

std::string num(int v) {
  return std::to_string(v);
}

// The partner adds to experience and breakthroughs while present and alive, or as a pet.
bool partnercounts(SectState& sect, const person& p) {
  // -1 stands for no partner; an id missing from sect.persons counts as none too. A pet passes
  // without the checklive test that any other partner must meet.
  if (p.partner == -1) return false;
  auto it = sect.persons.find(p.partner);
  if (it == sect.persons.end()) return false;
  return it->second->ispet || members::checklive(sect, p.partner);
}

void traitline(const person& p, std::string& s1, Trait t, const char* bonus) {
  if (p.hastag(t)) s1 += af[textkey("tag", to_int(t))] + bonus + "\n";
}

void expspeed(SectState& sect, const person& p, std::string& s1) {
  const int g = life::qualityrow(p.linggen());
  // The table holds hundredths, so an entry of 150 becomes 1.5. Dividing by 100.0 keeps the
  // fraction whatever the table's number type.
  s1 += af[textkey("linggen", g)] + " " + twodecimals(dns::lg_exp[g] / 100.0) + "\n";
  res1(sect, p, s1, kStatExp);
  traitline(p, s1, Trait::Perceptive, " +5%");
  traitline(p, s1, Trait::Prodigy, " +100%");
  traitline(p, s1, Trait::DaoBody, " +100%");
  traitline(p, s1, Trait::FoxBlood, " +50%");
  traitline(p, s1, Trait::CatBlood, " +50%");
  if (partnercounts(sect, p)) s1 += af["helpinfo13"] + "10%\n";
  if (p.hastag(Trait::Fallen)) s1 += af["tag15"] + af["helpinfo10"] + "100%\n";
  // This line needs both nomoney and a job number below 1, and it names the cause without a size.
  if (p.nomoney && to_int(p.job()) < 1) s1 += af["helpinfo7"] + "\n";
}

void atkmax(SectState& sect, person& p, std::string& s1) {
  const int l = p.level_l(), s = p.level_s(), g = life::qualityrow(p.linggen());
  s1 += relevel(l, s) + " " + num(life::cell(dns::baseatk, l, s)) + "\n";
  s1 += af[textkey("linggen", g)] + " " + num(dns::lg_atkmax[g]) + "%\n";
  // The key names the source whatever the sign of its value.
  const std::pair<const effectvec*, const char*> sources[] = {
      {&p._effect0, "helpinfo1"}, {&p._effect1, "helpinfo2"}, {&p._effect2, "helpinfo3"}};
  // Each source can give two lines under one label: slot 2 is a percentage and slot 3 a flat
  // amount. With 5 and 120 it writes "5%" and then "120". Stat 2 therefore does not go through
  // res1, which reads one slot and would miss the flat part.
  auto add = [&](float percent, float flat, const char* key) {
    if (percent != 0) s1 += af[key] + general(percent) + "%\n";
    if (flat != 0) s1 += af[key] + general(flat) + "\n";
  };
  for (const auto& [effect, key] : sources) add((*effect)[2], (*effect)[3], key);
  add(sect.rooteffect[2], sect.rooteffect[3], "helpinfo5");
  traitline(p, s1, Trait::Robust, " +10%");
  traitline(p, s1, Trait::InbornStrength, " +100%");
  traitline(p, s1, Trait::FoxCompanion, " +100%");
  traitline(p, s1, Trait::CatCompanion, " +100%");
  if (p.hastag(Trait::Injured)) s1 += af["tag11"] + af["helpinfo14"] + "10%\n";
}

// The element that helps a work stat, and the building kind whose element bonus it reads.
struct WorkElement {
  int stat, element, kind;
};
// The first row reads: stat 4 is helped by element 2, and its bonus stands in _lg_work[3]. No stat
// occurs twice, so work adds at most one element line.
constexpr WorkElement kWorkElements[] = {{4, 2, 3}, {5, 4, 4}, {6, 3, 5}, {7, 0, 6}, {10, 1, 2}};

void work(SectState& sect, const person& p, std::string& s1, int stat) {
  s1 += af["helpinfo0"] + " 100%\n";
  res1(sect, p, s1, stat);
  if (stat == 4 || stat == 5) traitline(p, s1, Trait::Diligent, " +10%");
  if (stat == 6) traitline(p, s1, Trait::AlchemyProdigy, " +100%");
  for (const WorkElement& w : kWorkElements)
    if (w.stat == stat && p.lgs[w.element])
      s1 += af["helpinfo12"] + af["helpinfo10"] + num(p._lg_work[w.kind]) + "%\n";
}

void lvupsrate(SectState& sect, person& p, std::string& s1) {
  const int l = p.level_l(), s = p.level_s();
  s1 += relevel(l, s) + " " + num(life::cell(dns::lvup, l, s)) + "%\n";
  // std::to_string writes a sign for negatives alone, so the plus is added by hand: 5 gives "+5%",
  // 0 gives "+0%" and -5 gives "-5%".
  s1 += af["helpinfo9"] + (p.feel() >= 0 ? "+" : "") + num(p.feel()) + "%\n";
  s1 += af["helpinfo11"] + num(p.dan() * dns::danbuff) + "%\n";
  res1(sect, p, s1, kStatLvup);
  if (partnercounts(sect, p)) s1 += af["helpinfo13"] + num(dns::parbuff) + "%\n";
  traitline(p, s1, Trait::Ruthless, " +10%");
  traitline(p, s1, Trait::Ambitious, " +10%");
}

void lvupdrate(SectState& sect, const person& p, std::string& s1) {
  // The danger base depends on the realm alone; level_s plays no part, unlike in lvupsrate.
  const int l = life::realmrow(p.level_l());
  s1 += af[textkey("level_l", l)] + " " + num(dns::danger[l]) + "%\n";
  res1(sect, p, s1, kStatDanger);
  traitline(p, s1, Trait::Blessed, " -10%");
  if (p.fu() >= 1) s1 += af["helpinfo15"] + num(p.fu() * dns::fueffect) + "%\n";
}

}  // namespace

std::string shownname(const person& p) {
  return sc::escape_rich_text(p.namel + p.namef);
}

std::string originname(const SectState& sect, const person& p0) {
  // The sect's own name is state held in sect.helps and is escaped like a person's name; the other
  // origins use the text table as it is.
  if (p0.fami() == Origin::Sect) return sc::escape_rich_text(sect.helps["homename"]);
  return af[textkey("fami", to_int(p0.fami()))];
}

std::string reeffecthelp(SectState& sect, int p0n, int num) {
  auto it = sect.persons.find(p0n);
  if (it == sect.persons.end()) return "";
  person& p = *it->second;
  std::string s1;
  switch (num) {
    case kStatExp:
      expspeed(sect, p, s1);
      break;
    case kStatAtk:
      atkmax(sect, p, s1);
      break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 10:
      work(sect, p, s1, num);
      break;
    case kStatLvup:
      lvupsrate(sect, p, s1);
      break;
    case kStatDanger:
      lvupdrate(sect, p, s1);
      break;
    default:
      break;
  }
  return s1;
}

std::string& res1(const SectState& sect, const person& p0, std::string& s1, int num) {
  // The effect vectors are indexed directly below, so a number outside 0 to effectlength - 1
  // leaves the text as it was.
  if (num < 0 || num >= dns::effectlength) return s1;
  const float manuals = p0._effect0[num], artifacts = p0._effect1[num],
              inheritance = p0._effect2[num], merit = sect.rooteffect[num];
  if (manuals != 0) s1 += af["helpinfo1"] + general(manuals) + "%\n";
  // A negative artifact or inheritance value takes a label of its own; manuals and merit keep one
  // label for either sign.
  if (artifacts != 0)
    s1 += af[artifacts > 0 ? "helpinfo2" : "helpinfo20"] + general(artifacts) + "%\n";
  if (inheritance != 0)
    s1 += af[inheritance >= 0 ? "helpinfo3" : "helpinfo30"] + general(inheritance) + "%\n";
  if (merit != 0) s1 += af["helpinfo5"] + general(merit) + "%\n";
  return s1;
}
