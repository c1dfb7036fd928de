#pragma once
// The game's codes by name. The numbers are what the saves store and what the text keys are
// built from ("tag12", "fami7", "eventt540"), so no enumerator may ever change its value;
// to_int and from_int cross that boundary and nothing else should.
#include <type_traits>

// The code types: the enums below, each over int.
template <class E>
concept Code = std::is_enum_v<E>;

constexpr int to_int(Code auto e) {
  return static_cast<int>(e);
}

// No range check: saves are checked when they are read, text keys by their own test.
template <Code E>
constexpr E from_int(int n) {
  return static_cast<E>(n);
}

// ---- calendar ------------------------------------------------------------------------------
inline constexpr int kTicksPerYear = 36;  // also one year of age, person::_agecount
inline constexpr int kTicksPerMonth = 3;  // the date shows the tick within the month by name
// A departed member's return and a guest's next visit come 10 to under 200 years later.
inline constexpr int kWaitTicksMin = 10 * kTicksPerYear;
inline constexpr int kWaitTicksEnd = 200 * kTicksPerYear;

// ---- traits: entries of person::tags; dns::tagnum counts them ------------------------------
enum class Trait : int {
  Beautiful = 0,       // a finer face; gifts come more often
  Robust = 1,          // strength cap +10 %
  Perceptive = 2,      // experience +5 %
  Diligent = 3,        // herb gathering and ore mining +10 %
  Lucky = 4,           // good events ten times as often, spared from mishaps and harm
  Blessed = 5,         // a failed breakthrough is 10 points less deadly
  InbornStrength = 6,  // strength cap +100 %
  Prodigy = 7,         // experience +100 %; also given by a root mutation
  AlchemyProdigy = 8,  // elixir making +100 %; also given by a root mutation
  Plain = 9,           // plain looks: a tenth of the gifts and admirers
  HotTempered = 10,    // strength cap -10 %; quick to make enemies
  Injured = 11,        // an old injury, until it heals
  Undying = 12,        // survives what would kill it, at strength 1
  Amorous = 13,        // loves many, and falls in love more easily
  Celibate = 14,       // after the vow of solitude: takes no partner
  Fallen = 15,         // on the evil path: experience doubled
  DaoBody = 16,        // experience +100 %
  Ruthless = 17,       // from dual cultivation (men): breakthrough +10
  Ambitious = 18,      // from dual cultivation (women): breakthrough +10
  Kindhearted = 19,    // neither makes nor becomes an enemy
  FoxCompanion = 20,   // keeps a fox pet: strength cap +100 %
  CatCompanion = 21,   // keeps a cat pet: strength cap +100 %
  FoxBlood = 22,       // fox ears: experience +50 %
  CatBlood = 23,       // cat ears: experience +50 %
  InnerDemon = 24,     // lost to the inner demon
};

// ---- sex: the face's "type", which the portrait parts are drawn for ------------------------
enum class Sex : int {
  Male = 3,
  Female = 4,
};

// The row of the two-column portrait tables (dns::c_bodyn and its like).
constexpr int sex_row(Sex s) {
  return to_int(s) - to_int(Sex::Male);
}

// ---- origins: person::fami, shown as "fami{n}" --------------------------------------------
enum class Origin : int {
  Sect = -1,          // born in the sect; shown as the sect's own name
  Wanderer = 0,       // a rogue cultivator: the founder
  Commoner = 1,       // recruit or champion who brings nothing
  MinorClan = 2,      // brings one artifact; may take the vow of solitude
  GreatClan = 3,      // brings a fine artifact, sometimes Trait::Blessed
  Charmer = 4,        // outside faction: admirers cheer, an unanswered love costs money
  Protector = 5,      // outside faction: admirers come to the rescue
  TalismanMaker = 6,  // outside faction: admirers give talismans, an unanswered love costs money
  EvilPath = 7,       // drawn with a tattoo; doubles the risk of a failed breakthrough
};

// ---- equipment slots: artifact type, index of person::equip --------------------------------
enum class Slot : int {
  Headwear = 0,
  Robe = 1,
  Accessory = 2,  // rings, bracelets, pendants
  Shoes = 3,
  Weapon = 4,  // the one slot whose artifact can grow a spirit
};
inline constexpr int kSlotCount = 5;

// ---- posts: person::job -------------------------------------------------------------------
// Besides these, supervisor n of work place n (2..6), 10w + t the leader of line t of work
// place w and 100w + 10t + p member p of that line; those posts hold the staff slots.
// dns::rejobt gives the work place of any code.
enum class Post : int {
  FightTeam = -1,
  None = 0,
  Leader = 1,
};
inline constexpr int kFirstWorkPlace = 2;  // expeditions; its supervisor is the first post
inline constexpr int kLastWorkPlace = 6;   // artifact forging

constexpr Post supervisor_post(int place) {
  return from_int<Post>(place);
}
constexpr Post line_leader_post(int place, int line) {
  return from_int<Post>(10 * place + line);
}
constexpr Post line_member_post(int place, int line, int member) {
  return from_int<Post>(100 * place + 10 * line + member);
}
constexpr bool is_supervisor_post(Post p) {
  return to_int(p) >= kFirstWorkPlace && to_int(p) < 10;
}
constexpr bool is_line_leader_post(Post p) {
  return to_int(p) >= 10 && to_int(p) < 100;
}
constexpr bool is_line_member_post(Post p) {
  return to_int(p) >= 100;
}
// Any post of a work place: a supervisor's, a line leader's or a line member's.
constexpr bool is_work_post(Post p) {
  return to_int(p) >= kFirstWorkPlace;
}
// The line of a line leader's or line member's post.
constexpr int post_line(Post p) {
  return is_line_member_post(p) ? to_int(p) / 10 % 10 : to_int(p) % 10;
}
// The place within its line of a line member's post.
constexpr int post_member(Post p) {
  return to_int(p) % 10;
}

// ---- chronicle: the code that opens every record ------------------------------------------
// One numbering for both chronicles: a member's record of an event has the code of the sect's
// record of it. A few codes only ever reach a member's chronicle (marked "own"), and the
// decision dialogs answer with the code of the record they write.
enum class Chronicle : int {
  FightLost = 0,
  FightWon = 1,
  DiedInFight = 2,  // in a fight or defending against a raid
  DiedOfAge = 3,
  DiedInBreakthrough = 4,
  ElixirBrewed = 5,           // by the workshop
  ArtifactForged = 6,         // by the workshop
  InheritanceFromMaster = 7,  // own: the dead or ascended master's inheritance
  ArtifactFromMaster = 8,     // nothing writes it; its text is code 7's with an artifact
  ExpeditionReturned = 9,
  LineBrewedElixir = 10,
  LineForgedArtifact = 11,
  ManualWritten = 12,
  OpeningFightWon = 13,      // the founder's own: founded the sect at that age
  ChampionTakenIn = 14,      // the tournament winner became an apprentice
  ChampionSentAway = 15,     // no master took the winner; in the master's own: took them in
  ChampionGivenSpares = 16,  // the master passed spare artifacts to the winner
  InheritancePassed = 17,
  InheritanceUnclaimed = 18,
  ArtifactsToHeir = 19,        // the spare artifacts of one dead or ascended
  ArtifactsToStorehouse = 20,  // the same with no apprentice alive to take them
  BreakthroughFailed = 21,
  LevelReached = 22,
  Ascended = 23,
  FirstAscension = 24,  // the sect's first; written without a date
  LadderRaised = 25,    // after a later ascension
  EndPanelClosed = 26,
  RaidLooted = 27,
  AttackRepelled = 28,  // the protection held
  JoyAtWork = 29,       // in work places 3 to 6
  Contentment = 30,     // without a post, on the expeditions or as the leader
  Insight = 31,
  InheritanceFounded = 32,
  WeaponSpiritAwoke = 33,
  Courtship = 34,  // a guest courts a member: only the decision's head, never a record
  CourtshipAccepted = 35,
  CourtshipRefused = 36,
  JoinedAsPartner = 37,  // own: the guest joined the sect as the partner
  GoodDay = 38,
  ArtifactFound = 39,              // by a member without a post
  ArtifactFoundFighting = 40,      // by the fight team or the leader
  ArtifactFoundOnExpedition = 41,  // by a member of work place 2
  Injured = 42,
  EquippedByRelative = 43,  // at a new realm, from the master's or partner's spares
  HeavenlyArtifactGranted = 44,
  ArtifactBroke = 45,
  DiedSuddenly = 46,
  GriefLostStage = 47,
  Grieved = 48,
  GriefSpurredOn = 49,
  SavedFromSuddenDeath = 50,  // by a relative with Trait::Undying
  JoinedAsApprentice = 51,    // own: the recruit's; also the recruit decision's head
  RecruitAccepted = 52,
  RecruitRefused = 53,
  BecameEnemies = 54,
  ArtifactGiven = 55,  // by an admirer or a guest
  Beaten = 56,         // by an enemy
  ArtifactDamagedByEnemy = 57,
  LoveUnanswered = 58,
  LoveCostMoney = 59,  // a guest took money over an unanswered love
  TurnedToEvilPath = 60,
  EvilGuestSlain = 61,  // for a bounty
  EnemyFromEvilPath = 62,
  AbductionRepelled = 63,
  Abducted = 64,
  BecameClose = 65,
  Noticed = 66,
  LuredAway = 67,
  SadAtDeparture = 68,
  CameBack = 69,
  BroughtBack = 70,
  BirthAwayAccepted = 71,  // mother and child taken in
  BirthAwayRefused = 72,
  ArtifactAttackFailed = 73,  // the artifact outranked the attacker
  PostVacant = 74,
  FeudWithSupervisor = 75,
  KilledRelative = 76,
  ForbiddenLove = 77,  // mutual, between master and apprentice
  ProposalAccepted = 78,
  ProposalRefused = 79,
  MarriedIntoSect = 80,  // own: the outsider who accepted a proposal
  MatchAccepted = 81,
  MatchRefused = 82,
  Eloped = 83,
  ElopementDeclined = 84,
  LuredReturned = 85,           // one lured away came back with a member
  LuredReturnedLurerFell = 86,  // ... and the lurer left on the evil path
  Born = 87,                    // own: the child's
  ChildBorn = 88,
  VowTaken = 89,         // the vow of solitude, in sorrow
  VowBroughtPeace = 90,  // the vow of solitude, gladly
  DualCultivationBreakthrough = 91,
  DualCultivationDeath = 92,
  RevivedFromOldAge = 93,  // with a longer life
  RevivedFromViolentDeath = 94,
  MurderFoiled = 95,          // the victim had Trait::Undying
  SurvivedMurder = 96,        // own: the intended victim's
  SurvivedBreakthrough = 97,  // a fatal failure, through Trait::Undying
  MutationRareRoot = 98,      // the best root quality, one rare element
  MutationProdigy = 99,
  MutationAlchemyProdigy = 100,
  MurderedBy = 101,         // own: the victim's
  SurvivedLostFight = 102,  // own: Trait::Undying kept strength 1
  BrokeUp = 103,
  BrokeUpStillInLove = 104,
  Expelled = 105,
  ExpelledAsEnemy = 106,
  PetNear = 107,
  FoxArrived = 108,
  CatArrived = 109,
  JoyWithPet = 110,
  JoyWithGrownPet = 111,
  PetCameOfAge = 112,
  PetTakenAsPartner = 113,  // in human form; also the decision's head
  PetRefusedAsPartner = 114,
  PetWoundedPartner = 115,
  OwnerlessPet = 116,  // a pet whose owner is gone; written instead of a raid
  PetAfterPartnerDied = 117,
  ApprenticesMatched = 118,
  ApprenticesFought = 119,
  LoveForMaster = 120,
  LoveForApprentice = 121,
  LoveForEvilOne = 122,
  LoveForEvilOneRenounced = 123,
  RivalInLove = 124,
  SadAtExpulsion = 125,
  InjuryHealed = 126,
  InnerDemonStirred = 127,
  InnerDemonRose = 128,
  InnerDemonFed = 129,
  InnerDemonQuelledByMaster = 130,
  InnerDemonOvercome = 131,
  InnerDemonOvercomeWeakened = 132,  // at the cost of all strength
  LostToInnerDemon = 133,
  InnerDemonFaded = 134,
  AdmirerCheered = 135,
  AdmirerGaveTalisman = 136,
  RescuedByAdmirer = 137,
  PetAfterPartnerAscended = 138,
  BecameLeader = 139,
  LookalikeOfLateWife = 140,
  LookalikeOfLateHusband = 141,
  GiftToLookalike = 142,
  LookalikeLeftWidower = 143,
  LookalikeLeftWidow = 144,
  LookalikeMarried = 145,
  LookalikeTurnedDown = 146,
  PartnerLinkDropped = 147,  // the partner has another partner now
  SecondMarriageBroke = 148,
};
