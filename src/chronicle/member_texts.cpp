// A member's own chronicle: the record {year, code, a1, a2, ...} told from the member's side,
// dated with the record's own year. The texts are built each time the record is shown, so the
// current names, origins and artifacts show. Most rows are the sect row of the same code
// without the owner's opening name; a few codes exist only here.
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
#include "core/items.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "economy/staffing.h"

namespace chronicle::detail {

namespace {

using dns::textkey;

// The bit of argument a_k (k from 1) in RecordShape::persons.
constexpr unsigned arg(int k) {
  // fitsshape counts arguments from 0 while the rows count from 1, hence the minus one. arg(3) is
  // 4, the bit tested at k = 2, which a member record holds in rec[4], the value a(3) reads in
  // member_text.
  return 1u << (k - 1);
}

// One row per code, 0 to kLastCode. The origin (F, fami) and relation arguments may be -1 and
// are never marked; every person argument the rows read names someone the writers keep in
// sect.persons (nobody is ever removed from it). Codes 71 and 87 carry a person the text does
// not read (the mother); it is not marked.
constexpr std::array<RecordShape, kLastCode + 1> kShapes = {{
    {-1, 0},                        // 0 FightLost: sect only
    {-1, 0},                        // 1 FightWon: sect only
    {0, 0},                         // 2 DiedInFight
    {0, 0},                         // 3 DiedOfAge
    {0, 0},                         // 4 DiedInBreakthrough
    {0, 0},                         // 5 ElixirBrewed
    {1, arg(1)},                    // 6 ArtifactForged
    {2, arg(1)},                    // 7 InheritanceFromMaster: master, legacy
    {-1, 0},                        // 8 ArtifactFromMaster: sect only
    {-1, 0},                        // 9 ExpeditionReturned: sect only
    {-1, 0},                        // 10 LineBrewedElixir: sect only
    {-1, 0},                        // 11 LineForgedArtifact: sect only
    {1, 0},                         // 12 ManualWritten: manual
    {1, 0},                         // 13 OpeningFightWon: age
    {4, arg(3)},                    // 14 ChampionTakenIn: slot, artifact, master, age
    {1, arg(1)},                    // 15 ChampionSentAway
    {1, arg(1)},                    // 16 ChampionGivenSpares: the winner
    {2, arg(1)},                    // 17 InheritancePassed: apprentice, legacy
    {1, 0},                         // 18 InheritanceUnclaimed: legacy
    {1, arg(1)},                    // 19 ArtifactsToHeir
    {0, 0},                         // 20 ArtifactsToStorehouse
    {2, 0},                         // 21 BreakthroughFailed: realm, stage
    {2, 0},                         // 22 LevelReached: realm, stage
    {0, 0},                         // 23 Ascended
    {-1, 0},                        // 24 FirstAscension: sect only
    {-1, 0},                        // 25 LadderRaised: sect only
    {-1, 0},                        // 26 EndPanelClosed: sect only
    {-1, 0},                        // 27 RaidLooted: sect only
    {-1, 0},                        // 28 AttackRepelled: sect only
    {2, 0},                         // 29 JoyAtWork: building kind, mood
    {2, 0},                         // 30 Contentment: building kind, mood
    {2, 0},                         // 31 Insight: building kind, mood
    {1, 0},                         // 32 InheritanceFounded: legacy
    {1, 0},                         // 33 WeaponSpiritAwoke: artifact
    {-1, 0},                        // 34 Courtship: never a record
    {1, arg(1)},                    // 35 CourtshipAccepted: its origin is read
    {1, arg(1)},                    // 36 CourtshipRefused: its origin is read
    {2, arg(2)},                    // 37 JoinedAsPartner: age, partner
    {0, 0},                         // 38 GoodDay
    {2, 0},                         // 39 ArtifactFound: slot, artifact
    {2, 0},                         // 40 ArtifactFoundFighting: slot, artifact
    {2, 0},                         // 41 ArtifactFoundOnExpedition: slot, artifact
    {0, 0},                         // 42 Injured
    {2, arg(2)},                    // 43 EquippedByRelative: relation, relative
    {-1, 0},                        // 44 HeavenlyArtifactGranted: sect only
    {2, 0},                         // 45 ArtifactBroke: slot, artifact
    {0, 0},                         // 46 DiedSuddenly
    {2, arg(2)},                    // 47 GriefLostStage: relation, the dead
    {2, arg(2)},                    // 48 Grieved
    {2, arg(2)},                    // 49 GriefSpurredOn
    {2, arg(2)},                    // 50 SavedFromSuddenDeath: relation, saviour
    {2, arg(2)},                    // 51 JoinedAsApprentice: age, master
    {2, arg(1) | arg(2)},           // 52 RecruitAccepted: master, recruit
    {2, arg(1) | arg(2)},           // 53 RecruitRefused
    {2, arg(2)},                    // 54 BecameEnemies: origin, other
    {5, arg(2) | arg(3)},           // 55 ArtifactGiven: origin, giver, receiver, slot, artifact
    {3, arg(1) | arg(3)},           // 56 Beaten: member, origin, enemy
    {5, arg(1) | arg(3)},           // 57 ArtifactDamagedByEnemy: ..., slot, artifact
    {3, arg(1) | arg(3)},           // 58 LoveUnanswered: member, origin, other
    {4, arg(2) | arg(3)},           // 59 LoveCostMoney: origin, guest, member, amount[, unit]
    {2, arg(2)},                    // 60 TurnedToEvilPath: origin, person
    {2, arg(1)},                    // 61 EvilGuestSlain: guest, amount[, unit]
    {1, arg(1)},                    // 62 EnemyFromEvilPath
    {2, arg(1) | arg(2)},           // 63 AbductionRepelled: outsider, member
    {2, arg(1) | arg(2)},           // 64 Abducted
    {2, arg(2)},                    // 65 BecameClose: origin, other
    {2, arg(2)},                    // 66 Noticed: origin, other
    {0, 0},                         // 67 LuredAway
    {2, arg(2)},                    // 68 SadAtDeparture: relation, the one who left
    {0, 0},                         // 69 CameBack
    {2, arg(1) | arg(2)},           // 70 BroughtBack
    {2, arg(2)},                    // 71 BirthAwayAccepted: mother (not read), child
    {2, arg(1) | arg(2)},           // 72 BirthAwayRefused: mother, child
    {5, arg(1) | arg(3)},           // 73 ArtifactAttackFailed: as 57
    {-1, 0},                        // 74 PostVacant: sect only
    {3, arg(1) | arg(2)},           // 75 FeudWithSupervisor: member, supervisor, post
    {2, arg(2)},                    // 76 KilledRelative: relation, victim
    {2, arg(2)},                    // 77 ForbiddenLove: relation, other
    {2, arg(2)},                    // 78 ProposalAccepted: origin, other
    {2, arg(2)},                    // 79 ProposalRefused
    {2, arg(2)},                    // 80 MarriedIntoSect: age, partner
    {1, arg(1)},                    // 81 MatchAccepted
    {1, arg(1)},                    // 82 MatchRefused
    {2, arg(1) | arg(2)},           // 83 Eloped
    {1, arg(1)},                    // 84 ElopementDeclined
    {3, arg(1) | arg(2) | arg(3)},  // 85 LuredReturned: finder, returner, companion
    {3, arg(1) | arg(2) | arg(3)},  // 86 LuredReturnedLurerFell
    {0, 0},                         // 87 Born: a mother's id may follow, not read
    {2, arg(1) | arg(2)},           // 88 ChildBorn: partner, child
    {0, 0},                         // 89 VowTaken
    {0, 0},                         // 90 VowBroughtPeace
    {3, arg(1) | arg(3)},           // 91 DualCultivationBreakthrough: member, trait, partner
    {3, arg(1) | arg(3)},           // 92 DualCultivationDeath
    {0, 0},                         // 93 RevivedFromOldAge
    {0, 0},                         // 94 RevivedFromViolentDeath
    {2, arg(2)},                    // 95 MurderFoiled: relation, intended victim
    {1, arg(1)},                    // 96 SurvivedMurder: the would-be murderer
    {0, 0},                         // 97 SurvivedBreakthrough
    {0, 0},                         // 98 MutationRareRoot
    {0, 0},                         // 99 MutationProdigy
    {0, 0},                         // 100 MutationAlchemyProdigy
    {1, arg(1)},                    // 101 MurderedBy
    {0, 0},                         // 102 SurvivedLostFight
    {2, arg(1) | arg(2)},           // 103 BrokeUp
    {2, arg(1) | arg(2)},           // 104 BrokeUpStillInLove
    {0, 0},                         // 105 Expelled
    {0, 0},                         // 106 ExpelledAsEnemy
    {0, 0},                         // 107 PetNear
    {1, arg(1)},                    // 108 FoxArrived
    {1, arg(1)},                    // 109 CatArrived
    {1, arg(1)},                    // 110 JoyWithPet
    {2, arg(1) | arg(2)},           // 111 JoyWithGrownPet: pet, owner
    {2, arg(1) | arg(2)},           // 112 PetCameOfAge: owner, pet
    {2, arg(1) | arg(2)},           // 113 PetTakenAsPartner: owner, pet
    {2, arg(1) | arg(2)},           // 114 PetRefusedAsPartner
    {2, arg(1) | arg(2)},           // 115 PetWoundedPartner: pet, partner
    {-1, 0},                        // 116 OwnerlessPet: sect only
    {2, arg(1) | arg(2)},           // 117 PetAfterPartnerDied: pet, owner
    {3, arg(1) | arg(2) | arg(3)},  // 118 ApprenticesMatched
    {2, arg(1) | arg(2)},           // 119 ApprenticesFought
    {2, arg(1) | arg(2)},           // 120 LoveForMaster
    {2, arg(1) | arg(2)},           // 121 LoveForApprentice
    {2, arg(1) | arg(2)},           // 122 LoveForEvilOne
    {2, arg(1) | arg(2)},           // 123 LoveForEvilOneRenounced
    {3, arg(1) | arg(2) | arg(3)},  // 124 RivalInLove
    {2, arg(2)},                    // 125 SadAtExpulsion: relation, the expelled
    {0, 0},                         // 126 InjuryHealed
    {0, 0},                         // 127 InnerDemonStirred
    {1, arg(1)},                    // 128 InnerDemonRose
    {0, 0},                         // 129 InnerDemonFed
    {2, arg(1) | arg(2)},           // 130 InnerDemonQuelledByMaster: member, master
    {0, 0},                         // 131 InnerDemonOvercome
    {1, arg(1)},                    // 132 InnerDemonOvercomeWeakened
    {1, arg(1)},                    // 133 LostToInnerDemon
    {1, arg(1)},                    // 134 InnerDemonFaded
    {2, arg(1) | arg(2)},           // 135 AdmirerCheered: admirer, member
    {2, arg(1) | arg(2)},           // 136 AdmirerGaveTalisman
    {4, arg(1) | arg(3) | arg(4)},  // 137 RescuedByAdmirer: member, origin, enemy, admirer
    {2, arg(1) | arg(2)},           // 138 PetAfterPartnerAscended: pet, owner
    {0, 0},                         // 139 BecameLeader
    {3, arg(1) | arg(2) | arg(3)},  // 140 LookalikeOfLateWife: member, the late, look-alike
    {3, arg(1) | arg(2) | arg(3)},  // 141 LookalikeOfLateHusband
    {4, arg(1) | arg(2)},           // 142 GiftToLookalike: member, look-alike, slot, artifact
    {2, arg(1) | arg(2)},           // 143 LookalikeLeftWidower
    {2, arg(1) | arg(2)},           // 144 LookalikeLeftWidow
    {2, arg(1) | arg(2)},           // 145 LookalikeMarried: look-alike, member
    {2, arg(1) | arg(2)},           // 146 LookalikeTurnedDown
    {2, arg(1) | arg(2)},           // 147 PartnerLinkDropped: member, partner
    {2, arg(1) | arg(2)},           // 148 SecondMarriageBroke
}};

// The text of a key joined from a stem and a record value ("relation" -1, "jobt" 3).
const std::string& joined(std::string_view stem, int value) {
  return dns::af[textkey(stem, value)];
}

// The origin words that are joined whatever the origin is: its name and "de".
std::string origin(int fami) {
  return joined("fami", fami) + dns::af["de"];
}

// A tournament prize in its grade's colour, or the blank text once it is gone.
std::string prize(const SectState& sect, int type, int id) {
  // The slot comes straight from the record and fitsshape checks person ids only, so the range is
  // tested here. It has to happen before the cast: -1 turned into std::size_t would index far
  // outside the array.
  if (type < 0 || type >= kSlotCount) return dns::af["pblank0"];
  const auto& slot = sect.equips[static_cast<std::size_t>(type)];
  // An id that is no longer in the slot is a normal case for an old record, so it is looked up
  // with find() and answered with the blank text.
  auto it = slot.find(id);
  if (it == slot.end()) return dns::af["pblank0"];
  equip& e = *it->second;
  return dns::relvcolors(e.level) + e.name() + dns::af["color"];
}

}  // namespace

// infohistory::shape has already tested this range; the test is repeated so that a direct call
// cannot index outside the table. The empty braces give args -1, which hastext() reports as a code
// without text.
RecordShape member_shape(int code) {
  if (code < 0 || code > kLastCode) return {};
  // The row's position is the code, so a row put in the middle shifts the shape of every later
  // code. Rows left off the end would still compile and take args -1, while one too many does not
  // compile.
  return kShapes[static_cast<std::size_t>(code)];
}

// Expects a record that fitsshape has passed with `first` 2: neither the argument reads nor the
// person lookup checks again. Each case adds its pieces in reading order, so the order of the
// calls is the sentence. `sect` is needed just for the home name, the tournament prize and the
// suitor's origin in codes 35 and 36; the link tokens are made from the numbers in the record.
std::optional<Segments> member_text(const SectState& sect, const std::vector<int>& rec) {
  const int code = rec[1];
  // Arguments are numbered from 1 as in the table's notes: a(1) is rec[2], behind the year and the
  // code. The access is unchecked, so a case may read up to its row's args and must test
  // rec.size() before reading more, as codes 59 and 61 do.
  auto a = [&rec](int k) { return rec[static_cast<std::size_t>(k) + 1]; };
  // The date opens segment 0. A case that starts with text or a key extends that segment; one that
  // starts with a link leaves the date alone in it, since links take the odd positions.
  SegmentsBuilder b(dateprefix(rec[0]));
  // Many keys are the code with a further digit for the piece: code 21 uses eventt210 and
  // eventt211. The eventt and ieventt families are separate keys, so the prefix cannot be dropped
  // or added without asking for another text, and some codes borrow a piece from another code's
  // number.
  switch (code) {
    case to_int(Chronicle::DiedInFight):
      b.key("eventt20");
      break;
    case to_int(Chronicle::DiedOfAge):
      b.key("eventt30");
      break;
    case to_int(Chronicle::DiedInBreakthrough):
      b.key("eventt40");
      break;
    case to_int(Chronicle::ElixirBrewed):
      b.key("ieventt50");
      break;
    case to_int(Chronicle::ArtifactForged):
      // Argument 1 is a person id, marked so in the table. The record holds no artifact, so the
      // entry cannot link to one.
      b.key("ieventt60").link(nametoken(a(1)));
      break;
    case to_int(Chronicle::InheritanceFromMaster):
      b.key("ieventt70").link(nametoken(a(1))).key("ieventt71").link(legacytoken(a(2)));
      break;
    case to_int(Chronicle::ManualWritten):
      b.key("w1re").link(booktoken(a(1)));
      break;
    case to_int(Chronicle::OpeningFightWon):
      // The age stands directly behind the date, with no key before it. The home name is looked up
      // now, so when it changes, old entries show the new one.
      b.text(std::to_string(a(1))).key("ieventt130").text(sect.helps["homename"]);
      break;
    case to_int(Chronicle::ChampionTakenIn):
      // Slot and artifact are a pair for prize(), which returns plain text and not a link, so the
      // entry outlives the item. {12, 14, -1, 0, 7, 30} shows the blank prize text, links master 7
      // and gives the age 30.
      b.key("ieventt140").text(prize(sect, a(1), a(2))).key("ieventt141");
      b.link(nametoken(a(3))).key("ieventt142").text(std::to_string(a(4))).key("ieventt143");
      break;
    case to_int(Chronicle::ChampionSentAway):
      b.key("ieventt150").link(nametoken(a(1))).key("ieventt151");
      break;
    case to_int(Chronicle::ChampionGivenSpares):
      b.key("eventt160").link(nametoken(a(1))).key("eventt161");
      break;
    case to_int(Chronicle::InheritancePassed):
      // The sentence names the legacy before the apprentice, the reverse of the record's order.
      // Both are plain ints, so swapped indexes would compile and link the wrong things.
      b.key("eventt170").link(legacytoken(a(2))).key("eventt171").link(nametoken(a(1)));
      break;
    case to_int(Chronicle::InheritanceUnclaimed):
      b.key("ieventt180").link(legacytoken(a(1))).key("ieventt181");
      break;
    case to_int(Chronicle::ArtifactsToHeir):
      b.key("ieventt190").link(nametoken(a(1)));
      break;
    case to_int(Chronicle::ArtifactsToStorehouse):
      b.key("ieventt200");
      break;
    case to_int(Chronicle::BreakthroughFailed):
      b.key("eventt210").text(relevel(a(1), a(2))).key("eventt211");
      break;
    case to_int(Chronicle::LevelReached):
      b.key("eventt220").text(relevel(a(1), a(2)));
      break;
    case to_int(Chronicle::Ascended):
      b.key("eventt230");
      break;
    case to_int(Chronicle::JoyAtWork):
    case to_int(Chronicle::Contentment):
    case to_int(Chronicle::Insight): {
      // The three codes share their opening and differ in the tail. {5, 30, 3, 80} joins
      // eventt290, the text of jobt 3, eventt300 and 80%. Insight is what remains when the first
      // two tests fail, so a further case label added to this group would silently get its tail.
      const char* tail = code == to_int(Chronicle::JoyAtWork)     ? "eventt291"
                         : code == to_int(Chronicle::Contentment) ? "eventt300"
                                                                  : "eventt310";
      b.key("eventt290").text(joined("jobt", a(1))).key(tail);
      b.text(std::to_string(a(2))).text("%");
      break;
    }
    case to_int(Chronicle::InheritanceFounded):
      b.key("eventt320").link(legacytoken(a(1)));
      break;
    case to_int(Chronicle::WeaponSpiritAwoke):
      // The record holds the artifact id alone, since the slot is fixed for this code. a(1) is
      // therefore the second argument of equiptoken here, while codes 39 to 41 and 45 pass a(1) as
      // the slot.
      b.key("eventt330").link(equiptoken(to_int(Slot::Weapon), a(1))).key("eventt331");
      break;
    case to_int(Chronicle::CourtshipAccepted):
    case to_int(Chronicle::CourtshipRefused): {
      const bool accepted = code == to_int(Chronicle::CourtshipAccepted);
      // The origin is not in the record but read from the person as it is now. at() depends on
      // arg(1) being marked in the rows of codes 35 and 36: that mark is what makes fitsshape
      // confirm the id first.
      b.key("eventt340").text(origin(to_int(sect.persons.at(a(1))->fami())));
      // An accepted suitor gets a name token and a refused one an info token, the same split as
      // for recruits in codes 52 and 53.
      b.link(accepted ? nametoken(a(1)) : infotoken(a(1)));
      b.key(accepted ? "ieventt350" : "eventt360");
      break;
    }
    case to_int(Chronicle::JoinedAsPartner):
      b.text(std::to_string(a(1))).key("ieventt370").link(nametoken(a(2))).key("ieventt371");
      b.text(sect.helps["homename"]);
      break;
    case to_int(Chronicle::GoodDay):
      b.key("eventt380");
      break;
    case to_int(Chronicle::ArtifactFound):
      b.key("eventt390").link(equiptoken(a(1), a(2))).key("eventt391");
      break;
    case to_int(Chronicle::ArtifactFoundFighting):
      b.key("eventt400").link(equiptoken(a(1), a(2)));
      break;
    case to_int(Chronicle::ArtifactFoundOnExpedition):
      b.key("eventt410").link(equiptoken(a(1), a(2)));
      break;
    case to_int(Chronicle::Injured):
      b.key("eventt420");
      break;
    case to_int(Chronicle::EquippedByRelative):
      b.key("eventt430").key("eventt431").text(joined("relation", a(1)));
      b.link(nametoken(a(2))).key("eventt432");
      break;
    case to_int(Chronicle::ArtifactBroke):
      b.key("eventt450").link(equiptoken(a(1), a(2))).key("eventt451");
      break;
    case to_int(Chronicle::DiedSuddenly):
      b.key("eventt460");
      break;
    case to_int(Chronicle::GriefLostStage):
    case to_int(Chronicle::Grieved):
    case to_int(Chronicle::GriefSpurredOn): {
      // The mourning codes 47, 48 and 49 differ in the last key alone. {8, 48, -1, 12} reads
      // eventt470, the text for relation -1, the link to person 12, eventt471 and eventt480. The
      // relation is a number for joined() and not a person, which is why the rows mark argument 2
      // only.
      const char* tail = code == to_int(Chronicle::GriefLostStage) ? "eventt472"
                         : code == to_int(Chronicle::Grieved)      ? "eventt480"
                                                                   : "eventt490";
      // The admirer's relation (-1) is told here too.
      b.key("eventt470").text(joined("relation", a(1))).link(nametoken(a(2)));
      b.key("eventt471").key(tail);
      break;
    }
    case to_int(Chronicle::SavedFromSuddenDeath):
      b.key("eventt500").text(joined("relation", a(1))).link(nametoken(a(2))).key("eventt501");
      break;
    case to_int(Chronicle::JoinedAsApprentice):
      b.text(std::to_string(a(1))).key("ieventt510").link(nametoken(a(2))).key("ieventt511");
      break;
    case to_int(Chronicle::RecruitAccepted):
    case to_int(Chronicle::RecruitRefused): {
      const bool accepted = code == to_int(Chronicle::RecruitAccepted);
      // The recruit, argument 2, is named before the master, argument 1. The table marks both, so
      // a refused recruit must also be in sect.persons for the entry to appear.
      b.key("eventt510").link(accepted ? nametoken(a(2)) : infotoken(a(2))).key("eventt511");
      b.link(nametoken(a(1))).key(accepted ? "eventt520" : "eventt530");
      break;
    }
    case to_int(Chronicle::BecameEnemies):
      // The record holds the origin first and the person second, but whotoken() takes the person
      // first. Both are ints, so the compiler does not notice a swap; every use of whotoken() in
      // this switch follows this order.
      b.key("eventt540").text(faction(a(1))).link(whotoken(a(2), a(1))).key("eventt541");
      break;
    case to_int(Chronicle::ArtifactGiven):
      b.text(faction(a(1))).link(whotoken(a(2), a(1))).key("eventt550");
      // Slot and artifact are the last pair of the five. In {20, 55, -1, 4, 9, 0, 33} the giver is
      // 4 and the receiver 9, and equiptoken() gets slot 0 and artifact 33, read from rec[5] and
      // rec[6].
      b.link(nametoken(a(3))).key("eventt551").link(equiptoken(a(4), a(5)));
      break;
    case to_int(Chronicle::Beaten):
      // Here the member stands first and the origin second, so the indexes are one higher than in
      // codes 54 and 55: faction() takes a(2), and whotoken() takes a(3) with a(2).
      b.link(nametoken(a(1))).key("eventt560").text(faction(a(2)));
      b.link(whotoken(a(3), a(2))).key("eventt561");
      break;
    case to_int(Chronicle::ArtifactDamagedByEnemy):
    case to_int(Chronicle::ArtifactAttackFailed):
      b.link(nametoken(a(1))).key("eventt570").text(faction(a(2)));
      b.link(whotoken(a(3), a(2))).key("eventt571").link(equiptoken(a(4), a(5)));
      // Code 73 tells the same attack with another ending, so its row has to keep the shape of
      // code 57; a(5) is read for both.
      b.key(code == to_int(Chronicle::ArtifactDamagedByEnemy) ? "eventt572" : "eventt730");
      break;
    case to_int(Chronicle::LoveUnanswered):
      b.link(nametoken(a(1))).key("eventt580").text(faction(a(2)));
      b.link(whotoken(a(3), a(2))).key("eventt581").key("eventt582");
      break;
    // The unit is an optional fifth argument that the row, with args 4, does not ask for. The size
    // test must stand before a(5), which is rec[6]: {9, 59, 2, 11, 6, 50, 1} calls money(50,
    // true), and the same record without its last number calls money(50, false) and reads nothing
    // past the end.
    case to_int(Chronicle::LoveCostMoney): {
      // A record that ends with the amount shows it without the unit word.
      const bool inwan = rec.size() >= 7 && a(5) == 1;
      b.text(origin(a(1))).link(infotoken(a(2))).key("eventt590").link(nametoken(a(3)));
      b.key("eventt591").text(joined("fami", a(1))).key("eventt592").text(money(a(4), inwan));
      break;
    }
    case to_int(Chronicle::TurnedToEvilPath):
      b.text(origin(a(1))).link(infotoken(a(2))).key("ieventt600");
      break;
    case to_int(Chronicle::EvilGuestSlain): {
      // The optional unit is the third argument, rec[4], hence the size of 5. Any value other than
      // 0 counts as set, where code 59 accepts 1 alone: a trailing 2 gives true here and false
      // there.
      const bool inwan = rec.size() >= 5 && a(3) != 0;
      b.key("eventt610").link(infotoken(a(1))).key("eventt611").text(money(a(2), inwan));
      break;
    }
    case to_int(Chronicle::EnemyFromEvilPath):
      b.key("eventt620").link(infotoken(a(1))).key("eventt621");
      break;
    case to_int(Chronicle::AbductionRepelled):
      b.key("eventt630").link(infotoken(a(1))).key("eventt631").link(nametoken(a(2)));
      b.key("eventt632");
      break;
    case to_int(Chronicle::Abducted):
      b.key("eventt630").link(infotoken(a(1))).key("eventt631").link(nametoken(a(2)));
      b.key("eventt640").link(nametoken(a(2))).key("eventt641");
      break;
    case to_int(Chronicle::BecameClose):
      b.key("eventt650").text(faction(a(1))).link(whotoken(a(2), a(1))).key("eventt651");
      break;
    case to_int(Chronicle::Noticed):
      b.key("eventt660").text(faction(a(1))).link(whotoken(a(2), a(1)));
      break;
    case to_int(Chronicle::LuredAway):
      b.key("eventt670");
      break;
    case to_int(Chronicle::SadAtDeparture):
      b.key("eventt680").text(joined("relation", a(1))).link(nametoken(a(2))).key("eventt681");
      break;
    case to_int(Chronicle::CameBack):
      b.key("eventt690");
      break;
    case to_int(Chronicle::BroughtBack):
      b.link(nametoken(a(1))).key("eventt700").link(nametoken(a(2))).key("eventt701");
      break;
    case to_int(Chronicle::BirthAwayAccepted):
      // The mother, argument 1, is skipped but still counted: args is 2, so the child is a(2). As
      // she is not marked, an id that is not in sect.persons does not suppress this entry, whereas
      // code 72 links her and therefore marks her.
      b.key("eventt710").link(infotoken(a(2)));
      break;
    case to_int(Chronicle::BirthAwayRefused):
      b.link(nametoken(a(1))).key("eventt710").link(infotoken(a(2))).key("eventt720");
      break;
    case to_int(Chronicle::FeudWithSupervisor):
      b.link(nametoken(a(1))).key("eventt750").link(nametoken(a(2))).key("eventt751");
      // The post is stored as a number and has to become a Post before rejob() can word it. It is
      // the one argument of this row that is not a person.
      b.text(econ::rejob(from_int<Post>(a(3)))).key("eventt752");
      break;
    case to_int(Chronicle::KilledRelative):
      b.key("eventt760").text(joined("relation", a(1))).link(nametoken(a(2)));
      break;
    case to_int(Chronicle::ForbiddenLove):
      b.key("eventt770").text(joined("relation", a(1))).link(nametoken(a(2))).key("eventt771");
      break;
    case to_int(Chronicle::ProposalAccepted):
    case to_int(Chronicle::ProposalRefused):
      // A member partner is linked by name whatever the origin words say.
      b.key("eventt780").text(faction(a(1))).link(nametoken(a(2)));
      b.key(code == to_int(Chronicle::ProposalAccepted) ? "ieventt782" : "ieventt790");
      break;
    case to_int(Chronicle::MarriedIntoSect):
      b.text(std::to_string(a(1))).key("ieventt800").link(nametoken(a(2))).key("ieventt801");
      b.text(sect.helps["homename"]);
      break;
    case to_int(Chronicle::MatchAccepted):
    case to_int(Chronicle::MatchRefused):
      b.key("eventt810").link(nametoken(a(1)));
      // eventt810 above and ieventt810 here are two different keys. Code 81 uses both, and code 82
      // opens with the key numbered after 81.
      b.key(code == to_int(Chronicle::MatchAccepted) ? "ieventt810" : "ieventt820");
      break;
    case to_int(Chronicle::Eloped):
      b.link(nametoken(a(1))).key("eventt830").link(nametoken(a(2))).key("eventt831");
      b.link(nametoken(a(2))).key("eventt832");
      break;
    case to_int(Chronicle::ElopementDeclined):
      b.key("eventt840").link(nametoken(a(1))).key("eventt841");
      break;
    case to_int(Chronicle::LuredReturned):
    case to_int(Chronicle::LuredReturnedLurerFell):
      // The companion, argument 3, is named before the one who returned, argument 2. {30, 85, 5,
      // 6, 7} links 5, 7, 6, 7, 6 in that order, all three ids being marked in the row.
      b.link(nametoken(a(1))).key("eventt850").link(nametoken(a(3))).key("eventt851");
      b.link(nametoken(a(2))).key("eventt852").link(nametoken(a(3))).key("eventt853");
      b.link(nametoken(a(2))).key("eventt854");
      // Code 86 is the whole of code 85 plus this clause about the companion, so a change to the
      // shared part shows in both.
      if (code == to_int(Chronicle::LuredReturnedLurerFell))
        b.key("eventt860").link(nametoken(a(3))).key("eventt861");
      break;
    case to_int(Chronicle::Born):
      // The row asks for no arguments, and fitsshape sets a minimum, not an exact length, so a
      // record with a mother's id behind the code is told the same way.
      b.key("ieventt870");
      break;
    case to_int(Chronicle::ChildBorn):
      b.key("eventt880").link(nametoken(a(1))).key("eventt881").link(nametoken(a(2)));
      break;
    case to_int(Chronicle::VowTaken):
      b.key("eventt890").key("eventt891");
      break;
    case to_int(Chronicle::VowBroughtPeace):
      b.key("eventt890").key("eventt900");
      break;
    case to_int(Chronicle::DualCultivationBreakthrough):
    case to_int(Chronicle::DualCultivationDeath):
      // The trait sits between the two persons. It is left unmarked in the rows because a marked
      // trait number would be looked up in sect.persons and drop the entry when no such person
      // exists.
      b.link(nametoken(a(1))).key("eventt910").text(joined("tag", a(2))).key("eventt911");
      b.link(nametoken(a(3))).key("eventt912");
      b.key(code == to_int(Chronicle::DualCultivationBreakthrough) ? "eventt913" : "eventt920");
      break;
    case to_int(Chronicle::RevivedFromOldAge):
      b.key("eventt930");
      break;
    case to_int(Chronicle::RevivedFromViolentDeath):
      b.key("eventt940");
      break;
    case to_int(Chronicle::MurderFoiled):
      b.key("eventt950").text(joined("relation", a(1))).link(nametoken(a(2))).key("eventt951");
      break;
    case to_int(Chronicle::SurvivedMurder):
      b.key("ieventt960").link(nametoken(a(1))).key("ieventt961");
      break;
    case to_int(Chronicle::SurvivedBreakthrough):
      b.key("eventt970");
      break;
    case to_int(Chronicle::MutationRareRoot):
      b.key("eventt980");
      break;
    case to_int(Chronicle::MutationProdigy):
      b.key("eventt990");
      break;
    case to_int(Chronicle::MutationAlchemyProdigy):
      b.key("eventt1000");
      break;
    case to_int(Chronicle::MurderedBy):
      b.key("ieventt1010").link(nametoken(a(1))).key("ieventt1011");
      break;
    case to_int(Chronicle::SurvivedLostFight):
      b.key("ieventt1020");
      break;
    case to_int(Chronicle::BrokeUp):
    case to_int(Chronicle::BrokeUpStillInLove):
      // The full-width comma is written out here, not looked up by key. It is also the text
      // between two neighbouring links, which the alternation of text and link needs.
      b.link(nametoken(a(1))).key("eventt1030").link(nametoken(a(2))).text("，");
      b.link(nametoken(a(2))).key("eventt1031");
      if (code == to_int(Chronicle::BrokeUpStillInLove)) b.link(nametoken(a(1))).key("eventt1040");
      break;
    case to_int(Chronicle::Expelled):
      b.key("eventt1050");
      break;
    case to_int(Chronicle::ExpelledAsEnemy):
      b.key("eventt1060");
      break;
    case to_int(Chronicle::PetNear):
      b.key("eventt1070");
      break;
    case to_int(Chronicle::FoxArrived):
      b.link(nametoken(a(1))).key("eventt1080").link(nametoken(a(1))).key("eventt1081");
      break;
    case to_int(Chronicle::CatArrived):
      // The cat's entry has its own opening but ends with the fox's eventt1081, so a change to
      // that text alters both arrivals.
      b.link(nametoken(a(1))).key("eventt1090").link(nametoken(a(1))).key("eventt1081");
      break;
    case to_int(Chronicle::JoyWithPet):
      b.link(nametoken(a(1))).key("eventt1100").link(nametoken(a(1))).key("eventt1101");
      break;
    case to_int(Chronicle::JoyWithGrownPet):
      // Pet first, owner second; codes 112 to 114 hold the owner first. Both are existing persons
      // either way, so fitsshape cannot notice a swapped record and the text would simply exchange
      // the roles.
      b.link(nametoken(a(1))).key("eventt1110").link(nametoken(a(2))).key("eventt1111");
      b.link(nametoken(a(2))).key("eventt1101");
      break;
    case to_int(Chronicle::PetCameOfAge):
      b.link(nametoken(a(1))).key("eventt1120").link(nametoken(a(2)));
      break;
    case to_int(Chronicle::PetTakenAsPartner):
    case to_int(Chronicle::PetRefusedAsPartner):
      b.link(nametoken(a(1))).key("eventt1130").link(nametoken(a(2)));
      b.key(code == to_int(Chronicle::PetTakenAsPartner) ? "eventt1132" : "eventt1140");
      break;
    case to_int(Chronicle::PetWoundedPartner):
      b.link(nametoken(a(1))).key("eventt1150").link(nametoken(a(2))).key("eventt1151");
      b.link(nametoken(a(1))).key("eventt1152");
      break;
    case to_int(Chronicle::PetAfterPartnerDied):
    case to_int(Chronicle::PetAfterPartnerAscended):
      b.link(nametoken(a(1)));
      // The pet is named on both sides of this key, and the key is the sole difference between
      // codes 117 and 138. Any other label added to the pair would get eventt1380.
      b.key(code == to_int(Chronicle::PetAfterPartnerDied) ? "eventt1170" : "eventt1380");
      b.link(nametoken(a(1))).key("eventt1171").link(nametoken(a(2))).key("eventt1172");
      break;
    case to_int(Chronicle::ApprenticesMatched):
      b.link(nametoken(a(1))).key("eventt1180").link(nametoken(a(2))).key("eventt1181");
      b.link(nametoken(a(3))).key("eventt1182");
      break;
    case to_int(Chronicle::ApprenticesFought):
      b.link(nametoken(a(1))).key("eventt1190").link(nametoken(a(2))).key("eventt1191");
      b.link(nametoken(a(2))).key("eventt1192");
      break;
    case to_int(Chronicle::LoveForMaster):
      b.link(nametoken(a(1))).key("eventt1200").link(nametoken(a(2))).key("eventt1201");
      break;
    case to_int(Chronicle::LoveForApprentice):
      b.link(nametoken(a(1))).key("eventt1210").link(nametoken(a(2))).key("eventt1201");
      break;
    case to_int(Chronicle::LoveForEvilOne):
      b.link(nametoken(a(1))).key("eventt1220").link(infotoken(a(2))).key("eventt1221");
      break;
    case to_int(Chronicle::LoveForEvilOneRenounced):
      b.link(nametoken(a(1))).key("eventt1230").link(infotoken(a(2))).key("eventt1231");
      b.link(nametoken(a(1))).key("eventt1232");
      break;
    case to_int(Chronicle::RivalInLove):
      b.link(nametoken(a(1))).key("eventt1240").link(nametoken(a(2))).key("eventt1241");
      b.link(nametoken(a(2))).key("eventt1242").link(nametoken(a(3))).key("eventt1243");
      b.link(nametoken(a(3))).key("eventt1244");
      break;
    case to_int(Chronicle::SadAtExpulsion):
      b.key("eventt1250").text(joined("relation", a(1))).link(nametoken(a(2)));
      b.key("eventt1251");
      break;
    case to_int(Chronicle::InjuryHealed):
      b.key("eventt1260");
      break;
    case to_int(Chronicle::InnerDemonStirred):
      b.key("eventt1270");
      break;
    case to_int(Chronicle::InnerDemonRose):
      b.link(nametoken(a(1))).key("eventt1280").link(nametoken(a(1))).key("eventt1281");
      break;
    case to_int(Chronicle::InnerDemonFed):
      b.key("eventt1290");
      break;
    case to_int(Chronicle::InnerDemonQuelledByMaster):
      b.key("eventt1300").link(nametoken(a(1))).key("eventt1301").link(nametoken(a(1)));
      b.key("eventt1302").link(nametoken(a(2))).key("eventt1303");
      break;
    case to_int(Chronicle::InnerDemonOvercome):
      b.key("eventt1310");
      break;
    case to_int(Chronicle::InnerDemonOvercomeWeakened):
      b.key("eventt1300").link(nametoken(a(1))).key("eventt1320").link(nametoken(a(1)));
      b.key("eventt1321");
      break;
    case to_int(Chronicle::LostToInnerDemon):
      b.key("eventt1300").link(nametoken(a(1))).key("eventt1320").link(nametoken(a(1)));
      b.key("eventt1330").link(nametoken(a(1))).key("eventt1331");
      break;
    case to_int(Chronicle::InnerDemonFaded):
      // Repeats the pieces of code 128 and adds a closing clause, so the two must be changed
      // together if they are to keep reading alike.
      b.link(nametoken(a(1))).key("eventt1280").link(nametoken(a(1))).key("eventt1281");
      b.link(nametoken(a(1))).key("eventt1340");
      break;
    case to_int(Chronicle::AdmirerCheered):
      // The admirer stands first in the record here and in code 136, but last in code 137. In all
      // three the admirer gets an info token and the member a name token.
      b.key("eventt1350").link(infotoken(a(1))).key("eventt1351").link(nametoken(a(2)));
      b.key("eventt1352").link(nametoken(a(2))).key("eventt1353");
      break;
    case to_int(Chronicle::AdmirerGaveTalisman):
      b.key("eventt1360").link(infotoken(a(1))).key("eventt1361").link(nametoken(a(2)));
      b.key("eventt1362");
      break;
    case to_int(Chronicle::RescuedByAdmirer):
      // Borrows eventt560 from code 56 for the opening, so a change to that text shows here as
      // well. {18, 137, 3, -1, 8, 21} links member 3, enemy 8 and admirer 21, then 3 again; the -1
      // is the origin passed to faction() and whotoken().
      b.link(nametoken(a(1))).key("eventt560").text(faction(a(2)));
      b.link(whotoken(a(3), a(2))).key("eventt1371").link(infotoken(a(4))).key("eventt1372");
      b.link(nametoken(a(1)));
      break;
    case to_int(Chronicle::BecameLeader):
      b.key("eventt1390");
      break;
    case to_int(Chronicle::LookalikeOfLateWife):
    case to_int(Chronicle::LookalikeOfLateHusband):
      // The look-alike, argument 3, is named before the late partner, argument 2. The two codes
      // differ only in the key between those two links.
      b.link(nametoken(a(1))).key("eventt1400").link(nametoken(a(3)));
      b.key(code == to_int(Chronicle::LookalikeOfLateWife) ? "eventt1401" : "eventt1410");
      b.link(nametoken(a(2))).key("eventt1402");
      break;
    case to_int(Chronicle::GiftToLookalike):
      b.link(nametoken(a(1))).key("eventt1420").link(nametoken(a(2))).key("eventt1421");
      b.link(equiptoken(a(3), a(4)));
      break;
    case to_int(Chronicle::LookalikeLeftWidower):
    case to_int(Chronicle::LookalikeLeftWidow):
      b.link(nametoken(a(1))).key("eventt1430").link(nametoken(a(2)));
      b.key(code == to_int(Chronicle::LookalikeLeftWidower) ? "eventt1431" : "eventt1440");
      break;
    case to_int(Chronicle::LookalikeMarried):
    case to_int(Chronicle::LookalikeTurnedDown):
      // The look-alike is a(1) and the member a(2), the reverse of code 142, where the member
      // comes first.
      b.link(nametoken(a(1))).key("eventt1450").link(nametoken(a(2))).key("eventt1451");
      b.key(code == to_int(Chronicle::LookalikeMarried) ? "eventt1453" : "eventt1460");
      break;
    case to_int(Chronicle::PartnerLinkDropped):
      b.link(nametoken(a(1))).key("eventt1470").link(nametoken(a(2))).key("eventt1471");
      break;
    case to_int(Chronicle::SecondMarriageBroke):
      b.link(nametoken(a(1))).key("eventt1480").link(nametoken(a(2))).key("eventt1481");
      break;
    // The labels above match the rows with args 0 or more, so infohistory::re has turned these
    // codes away before the call. A new code needs both a row and a case: with a row alone it ends
    // here without an entry, and with a case alone infohistory::re does not let it get this far.
    default:  // the codes without a member text
      return std::nullopt;
  }
  return std::move(b).done();
}

}  // namespace chronicle::detail
