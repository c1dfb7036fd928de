/*
 * Carries a sect from its end or restart to a new founding, with the merit in sf["gongde"] as the
 * thread between the steps. A restart resets that merit, a new game adds what the population
 * earned, and the founding spends it on the person stored under id 0. The test of an action only
 * reads the state and answers with a code, empty when nothing stands in the way; apply does not
 * repeat those checks. previousfounder reads person 0, so it has to run before preparefounding
 * puts a fresh founder there.
 */
#include "members/founding_actions.h"

#include <memory>

#include "core/codes.h"
#include "core/convert.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "platform/text_encoding.h"

namespace members {

namespace {

constexpr int kPeoplePerMerit = 5000;
constexpr int kDefaultQuality = 6;
constexpr std::size_t kNameLength = 2;      // characters of a family or given name
constexpr std::size_t kSectNameLength = 5;  // characters of the sect's name

// What a restart keeps of the settings store.
constexpr std::array<const char*, 7> kKeptSettings = {
    "music", "se", "fulls", "autoselect", "gamespeed", "savetime", "lan"};

ActionResult waitforsave(const SectState& sect) {
  return {sect.onsave ? "waitsave" : "", 0};
}

}  // namespace

int regongde(const SectState& sect) {
  // The fraction is dropped: 12400 people give 2.48, so 2 merit.
  return trunc_cast<int>(sect.floats["people"] / kPeoplePerMerit);
}

int cgongde(const SectState& sect) {
  int merit = sect.sf["gongde"];
  auto it = sect.persons.find(0);
  if (it == sect.persons.end()) return merit;
  const person& p = *it->second;
  // Table entries are added, not subtracted, so one that costs merit has to be negative. The
  // stored budget stays untouched here.
  merit += dns::lg_gd[p.linggen()];
  for (std::size_t i = 0; i < dns::tag_start.size(); ++i)
    if (p.hastag(dns::tag_start[i])) merit += dns::tag_gd[i];
  return merit;
}

std::optional<FounderIdentity> previousfounder(const SectState& sect) {
  auto it = sect.persons.find(0);
  if (it == sect.persons.end()) return std::nullopt;
  const person& p = *it->second;
  return FounderIdentity{p.namel, p.namef, sect.helps["homename"], p.face};
}

void preparefounding(SectState& sect, const std::optional<FounderIdentity>& before) {
  sect.loadsc = false;  // play begins after the opening fight
  sect.ints["writer"] = -1;
  for (int place = kFirstWorkPlace; place <= kLastWorkPlace; ++place)
    sect.ints[dns::textkey("work", place, "boss")] = -1;
  sect.ints["championtime"] = dns::championtime;

  auto made = std::make_unique<person>();
  person& p = *made;
  // With an earlier founder the merit and settings already in sf stay as they are; only the other
  // branch writes them.
  if (before) {
    p.namel = before->namel;
    p.namef = before->namef;
    p.face = before->face;
    sect.helps["homename"] = before->homename;
  } else {
    p.namel = dns::af["fnamel"];
    p.namef = dns::af["fnamef"];
    sect.helps["homename"] = dns::af["fhomename"];
    p.face = randomface(Sex::Male);
    sect.sf["gongde"] = kStartMerit;
    p.dojob1 = true;
    sect.sf["autoselect"] = 1;
    sect.sf["gamespeed"] = 1;
    sect.sf["savetime"] = 1;
  }
  p.id = 0;
  p.set_linggen(kDefaultQuality);
  p.set_age(kFounderAge);
  p.set_fami(Origin::Wanderer);
  p.set_level_l(1);
  p.set_level_s(0);
  p.set_job(Post::Leader);
  sect.persons[0] = std::move(made);
  sect.ints["fighttar"] = 0;
}

ActionResult RestartGame::test(const SectState& sect) const {
  return waitforsave(sect);
}

void RestartGame::apply(SectState& sect) const {
  // Copied out before sf is replaced below. The optional tells a stored 0 from a missing key,
  // which stays missing afterwards.
  std::array<std::optional<int>, kKeptSettings.size()> kept;
  for (std::size_t i = 0; i < kKeptSettings.size(); ++i)
    if (const int* v = sect.sf.re.find(kKeptSettings[i])) kept[i] = *v;
  sect.sf = mydicint{};
  sect.sf["gongde"] = kStartMerit;
  for (std::size_t i = 0; i < kKeptSettings.size(); ++i)
    if (kept[i]) sect.sf[kKeptSettings[i]] = *kept[i];
}

ActionResult NewGame::test(const SectState& sect) const {
  return waitforsave(sect);
}

void NewGame::apply(SectState& sect) const {
  // Reads the old population, so it must run before that is cleared. With 1 merit left and 12400
  // people the budget becomes 3.
  sect.sf["gongde"] += regongde(sect);
}

FoundSect::FoundSect(std::string_view family, std::string_view given, std::string_view sectname,
                     const std::array<bool, 8>& elements)
    : namel_(sc::utf8_substr(family, 0, kNameLength)),
      namef_(sc::utf8_substr(given, 0, kNameLength)),
      homename_(sc::utf8_substr(sectname, 0, kSectNameLength)),
      elements_(elements) {}

ActionResult FoundSect::test(const SectState& sect) const {
  if (namel_.empty() || namef_.empty()) return {"noname1", 0};
  if (homename_.empty()) return {"noname2", 0};
  const int left = cgongde(sect);
  // The screen offers only what the budget covers; its help says what merit pays for.
  if (left < 0) return {"helpgongde", 0};
  // The number returned is the price: a budget of 3 with 1 left gives 2.
  return {"", static_cast<double>(sect.sf["gongde"] - left)};
}

void FoundSect::apply(SectState& sect) const {
  person& p = *sect.persons.at(0);
  p.namel = namel_;
  p.namef = namef_;
  p.lgs = elements_;
  p.onchange = true;
  sect.helps["homename"] = homename_;
  sect.ints["job1"] = 0;
  // The remainder replaces the budget, so a second apply would charge the same founder again.
  sect.sf["gongde"] = cgongde(sect);
}

}  // namespace members
