// The lineage tree on a plain state: where the tiles stand, which bars they show, how large the
// content is, which partner stands beside a node, closing a subtree, and the galleries' lists.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/person.h"
#include "core/sect_state.h"
#include "members/relations.h"
#include "portraits/lineage.h"
#include "support/members.h"

namespace {

using gallery::LineageLayout;
using gallery::LineageTile;

// Builds small families in a plain sect, lays them out and checks tile positions, connecting bars
// and content size. The flags in sect.showadd decide which nodes are open, and the layout walks
// down from person 0 through open nodes only. The same flags are what closelineage clears, so
// closing and drawing meet in that one state. The gallery tests at the end use their own sect and
// check which people a list picks and in what order.
class Lineage : public testing::Test {
 protected:
  person& add(Sex sex = Sex::Male) { return support::add_member(sect, {.sex = sex}); }
  // n apprentices of `master`, in order.
  std::vector<int> apprentices(int master, int n) {
    std::vector<int> ids;
    for (int i = 0; i < n; ++i) {
      const int id = add().id;
      // Linking through setapp in a fixed order matters, because the tiles are expected from left
      // to right in the order of the apprentices.
      members::setapp(sect, master, id);
      ids.push_back(id);
    }
    return ids;
  }
  LineageLayout layout(float x = 0, float y = 0) {
    // The last two arguments are where the root's tile is placed; the tiles below and the content
    // size shift with them.
    return gallery::layoutlineage(sect, sect.showadd, 0, x, y);
  }
  const LineageTile& tile(const LineageLayout& l, int id) {
    const int i = l.find(id);
    EXPECT_GE(i, 0) << "no tile for " << id;
    // A function that returns a reference cannot use ASSERT, so a missing tile is reported and the
    // first tile stands in. The caller's checks then go on and may fail as well.
    return l.tiles.at(i < 0 ? 0 : i);
  }

  SectState sect;
};

TEST_F(Lineage, TheFounderAloneStandsInTheSmallestContent) {
  add();
  apprentices(0, 2);  // closed: not drawn
  const LineageLayout l = layout();
  ASSERT_EQ(l.tiles.size(), 1u);
  const LineageTile& f = l.tiles[0];
  EXPECT_EQ(f.id, 0);
  EXPECT_FALSE(f.open || f.line0 || f.line1 || f.line2 || f.line3);
  // The size of a lone tile is the base of the sizes below: the width is 340 plus the rightmost
  // position, the height 305 less the lowest.
  EXPECT_FLOAT_EQ(l.width, 340);
  EXPECT_FLOAT_EQ(l.height, 305);
}

TEST_F(Lineage, ApprenticesStandBelowAndAPartnerBeside) {
  add();
  const std::vector<int> ab = apprentices(0, 2);
  const int partner = add(Sex::Female).id;
  members::setpar(sect, 0, partner);
  sect.showadd[0] = true;

  const LineageLayout l = layout();
  ASSERT_EQ(l.tiles.size(), 4u);
  // Columns are 240 apart and rows 205, with lower rows going negative. The partner stays in the
  // founder's row but comes after both apprentices' columns, at 2 x 240 = 480.
  EXPECT_FLOAT_EQ(tile(l, ab[0]).x, 0);
  EXPECT_FLOAT_EQ(tile(l, ab[0]).y, -205);
  EXPECT_FLOAT_EQ(tile(l, ab[1]).x, 240);
  EXPECT_FLOAT_EQ(tile(l, ab[1]).y, -205);
  EXPECT_FLOAT_EQ(tile(l, partner).x, 480);
  EXPECT_FLOAT_EQ(tile(l, partner).y, 0);
  const LineageTile& f = tile(l, 0);
  EXPECT_TRUE(f.open && f.line0 && f.line1 && f.line3);
  // The bar spans from the first apprentice to the last, 240, plus 8.4. The partner's bar is 100
  // shorter than the 480 to the partner's tile.
  EXPECT_FLOAT_EQ(f.line1_width, 248.4f);
  EXPECT_FLOAT_EQ(f.line3_width, 380);
  EXPECT_TRUE(tile(l, ab[0]).line2 && tile(l, ab[1]).line2);
  EXPECT_FALSE(tile(l, partner).line2);
  // 480 + 340 = 820 wide and 305 + 205 = 510 high.
  EXPECT_FLOAT_EQ(l.width, 820);
  EXPECT_FLOAT_EQ(l.height, 510);
}

TEST_F(Lineage, OneApprenticeShowsTheStemButNoBar) {
  add();
  const int a = apprentices(0, 1)[0];
  sect.showadd[0] = true;
  const LineageLayout l = layout(80, -40);
  EXPECT_TRUE(tile(l, 0).line0);
  // A bar joins siblings, so one apprentice needs only the stem.
  EXPECT_FALSE(tile(l, 0).line1);
  EXPECT_FLOAT_EQ(tile(l, a).x, 80);
  EXPECT_FLOAT_EQ(tile(l, a).y, -245);
  EXPECT_FLOAT_EQ(l.width, 80 + 340);
  EXPECT_FLOAT_EQ(l.height, 305 + 245);
}

TEST_F(Lineage, EachSubtreeTakesItsWholeWidth) {
  add();
  const std::vector<int> firsts = apprentices(0, 2);
  const std::vector<int> seconds = apprentices(firsts[0], 3);
  const int grand = apprentices(seconds[2], 1)[0];
  sect.showadd[0] = true;
  sect.showadd[firsts[0]] = true;
  sect.showadd[seconds[2]] = true;

  const LineageLayout l = layout();
  EXPECT_FLOAT_EQ(tile(l, seconds[0]).x, 0);
  EXPECT_FLOAT_EQ(tile(l, seconds[2]).x, 480);
  EXPECT_FLOAT_EQ(tile(l, grand).x, 480);
  EXPECT_FLOAT_EQ(tile(l, grand).y, -615);
  // The second apprentice of the founder stands right of the first one's subtree.
  EXPECT_FLOAT_EQ(tile(l, firsts[1]).x, 720);
  EXPECT_FLOAT_EQ(tile(l, 0).line1_width, 728.4f);
  EXPECT_FLOAT_EQ(tile(l, firsts[0]).line1_width, 488.4f);
  EXPECT_FLOAT_EQ(l.right, 720);
  // Three rows down: 3 x 205 = 615.
  EXPECT_FLOAT_EQ(l.low, -615);
  EXPECT_FLOAT_EQ(l.width, 1060);
  EXPECT_FLOAT_EQ(l.height, 920);
}

// Which partner stands beside a node: only a mutual one, without a master, not a pet, and
// never the founder.
TEST_F(Lineage, APartnerIsDrawnOnlyWhenTheLinkHolds) {
  struct Case {
    const char* what;
    bool mutual, has_master, pet, founder_as_partner;
    bool drawn;
  };
  const Case cases[] = {
      {"mutual, free", true, false, false, false, true},
      {"one-sided", false, false, false, false, false},
      {"with a master", true, true, false, false, false},
      {"a pet", true, false, true, false, false},
      {"the founder", true, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh state for each row starts the ids at 0 again and keeps links of one case out of the
    // next.
    SectState s;
    support::add_member(s);                                         // 0, the founder
    const int a = support::add_member(s).id;                        // 1, the founder's apprentice
    const int q = support::add_member(s, {.sex = Sex::Female}).id;  // 2, a's partner
    members::setapp(s, 0, a);
    s.showadd[0] = true;
    if (c.founder_as_partner) {
      members::setpar(s, a, 0);
    } else {
      // Written straight into the two people, because a one-sided link is one of the cases.
      s.persons[a]->partner = q;
      if (c.mutual) s.persons[q]->partner = a;
    }
    if (c.has_master) members::setapp(s, 0, q);
    s.persons[q]->ispet = c.pet;
    // In the founder case the partner is person 0 and the third person stays unlinked.
    const int want = c.founder_as_partner ? 0 : q;
    EXPECT_EQ(gallery::shownpartner(s, a), c.drawn ? want : -1);
    const LineageLayout l = gallery::layoutlineage(s, s.showadd, 0, 0, 0);
    const int at = l.find(a);
    ASSERT_GE(at, 0);
    EXPECT_EQ(l.tiles[at].line3, c.drawn);
    // Positions are checked only when the pair is drawn. A partner with a master can still have a
    // tile of their own as an apprentice, so finding one would prove nothing in the other cases.
    if (c.drawn) {
      ASSERT_GE(l.find(q), 0);
      EXPECT_FLOAT_EQ(l.tiles[l.find(q)].x, 240);
      EXPECT_FLOAT_EQ(l.tiles[l.find(q)].y, -205);
    }
  }
}

// A damaged save: master links in a loop, an apprentice listed twice, an id no person has.
TEST_F(Lineage, DamagedLinksPlaceEachPersonOnceAndEnd) {
  add();
  const std::vector<int> ab = apprentices(0, 2);
  sect.persons[ab[0]]->apprentices.push_back(0);      // the founder below his own apprentice
  sect.persons[ab[1]]->apprentices.push_back(ab[0]);  // listed under two masters
  sect.persons[ab[1]]->apprentices.push_back(999);    // nobody
  // With the three nodes open the layout meets every bad link; a closed node would hide its own.
  for (int id : {0, ab[0], ab[1]}) sect.showadd[id] = true;

  const LineageLayout l = layout();
  ASSERT_EQ(l.tiles.size(), 3u);
  EXPECT_FALSE(tile(l, ab[0]).line0) << "the founder is not drawn again below";
  // What hangs below the second apprentice is either already placed or nobody, so no stem is
  // drawn.
  EXPECT_FALSE(tile(l, ab[1]).line0);
  // The repeated entries take no columns: the first apprentice is one column wide and the second
  // follows at 240.
  EXPECT_FLOAT_EQ(tile(l, ab[1]).x, 240);

  // Through the loop everything hangs below ab[0]; closing it ends and closes them all.
  gallery::closelineage(sect, sect.showadd, ab[0]);
  for (int id : {0, ab[0], ab[1]}) EXPECT_FALSE(sect.showadd[id]) << id;
}

TEST_F(Lineage, ClosingANodeClosesItsSubtree) {
  add();
  const int a = apprentices(0, 1)[0];
  const int b = apprentices(a, 1)[0];
  const int c = apprentices(b, 1)[0];
  for (int id : {0, a, b, c}) sect.showadd[id] = true;
  gallery::closelineage(sect, sect.showadd, a);
  EXPECT_TRUE(sect.showadd[0]);
  // The flags further down are cleared too, not just hidden by the closed node above. The founder,
  // above the closed node, stays open.
  for (int id : {a, b, c}) EXPECT_FALSE(sect.showadd[id]) << id;

  // Reopened, it shows its apprentice closed.
  sect.showadd[a] = true;
  const LineageLayout l = layout();
  ASSERT_EQ(l.tiles.size(), 3u);
  EXPECT_FALSE(tile(l, b).open);
  EXPECT_LT(l.find(c), 0);
}

TEST(GalleryLists, RealmRowsListThePresentTheAscendedAndTheDead) {
  SectState sect;
  auto add = [&](int realm) -> person& { return support::add_member(sect, {.realm = realm}); };
  const int present0 = add(0).id;
  const int present3 = add(3).id;
  person& away = add(3);  // away on an event: still listed under the realm
  away.onevent = true;
  person& ascended = add(9);
  ascended.set_fly(true);
  person& dead = add(2);
  dead.set_live(false);
  // Having left or being a guest counts before being dead: the dead row must show only the member
  // who died in the sect. The realms given here differ, so a person in the wrong list can be
  // recognised.
  person& departed = add(3);
  departed.set_leave(true);
  person& departed_dead = add(1);
  departed_dead.set_leave(true);
  departed_dead.set_live(false);
  person& guest = add(3);
  guest.set_guest(true);
  person& dead_guest = add(0);
  dead_guest.set_guest(true);
  dead_guest.set_live(false);

  EXPECT_EQ(gallery::realmlist(sect, 0), std::vector<int>{present0});
  EXPECT_EQ(gallery::realmlist(sect, 3), (std::vector<int>{present3, away.id}));
  EXPECT_EQ(gallery::realmlist(sect, gallery::kAscendedRow), std::vector<int>{ascended.id});
  EXPECT_EQ(gallery::realmlist(sect, gallery::kDeadRow), std::vector<int>{dead.id});
  // The only person made with realm 1 has left and is dead, so the row is empty.
  EXPECT_TRUE(gallery::realmlist(sect, 1).empty());
}

TEST(GalleryLists, TheRootFilterKeepsThoseHoldingEveryChosenElement) {
  SectState sect;
  auto add = [&](std::initializer_list<int> elements) -> person& {
    person& p = support::add_member(sect);
    for (int e : elements) p.lgs[e] = true;
    return p;
  };
  const int metal_water = add({0, 2}).id;
  // Holding one of two chosen elements is not enough, whether it is the only one held or comes
  // with another.
  add({0});
  add({2, 5});
  const int all_three = add({0, 2, 7}).id;
  person& gone = add({0, 2});
  gone.set_leave(true);

  std::array<bool, 8> chosen{};
  chosen[0] = chosen[2] = true;
  // Further elements do no harm, so the holder of 0, 2 and 7 stays. The one who left has both
  // elements and is still dropped.
  EXPECT_EQ(gallery::rootlist(sect, chosen), (std::vector<int>{metal_water, all_three}));
  // Choosing one more element can only narrow the list.
  chosen[7] = true;
  EXPECT_EQ(gallery::rootlist(sect, chosen), std::vector<int>{all_three});
}

TEST(GalleryLists, TheStarredListKeepsEveryStarWhateverTheirState) {
  SectState sect;
  std::vector<int> starred;
  for (int i = 0; i < 6; ++i) {
    person& p = support::add_member(sect);
    if (i % 2 == 0) {
      p.set_onstar(true);
      starred.push_back(p.id);
    }
    // Numbers 0, 2 and 4 carry a star; 2 is dead and 4 a guest. Both would be missing from a realm
    // row but must stay here.
    if (i == 2) p.set_live(false);
    if (i == 4) p.set_guest(true);
  }
  EXPECT_EQ(gallery::starlist(sect), starred);
}

}  // namespace
