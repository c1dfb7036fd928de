// The sect chronicle's texts of codes 0 to 74: fights and raids, the workshop and the work
// places, deaths and breakthroughs, inheritances, finds, feuds, guests and departures.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "chronicle/chronicle_text.h"
#include "chronicle/history_cases.h"
#include "core/codes.h"
#include "core/dns.h"
#include "core/formatters.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "economy/staffing.h"

namespace chronicle::detail {

namespace {

using dns::textkey;

// Bits of RecordShape::persons: argument k is a person.
constexpr unsigned kR1 = 1u << 0;
constexpr unsigned kR2 = 1u << 1;
constexpr unsigned kR3 = 1u << 2;

constexpr RecordShape kNoText{};

// One row per code below 75, in code order. Every argument that becomes a name or preview
// link is marked: each writer names persons it has just looked up, and sect.persons never
// drops anyone a record can name (only a tournament winner nobody took, whose code 15 names
// nobody). The unmarked arguments that may be -1 are the factions of 54 to 58, 65, 66 and 73
// (-1 for a member) and the relations of 47 to 49 and 68 (-1 for a loved one). The cost-list tails
// of 1, 9, 13 and 27 and the unit flags of 59 and 61 are read only as far as the record goes.
constexpr std::array<RecordShape, kFirstLateCode> kShapes = {{
    {1, 0},          // 0 FightLost: r1 the fight target
    {1, 0},          // 1 FightWon: then the rewards
    {1, kR1},        // 2 DiedInFight
    {1, kR1},        // 3 DiedOfAge
    {1, kR1},        // 4 DiedInBreakthrough
    {1, 0},          // 5 ElixirBrewed: r1 the elixir
    {2, 0},          // 6 ArtifactForged: the artifact
    {1, kR1},        // 7 InheritanceFromMaster
    {3, kR1},        // 8 ArtifactFromMaster: r2, r3 the artifact
    {1, 0},          // 9 ExpeditionReturned: r1 the line, then the rewards
    {2, 0},          // 10 LineBrewedElixir: the line and the elixir
    {3, 0},          // 11 LineForgedArtifact: the line and the artifact
    {2, kR1},        // 12 ManualWritten: r2 the manual
    {0, 0},          // 13 OpeningFightWon: r1 (the target) is not shown
    {2, kR1 | kR2},  // 14 ChampionTakenIn
    {0, 0},          // 15 ChampionSentAway
    {2, kR1 | kR2},  // 16 ChampionGivenSpares
    {3, kR1 | kR2},  // 17 InheritancePassed: r3 the inheritance
    {2, kR1},        // 18 InheritanceUnclaimed: r2 the inheritance
    {2, kR1 | kR2},  // 19 ArtifactsToHeir
    {1, kR1},        // 20 ArtifactsToStorehouse
    {3, kR1},        // 21 BreakthroughFailed: r2, r3 the realm and stage
    {3, kR1},        // 22 LevelReached
    {1, kR1},        // 23 Ascended
    {0, 0},          // 24 FirstAscension
    {1, 0},          // 25 LadderRaised: r1 the points
    {0, 0},          // 26 EndPanelClosed
    {1, 0},          // 27 RaidLooted: r1 the fight target, then the losses
    {1, 0},          // 28 AttackRepelled
    {3, kR1},        // 29 JoyAtWork: r2 the building kind, r3 the mood gain
    {3, kR1},        // 30 Contentment
    {3, kR1},        // 31 Insight
    {2, kR1},        // 32 InheritanceFounded: r2 the inheritance
    {2, kR1},        // 33 WeaponSpiritAwoke: r2 the artifact
    kNoText,         // 34 Courtship
    {2, kR1 | kR2},  // 35 CourtshipAccepted: the suitor's faction is read
    {2, kR1 | kR2},  // 36 CourtshipRefused
    kNoText,         // 37 JoinedAsPartner
    {1, kR1},        // 38 GoodDay
    {3, kR1},        // 39 ArtifactFound: r2, r3 the artifact
    {3, kR1},        // 40 ArtifactFoundFighting
    {3, kR1},        // 41 ArtifactFoundOnExpedition
    {1, kR1},        // 42 Injured
    {3, kR1 | kR3},  // 43 EquippedByRelative: r2 the relation
    {3, 0},          // 44 HeavenlyArtifactGranted: the ladder level and the artifact
    {3, kR1},        // 45 ArtifactBroke
    {1, kR1},        // 46 DiedSuddenly
    {3, kR1 | kR3},  // 47 GriefLostStage: r2 the relation or -1
    {3, kR1 | kR3},  // 48 Grieved
    {3, kR1 | kR3},  // 49 GriefSpurredOn
    {3, kR1 | kR3},  // 50 SavedFromSuddenDeath: r2 the relation
    kNoText,         // 51 JoinedAsApprentice
    {2, kR1 | kR2},  // 52 RecruitAccepted
    {2, kR1 | kR2},  // 53 RecruitRefused
    {3, kR1 | kR3},  // 54 BecameEnemies: r2 the faction or -1
    {5, kR2 | kR3},  // 55 ArtifactGiven: r1 the faction or -1, r4, r5 the artifact
    {3, kR1 | kR3},  // 56 Beaten: r2 the faction or -1
    {5, kR1 | kR3},  // 57 ArtifactDamagedByEnemy: r2 the faction or -1
    {3, kR1 | kR3},  // 58 LoveUnanswered: r2 the faction or -1
    {4, kR2 | kR3},  // 59 LoveCostMoney: r1 the faction, r4 the money (r5 its unit)
    {2, kR2},        // 60 TurnedToEvilPath: r1 the former faction
    {3, kR1 | kR2},  // 61 EvilGuestSlain: r3 the bounty (r4 its unit)
    {2, kR1 | kR2},  // 62 EnemyFromEvilPath
    {2, kR1 | kR2},  // 63 AbductionRepelled
    {2, kR1 | kR2},  // 64 Abducted
    {3, kR1 | kR3},  // 65 BecameClose: r2 the faction or -1
    {3, kR1 | kR3},  // 66 Noticed: r2 the faction or -1
    {1, kR1},        // 67 LuredAway
    {3, kR1 | kR3},  // 68 SadAtDeparture: r2 the relation or -1
    {1, kR1},        // 69 CameBack
    {2, kR1 | kR2},  // 70 BroughtBack
    {2, kR1 | kR2},  // 71 BirthAwayAccepted
    {2, kR1 | kR2},  // 72 BirthAwayRefused
    {5, kR1 | kR3},  // 73 ArtifactAttackFailed: r2 the faction or -1
    {1, 0},          // 74 PostVacant: r1 the post
}};

std::string relationword(int relation) {
  return dns::af[textkey("relation", relation)];
}

// The origin words of a suitor from one of the outside factions that court members.
std::string suitorfaction(const person& suitor) {
  const Origin f = suitor.fami();
  const bool courting =
      f == Origin::Charmer || f == Origin::Protector || f == Origin::TalismanMaker;
  return courting ? faction(to_int(f)) : std::string();
}

}  // namespace

RecordShape sect_shape_early(int code) {
  return kShapes.at(static_cast<std::size_t>(code));
}

std::optional<Segments> sect_text_early(const SectState& sect, const std::vector<int>& rec,
                                        int year) {
  const int code = rec[0];
  // The sect's first ascension is told without a date.
  if (code == to_int(Chronicle::FirstAscension)) return Segments{dns::af["eventt240"]};

  auto is = [code](Chronicle c) { return code == to_int(c); };
  // Checked, so that a row reading past its shape fails loudly instead of reading garbage.
  auto r = [&rec](std::size_t k) { return rec.at(k); };
  auto num = [&r](std::size_t k) { return std::to_string(r(k)); };
  auto name = [&r](std::size_t k) { return nametoken(r(k)); };
  auto info = [&r](std::size_t k) { return infotoken(r(k)); };
  auto equip = [&r](std::size_t type, std::size_t id) { return equiptoken(r(type), r(id)); };
  auto target = [&r](std::size_t k) { return dns::af[textkey("fighttar", r(k))]; };
  auto elixir = [&r](std::size_t k) { return dns::af[textkey("dan", r(k))]; };

  SegmentsBuilder b(dateprefix(year));
  switch (code) {
    case to_int(Chronicle::FightLost):
      b.key("eventt00").text(target(1)).key("eventt01");
      break;
    case to_int(Chronicle::FightWon):
      b.key("eventt10").text(target(1)).key("eventt11").text(rewardtail(rec));
      break;
    case to_int(Chronicle::ElixirBrewed):
      b.key("eventt50").text(elixir(1));
      break;
    case to_int(Chronicle::ExpeditionReturned):
      b.key("w2").key(textkey("k", r(1))).key("h2").key("w2re").text(rewardtail(rec));
      break;
    case to_int(Chronicle::LineBrewedElixir):
      b.key("w5").key(textkey("j", r(1))).key("h5").key("w5re").text(elixir(2));
      break;
    case to_int(Chronicle::OpeningFightWon):
      b.key("eventt130").text(rewardtail(rec));
      break;
    case to_int(Chronicle::ChampionSentAway):
      b.key("eventt150");
      break;
    case to_int(Chronicle::LadderRaised):
      b.key("eventt250").text(num(1)).text("%");
      break;
    case to_int(Chronicle::EndPanelClosed):
      b.key("eventt260");
      break;
    case to_int(Chronicle::RaidLooted):
      b.text(target(1)).key("eventt270").text(rewardtail(rec));
      break;
    case to_int(Chronicle::AttackRepelled):
      b.text(target(1)).key("eventt280");
      break;
    case to_int(Chronicle::PostVacant):
      // The red span covers the post and the sentence.
      b.key("colorred").text(econ::rejob(from_int<Post>(r(1)))).key("eventt740").key("color");
      break;

    case to_int(Chronicle::DiedInFight):
    case to_int(Chronicle::DiedOfAge):
    case to_int(Chronicle::DiedInBreakthrough):
    case to_int(Chronicle::InheritanceFromMaster):
    case to_int(Chronicle::ArtifactsToStorehouse):
    case to_int(Chronicle::Ascended):
    case to_int(Chronicle::GoodDay):
    case to_int(Chronicle::Injured):
    case to_int(Chronicle::DiedSuddenly):
    case to_int(Chronicle::LuredAway):
    case to_int(Chronicle::CameBack):
      b.link(name(1)).key(textkey("eventt", code, 0));
      break;

    case to_int(Chronicle::ArtifactForged):
      b.key("eventt50").link(equip(1, 2));
      break;
    case to_int(Chronicle::ArtifactFromMaster):
      b.link(name(1)).key("eventt70").link(equip(2, 3));
      break;
    case to_int(Chronicle::LineForgedArtifact):
      b.key("w6").key(textkey("j", r(1))).key("h6").key("w6re").link(equip(2, 3));
      break;
    case to_int(Chronicle::ManualWritten):
      b.link(name(1)).key("w1re").link(booktoken(r(2)));
      break;
    case to_int(Chronicle::ArtifactsToHeir):
      b.link(name(1)).key("eventt190").link(name(2));
      break;
    case to_int(Chronicle::BreakthroughFailed):
      b.link(name(1)).key("eventt210").text(relevel(r(2), r(3))).key("eventt211");
      break;
    case to_int(Chronicle::LevelReached):
      b.link(name(1)).key("eventt220").text(relevel(r(2), r(3)));
      break;
    case to_int(Chronicle::JoyAtWork):
    case to_int(Chronicle::Contentment):
    case to_int(Chronicle::Insight):
      b.link(name(1)).key("eventt290").key(textkey("jobt", r(2)));
      b.key(is(Chronicle::JoyAtWork)     ? "eventt291"
            : is(Chronicle::Contentment) ? "eventt300"
                                         : "eventt310");
      b.text(num(3)).text("%");
      break;
    case to_int(Chronicle::InheritanceFounded):
      b.link(name(1)).key("eventt320").link(legacytoken(r(2)));
      break;
    case to_int(Chronicle::ArtifactFound):
    case to_int(Chronicle::ArtifactFoundFighting):
    case to_int(Chronicle::ArtifactFoundOnExpedition):
      b.link(name(1)).key(textkey("eventt", code, 0)).link(equip(2, 3));
      if (is(Chronicle::ArtifactFound)) b.key("eventt391");
      break;
    case to_int(Chronicle::HeavenlyArtifactGranted):
      b.key("eventt440").text(num(1)).key("eventt441").link(equip(2, 3));
      break;
    case to_int(Chronicle::TurnedToEvilPath):
      b.text(faction(r(1))).link(info(2)).key("eventt600");
      break;
    case to_int(Chronicle::Noticed):
      b.link(name(1)).key("eventt660").text(faction(r(2))).link(whotoken(r(3), r(2)));
      break;
    case to_int(Chronicle::BirthAwayAccepted):
    case to_int(Chronicle::BirthAwayRefused):
      b.link(name(1)).key("eventt710").link(info(2));
      if (is(Chronicle::BirthAwayRefused)) b.key("eventt720");
      break;

    case to_int(Chronicle::ChampionGivenSpares):
      b.link(name(1)).key("eventt160").link(name(2)).key("eventt161");
      break;
    case to_int(Chronicle::BroughtBack):
      b.link(name(1)).key("eventt700").link(name(2)).key("eventt701");
      break;
    case to_int(Chronicle::InheritanceUnclaimed):
      b.link(name(1)).key("eventt180").link(legacytoken(r(2))).key("eventt181");
      break;
    case to_int(Chronicle::WeaponSpiritAwoke):
      b.link(name(1)).key("eventt330").link(equiptoken(to_int(Slot::Weapon), r(2)));
      b.key("eventt331");
      break;
    case to_int(Chronicle::CourtshipAccepted):
    case to_int(Chronicle::CourtshipRefused): {
      const bool accepted = is(Chronicle::CourtshipAccepted);
      b.link(name(1)).key("eventt340").text(suitorfaction(*sect.persons.at(r(2))));
      b.link(accepted ? name(2) : info(2)).key(accepted ? "eventt350" : "eventt360");
      break;
    }
    case to_int(Chronicle::ArtifactBroke):
      b.link(name(1)).key("eventt450").link(equip(2, 3)).key("eventt451");
      break;
    case to_int(Chronicle::SavedFromSuddenDeath):
      b.link(name(1)).key("eventt500").text(relationword(r(2))).link(name(3)).key("eventt501");
      break;
    case to_int(Chronicle::BecameEnemies):
    case to_int(Chronicle::Beaten):
    case to_int(Chronicle::BecameClose):
      b.link(name(1)).key(textkey("eventt", code, 0)).text(faction(r(2)));
      b.link(whotoken(r(3), r(2))).key(textkey("eventt", code, 1));
      break;
    case to_int(Chronicle::EvilGuestSlain): {
      const bool inwan = rec.size() >= 5 && r(4) != 0;
      b.link(name(1)).key("eventt610").link(info(2)).key("eventt611").text(money(r(3), inwan));
      break;
    }
    case to_int(Chronicle::EnemyFromEvilPath):
      b.link(name(1)).key("eventt620").link(info(2)).key("eventt621");
      break;
    case to_int(Chronicle::SadAtDeparture):
      b.link(name(3)).key("eventt680").text(relationword(r(2))).link(name(1)).key("eventt681");
      break;

    case to_int(Chronicle::ChampionTakenIn):
      b.key("eventt140").link(name(1)).key("eventt141").link(name(2)).key("eventt142");
      break;
    case to_int(Chronicle::EquippedByRelative):
      b.key("eventt430").link(name(1)).key("eventt431").text(relationword(r(2)));
      b.link(name(3)).key("eventt432");
      break;
    case to_int(Chronicle::GriefLostStage):
    case to_int(Chronicle::Grieved):
    case to_int(Chronicle::GriefSpurredOn):
      b.key("eventt470");
      // A loved one who was no relative is named without a word for the tie.
      if (r(2) != -1) b.text(relationword(r(2)));
      b.link(name(3)).key("eventt471").link(name(1));
      b.key(is(Chronicle::GriefLostStage) ? "eventt472"
            : is(Chronicle::Grieved)      ? "eventt480"
                                          : "eventt490");
      break;
    case to_int(Chronicle::RecruitAccepted):
    case to_int(Chronicle::RecruitRefused):
      b.key("eventt510").link(info(2)).key("eventt511").link(name(1));
      b.key(is(Chronicle::RecruitAccepted) ? "eventt520" : "eventt530");
      break;
    case to_int(Chronicle::LoveCostMoney): {
      const bool inwan = rec.size() >= 6 && r(5) == 1;
      const std::string origin = dns::af[textkey("fami", r(1))];
      b.text(origin).key("de").link(info(2)).key("eventt590").link(name(3)).key("eventt591");
      b.text(origin).key("eventt592").text(money(r(4), inwan));
      break;
    }
    case to_int(Chronicle::AbductionRepelled):
    case to_int(Chronicle::Abducted):
      b.key("eventt630").link(info(1)).key("eventt631").link(name(2));
      if (is(Chronicle::AbductionRepelled))
        b.key("eventt632");
      else
        b.key("eventt640").link(name(2)).key("eventt641");
      break;

    case to_int(Chronicle::InheritancePassed):
      b.link(name(1)).key("eventt170").link(legacytoken(r(3))).key("eventt171").link(name(2));
      break;
    case to_int(Chronicle::ArtifactGiven):
      b.text(faction(r(1))).link(whotoken(r(2), r(1))).key("eventt550").link(name(3));
      b.key("eventt551").link(equip(4, 5));
      break;

    case to_int(Chronicle::ArtifactDamagedByEnemy):
    case to_int(Chronicle::ArtifactAttackFailed):
      b.link(name(1)).key("eventt570").text(faction(r(2))).link(whotoken(r(3), r(2)));
      b.key("eventt571").link(equip(4, 5));
      b.key(is(Chronicle::ArtifactDamagedByEnemy) ? "eventt572" : "eventt730");
      break;
    case to_int(Chronicle::LoveUnanswered):
      b.link(name(1)).key("eventt580").text(faction(r(2))).link(whotoken(r(3), r(2)));
      b.key("eventt581").link(name(1)).key("eventt582");
      break;

    default:  // the codes without a case: 34, 37, 51
      return std::nullopt;
  }
  return std::move(b).done();
}

}  // namespace chronicle::detail
