// The sect chronicle's texts of codes 75 to 148: loves and partings, pets, apprentices, inner
// demons, admirers, look-alikes and the rarer turns of a member's life.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "chronicle/chronicle_text.h"
#include "chronicle/history_cases.h"
#include "core/codes.h"
#include "core/dns.h"
#include "economy/staffing.h"

namespace chronicle::detail {

namespace {

using dns::textkey;

// Bits of RecordShape::persons: argument k is a person.
constexpr unsigned kR1 = 1u << 0;
constexpr unsigned kR2 = 1u << 1;
constexpr unsigned kR3 = 1u << 2;
constexpr unsigned kR4 = 1u << 3;

constexpr RecordShape kNoText{};

// One row per code from 75 on, in code order. Every person argument is marked: each writer
// names persons it has just looked up (a lurer, a master, a pet, a look-alike are all checked
// first), and sect.persons never drops anyone. The unmarked arguments that may be -1 are the
// faction of 78, 79 and 137 (-1 for a member) and the relation of 125 (-1 for an admirer).
constexpr std::array<RecordShape, kLastCode - kFirstLateCode + 1> kShapes = {{
    {3, kR1 | kR2},        // 75 FeudWithSupervisor: r3 the supervisor's post
    {3, kR1 | kR3},        // 76 KilledRelative: r2 the relation
    {3, kR1 | kR3},        // 77 ForbiddenLove
    {3, kR1 | kR3},        // 78 ProposalAccepted: r2 the faction or -1
    {3, kR1 | kR3},        // 79 ProposalRefused
    kNoText,               // 80 MarriedIntoSect
    {2, kR1 | kR2},        // 81 MatchAccepted
    {2, kR1 | kR2},        // 82 MatchRefused
    {2, kR1 | kR2},        // 83 Eloped
    {2, kR1 | kR2},        // 84 ElopementDeclined
    {3, kR1 | kR2 | kR3},  // 85 LuredReturned: r3 the companion, always set for a lured one
    {3, kR1 | kR2 | kR3},  // 86 LuredReturnedLurerFell
    kNoText,               // 87 Born
    {3, kR1 | kR2 | kR3},  // 88 ChildBorn
    {1, kR1},              // 89 VowTaken
    {1, kR1},              // 90 VowBroughtPeace
    {3, kR1 | kR3},        // 91 DualCultivationBreakthrough: r2 a trait
    {3, kR1 | kR3},        // 92 DualCultivationDeath
    {1, kR1},              // 93 RevivedFromOldAge
    {1, kR1},              // 94 RevivedFromViolentDeath
    {3, kR1 | kR3},        // 95 MurderFoiled: r2 the relation
    kNoText,               // 96 SurvivedMurder
    {1, kR1},              // 97 SurvivedBreakthrough
    {1, kR1},              // 98 MutationRareRoot
    {1, kR1},              // 99 MutationProdigy
    {1, kR1},              // 100 MutationAlchemyProdigy
    kNoText,               // 101 MurderedBy
    kNoText,               // 102 SurvivedLostFight
    {2, kR1 | kR2},        // 103 BrokeUp
    {2, kR1 | kR2},        // 104 BrokeUpStillInLove
    {1, kR1},              // 105 Expelled
    {1, kR1},              // 106 ExpelledAsEnemy
    {1, kR1},              // 107 PetNear
    {1, kR1},              // 108 FoxArrived
    {1, kR1},              // 109 CatArrived
    {1, kR1},              // 110 JoyWithPet
    {2, kR1 | kR2},        // 111 JoyWithGrownPet: r1 the pet
    {2, kR1 | kR2},        // 112 PetCameOfAge: r2 the pet
    {2, kR1 | kR2},        // 113 PetTakenAsPartner
    {2, kR1 | kR2},        // 114 PetRefusedAsPartner
    {2, kR1 | kR2},        // 115 PetWoundedPartner
    {1, kR1},              // 116 OwnerlessPet
    {2, kR1 | kR2},        // 117 PetAfterPartnerDied
    {3, kR1 | kR2 | kR3},  // 118 ApprenticesMatched
    {2, kR1 | kR2},        // 119 ApprenticesFought
    {2, kR1 | kR2},        // 120 LoveForMaster
    {2, kR1 | kR2},        // 121 LoveForApprentice
    {2, kR1 | kR2},        // 122 LoveForEvilOne
    {2, kR1 | kR2},        // 123 LoveForEvilOneRenounced
    {3, kR1 | kR2 | kR3},  // 124 RivalInLove
    {3, kR1 | kR3},        // 125 SadAtExpulsion: r2 the relation or -1
    {1, kR1},              // 126 InjuryHealed
    {1, kR1},              // 127 InnerDemonStirred
    {1, kR1},              // 128 InnerDemonRose
    {1, kR1},              // 129 InnerDemonFed
    {2, kR1 | kR2},        // 130 InnerDemonQuelledByMaster
    {1, kR1},              // 131 InnerDemonOvercome
    {1, kR1},              // 132 InnerDemonOvercomeWeakened
    {1, kR1},              // 133 LostToInnerDemon
    {1, kR1},              // 134 InnerDemonFaded
    {2, kR1 | kR2},        // 135 AdmirerCheered
    {2, kR1 | kR2},        // 136 AdmirerGaveTalisman
    {4, kR1 | kR3 | kR4},  // 137 RescuedByAdmirer: r2 the faction or -1
    {2, kR1 | kR2},        // 138 PetAfterPartnerAscended
    {1, kR1},              // 139 BecameLeader
    {3, kR1 | kR2 | kR3},  // 140 LookalikeOfLateWife
    {3, kR1 | kR2 | kR3},  // 141 LookalikeOfLateHusband
    {4, kR1 | kR2},        // 142 GiftToLookalike: r3, r4 the artifact
    {2, kR1 | kR2},        // 143 LookalikeLeftWidower
    {2, kR1 | kR2},        // 144 LookalikeLeftWidow
    {2, kR1 | kR2},        // 145 LookalikeMarried
    {2, kR1 | kR2},        // 146 LookalikeTurnedDown
    {2, kR1 | kR2},        // 147 PartnerLinkDropped
    {2, kR1 | kR2},        // 148 SecondMarriageBroke
}};

// Stands alone between two links to the same person (codes 103 and 104).
constexpr std::string_view kFullWidthComma = "，";

std::string relationword(int relation) {
  return dns::af[textkey("relation", relation)];
}

}  // namespace

RecordShape sect_shape_late(int code) {
  return kShapes.at(static_cast<std::size_t>(code - kFirstLateCode));
}

std::optional<Segments> sect_text_late(const SectState& /*sect*/, const std::vector<int>& rec,
                                       int year) {
  const int code = rec[0];
  auto is = [code](Chronicle c) { return code == to_int(c); };
  // Checked, so that a row reading past its shape fails loudly instead of reading garbage.
  auto r = [&rec](std::size_t k) { return rec.at(k); };
  auto name = [&r](std::size_t k) { return nametoken(r(k)); };
  auto info = [&r](std::size_t k) { return infotoken(r(k)); };

  SegmentsBuilder b(dateprefix(year));
  // Member r1, the relation word of r2 and relative r3.
  auto relative = [&](std::string_view first, std::string_view second) {
    b.link(name(1)).key(first).text(relationword(r(2))).link(name(3)).key(second);
  };
  switch (code) {
    case to_int(Chronicle::RevivedFromOldAge):
    case to_int(Chronicle::RevivedFromViolentDeath):
    case to_int(Chronicle::SurvivedBreakthrough):
    case to_int(Chronicle::MutationRareRoot):
    case to_int(Chronicle::MutationProdigy):
    case to_int(Chronicle::MutationAlchemyProdigy):
    case to_int(Chronicle::Expelled):
    case to_int(Chronicle::ExpelledAsEnemy):
    case to_int(Chronicle::PetNear):
    case to_int(Chronicle::OwnerlessPet):
    case to_int(Chronicle::InjuryHealed):
    case to_int(Chronicle::InnerDemonStirred):
    case to_int(Chronicle::InnerDemonFed):
    case to_int(Chronicle::InnerDemonOvercome):
    case to_int(Chronicle::BecameLeader):
      b.link(name(1)).key(textkey("eventt", code, 0));
      break;

    case to_int(Chronicle::VowTaken):
    case to_int(Chronicle::VowBroughtPeace):
      b.link(name(1)).key("eventt890").key(is(Chronicle::VowTaken) ? "eventt891" : "eventt900");
      break;
    case to_int(Chronicle::PetCameOfAge):
      b.link(name(1)).key("eventt1120").link(name(2));
      break;

    case to_int(Chronicle::MatchAccepted):
    case to_int(Chronicle::MatchRefused):
      b.link(name(1)).key("eventt810").link(name(2));
      b.key(is(Chronicle::MatchAccepted) ? "eventt812" : "eventt820");
      break;
    case to_int(Chronicle::ElopementDeclined):
      b.link(name(1)).key("eventt840").link(name(2)).key("eventt841");
      break;
    case to_int(Chronicle::PetTakenAsPartner):
    case to_int(Chronicle::PetRefusedAsPartner):
      b.link(name(1)).key("eventt1130").link(name(2));
      b.key(is(Chronicle::PetTakenAsPartner) ? "eventt1132" : "eventt1140");
      break;
    case to_int(Chronicle::LoveForMaster):
    case to_int(Chronicle::LoveForApprentice):
      b.link(name(1)).key(is(Chronicle::LoveForMaster) ? "eventt1200" : "eventt1210");
      b.link(name(2)).key("eventt1201");
      break;
    case to_int(Chronicle::LookalikeLeftWidower):
    case to_int(Chronicle::LookalikeLeftWidow):
      b.link(name(1)).key("eventt1430").link(name(2));
      b.key(is(Chronicle::LookalikeLeftWidower) ? "eventt1431" : "eventt1440");
      break;
    case to_int(Chronicle::PartnerLinkDropped):
      b.link(name(1)).key("eventt1470").link(name(2)).key("eventt1471");
      break;
    case to_int(Chronicle::SecondMarriageBroke):
      b.link(name(1)).key("eventt1480").link(name(2)).key("eventt1481");
      break;

    case to_int(Chronicle::FeudWithSupervisor):
      b.link(name(1)).key("eventt750").link(name(2));
      b.key("eventt751").text(econ::rejob(from_int<Post>(r(3)))).key("eventt752");
      break;
    case to_int(Chronicle::KilledRelative):
      relative("eventt760", "eventt761");
      break;
    case to_int(Chronicle::ForbiddenLove):
      relative("eventt770", "eventt771");
      break;
    case to_int(Chronicle::MurderFoiled):
      relative("eventt950", "eventt951");
      break;
    case to_int(Chronicle::ProposalAccepted):
    case to_int(Chronicle::ProposalRefused):
      // Linked by name even when r2 names the other's faction.
      b.link(name(1)).key("eventt780").text(faction(r(2))).link(name(3));
      b.key(is(Chronicle::ProposalAccepted) ? "eventt782" : "eventt790");
      break;
    case to_int(Chronicle::DualCultivationBreakthrough):
    case to_int(Chronicle::DualCultivationDeath):
      b.link(name(1)).key("eventt910").key(textkey("tag", r(2))).key("eventt911");
      b.link(name(3)).key("eventt912");
      b.key(is(Chronicle::DualCultivationBreakthrough) ? "eventt913" : "eventt920");
      break;
    case to_int(Chronicle::FoxArrived):
      b.link(name(1)).key("eventt1080").link(name(1)).key("eventt1081");
      break;
    case to_int(Chronicle::CatArrived):
      b.link(name(1)).key("eventt1090").link(name(1)).key("eventt1081");
      break;
    case to_int(Chronicle::JoyWithPet):
      b.link(name(1)).key("eventt1100").link(name(1)).key("eventt1101");
      break;
    case to_int(Chronicle::InnerDemonRose):
    case to_int(Chronicle::InnerDemonFaded):
      b.link(name(1)).key("eventt1280").link(name(1)).key("eventt1281");
      if (is(Chronicle::InnerDemonFaded)) b.link(name(1)).key("eventt1340");
      break;
    case to_int(Chronicle::LoveForEvilOne):
      b.link(name(1)).key("eventt1220").link(info(2)).key("eventt1221");
      break;
    case to_int(Chronicle::SadAtExpulsion):
      b.link(name(3)).key("eventt1250").text(relationword(r(2))).link(name(1));
      b.key("eventt1251");
      break;
    case to_int(Chronicle::LookalikeMarried):
    case to_int(Chronicle::LookalikeTurnedDown):
      b.link(name(1)).key("eventt1450").link(name(2)).key("eventt1451");
      b.key(is(Chronicle::LookalikeMarried) ? "eventt1453" : "eventt1460");
      break;

    case to_int(Chronicle::InnerDemonQuelledByMaster):
      b.key("eventt1300").link(name(1)).key("eventt1301").link(name(1)).key("eventt1302");
      b.link(name(2)).key("eventt1303");
      break;
    case to_int(Chronicle::InnerDemonOvercomeWeakened):
    case to_int(Chronicle::LostToInnerDemon):
      b.key("eventt1300").link(name(1)).key("eventt1320").link(name(1));
      if (is(Chronicle::InnerDemonOvercomeWeakened))
        b.key("eventt1321");
      else
        b.key("eventt1330").link(name(1)).key("eventt1331");
      break;
    case to_int(Chronicle::AdmirerCheered):
      b.key("eventt1350").link(info(1)).key("eventt1351").link(name(2)).key("eventt1352");
      b.link(name(2)).key("eventt1353");
      break;
    case to_int(Chronicle::AdmirerGaveTalisman):
      b.key("eventt1360").link(info(1)).key("eventt1361").link(name(2)).key("eventt1362");
      break;

    case to_int(Chronicle::ChildBorn):
      b.link(name(1)).key("eventt880").link(name(2)).key("eventt881").link(name(3));
      break;
    case to_int(Chronicle::GiftToLookalike):
      b.link(name(1)).key("eventt1420").link(name(2)).key("eventt1421");
      b.link(equiptoken(r(3), r(4)));
      break;

    case to_int(Chronicle::Eloped):
      b.link(name(1)).key("eventt830").link(name(2)).key("eventt831").link(name(2));
      b.key("eventt832");
      break;
    case to_int(Chronicle::BrokeUp):
    case to_int(Chronicle::BrokeUpStillInLove):
      b.link(name(1)).key("eventt1030").link(name(2)).text(kFullWidthComma).link(name(2));
      b.key("eventt1031");
      if (is(Chronicle::BrokeUpStillInLove)) b.link(name(1)).key("eventt1040");
      break;
    case to_int(Chronicle::JoyWithGrownPet):
      b.link(name(1)).key("eventt1110").link(name(2)).key("eventt1111").link(name(2));
      b.key("eventt1101");
      break;
    case to_int(Chronicle::PetWoundedPartner):
      b.link(name(1)).key("eventt1150").link(name(2)).key("eventt1151").link(name(1));
      b.key("eventt1152");
      break;
    case to_int(Chronicle::PetAfterPartnerDied):
    case to_int(Chronicle::PetAfterPartnerAscended):
      b.link(name(1)).key(is(Chronicle::PetAfterPartnerDied) ? "eventt1170" : "eventt1380");
      b.link(name(1)).key("eventt1171").link(name(2)).key("eventt1172");
      break;
    case to_int(Chronicle::ApprenticesMatched):
      b.link(name(1)).key("eventt1180").link(name(2)).key("eventt1181").link(name(3));
      b.key("eventt1182");
      break;
    case to_int(Chronicle::ApprenticesFought):
      b.link(name(1)).key("eventt1190").link(name(2)).key("eventt1191").link(name(2));
      b.key("eventt1192");
      break;
    case to_int(Chronicle::LoveForEvilOneRenounced):
      b.link(name(1)).key("eventt1230").link(info(2)).key("eventt1231").link(name(1));
      b.key("eventt1232");
      break;
    case to_int(Chronicle::LookalikeOfLateWife):
    case to_int(Chronicle::LookalikeOfLateHusband):
      b.link(name(1)).key("eventt1400").link(name(3));
      b.key(is(Chronicle::LookalikeOfLateWife) ? "eventt1401" : "eventt1410");
      b.link(name(2)).key("eventt1402");
      break;

    case to_int(Chronicle::LuredReturned):
    case to_int(Chronicle::LuredReturnedLurerFell):
      b.link(name(1)).key("eventt850").link(name(3)).key("eventt851").link(name(2));
      b.key("eventt852").link(name(3)).key("eventt853").link(name(2)).key("eventt854");
      if (is(Chronicle::LuredReturnedLurerFell)) b.key("eventt860").link(name(3)).key("eventt861");
      break;
    case to_int(Chronicle::RivalInLove):
      b.link(name(1)).key("eventt1240").link(name(2)).key("eventt1241").link(name(2));
      b.key("eventt1242").link(name(3)).key("eventt1243").link(name(3)).key("eventt1244");
      break;
    case to_int(Chronicle::RescuedByAdmirer):
      // Code 56's opening: the enemy comes at the member, then the admirer steps in.
      b.link(name(1)).key("eventt560").text(faction(r(2))).link(whotoken(r(3), r(2)));
      b.key("eventt1371").link(info(4)).key("eventt1372").link(name(1));
      break;

    default:  // the codes without a case: 80, 87, 96, 101, 102
      return std::nullopt;
  }
  return std::move(b).done();
}

}  // namespace chronicle::detail
