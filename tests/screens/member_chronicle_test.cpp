// The member chronicle list on the real scene and font, in a stand-in for the info panel's
// chronicle (a scroll view on the popup layer whose content pages with resizec3): it opens on
// the newest page, pages older records in above as the player scrolls up without moving what
// is in view, and takes records written while it is open at the bottom.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "chronicle/chronicle_text.h"
#include "core/codes.h"
#include "core/person.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "game_scene.h"
#include "platform/backend.h"
#include "platform/layout_group.h"
#include "platform/node.h"
#include "platform/scroll_view.h"
#include "platform/text.h"
#include "screens/member_chronicle.h"
#include "screens/resizec3.h"
#include "support/members.h"

namespace {

// The list's width holds one entry between the paddings; the view is low enough that one
// page of entries reaches well past its upper half.
constexpr float kPadding = 14;
constexpr float kSpacing = 6;
constexpr float kEntryWidth = 460;
constexpr float kViewHeight = 160;
// Wheel notches enough to bring any page of the list to its top.
constexpr float kToTheTop = 40;

class MemberChronicleList : public GameScene {
 protected:
  void SetUp() override {
    GameScene::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(root->this1);
    // The game's own panel gives way to the stand-in, whose list is sized for these cases.
    if (sc::Node* panel = root->this1->find("info")) panel->destroy();
    info = root->this1->create_child("info");
    info->rect.anchor_min = {0, 0};
    info->rect.anchor_max = {1, 1};
    info->rect.size = {0, 0};

    sc::Node& frame = *info->create_child("rect");
    frame.rect.anchor_min = frame.rect.anchor_max = frame.rect.pivot = {0, 1};
    frame.rect.pos = {400, -200};
    frame.rect.size = {kEntryWidth + 2 * kPadding, kViewHeight};
    view = &frame.add<sc::ScrollView>();

    content = frame.create_child("content");
    content->rect.anchor_min = {0, 1};
    content->rect.anchor_max = {1, 1};
    content->rect.pivot = {0.5f, 1};
    content->rect.size = {0, 0};
    auto& layout = content->add<sc::LayoutGroup>();
    layout.padding = {kPadding, kPadding, kPadding, kPadding};
    layout.spacing = kSpacing;
    layout.child_control_width = layout.child_force_expand_width = true;
    layout.child_control_height = true;
    paging = &content->add<resizec3>();
    engine.run_frames(1);

    sect().infonum = -1;  // no panel open while the records are written
  }

  SectState& sect() { return root->state(); }
  MemberChronicle& chronicle() { return root->screens().member_chronicle; }

  // A member with `count` records, one a year from year 1: mostly a level reached (one text),
  // every fifth an artifact forged, which names the member (text and a link).
  person& member(int count) {
    person& p = support::add_member(sect());
    p.namel = "林";
    p.namef = "青";
    for (int year = 1; year <= count; ++year) {
      sect().ints["year"] = year;
      if (year % 5 == 0)
        p.addhistory(sect(), Chronicle::ArtifactForged, {p.id});
      else
        p.addhistory(sect(), Chronicle::LevelReached, {year % 9, year % 3});
    }
    return p;
  }

  // The member's panel opens on its chronicle, as the info panel does, and settles.
  void open(const person& p) {
    sect().infonum = p.id;
    chronicle().sethisbts(*content, p.history);
    engine.run_frames(3);
  }

  // A player's wheel over the list, towards its top, and the frames that follow.
  void scrollup(float notches) {
    const sc::Rect& r = view->node()->world_rect();
    engine.post_event({sc::InputEvent::Kind::Wheel, {r.x + r.w / 2, r.y + r.h / 2}, notches, {}});
    engine.run_frames(3);
  }

  std::vector<const sc::Node*> entries() const {
    std::vector<const sc::Node*> out;
    for (const auto& c : content->children())
      if (!c->destroy_pending()) out.push_back(c.get());
    return out;
  }

  // The year each entry opens with, top to bottom; -1 for an entry without a date.
  std::vector<int> years() const {
    std::vector<int> out;
    for (const sc::Node* e : entries()) out.push_back(yearof(*e));
    return out;
  }
  static int yearof(const sc::Node& entry) {
    const sc::Node* first = entry.find("text1");
    if (!first && entry.child_count() > 0) first = entry.child(0);
    const sc::Text* label = first ? first->get<sc::Text>() : nullptr;
    if (!label) return -1;
    for (int year = 0; year <= 100; ++year)
      if (label->text().starts_with(chronicle::dateprefix(year))) return year;
    return -1;
  }
  static std::vector<int> span(int first, int last) {
    std::vector<int> out;
    for (int y = first; y <= last; ++y) out.push_back(y);
    return out;
  }

  // Where each entry stands on the canvas, by year.
  std::vector<std::pair<int, float>> tops() const {
    std::vector<std::pair<int, float>> out;
    for (const sc::Node* e : entries()) out.emplace_back(yearof(*e), e->world_rect().y);
    return out;
  }

  float scrolled() const { return content->rect.pos.y; }
  float bottomscroll() const { return content->rect.size.y - kViewHeight; }

  sc::Node* info = nullptr;
  sc::ScrollView* view = nullptr;
  sc::Node* content = nullptr;
  resizec3* paging = nullptr;
};

TEST_F(MemberChronicleList, OpensOnTheNewestPageAndPagesOlderRecordsInAbove) {
  const person& p = member(25);
  open(p);
  EXPECT_EQ(years(), span(16, 25)) << "the ten newest, the newest at the bottom";
  ASSERT_GT(bottomscroll(), kViewHeight / 2 + view->wheel_step) << "a page reaches far down";
  EXPECT_FLOAT_EQ(scrolled(), bottomscroll()) << "the view shows the bottom";

  // Reading upwards within the lower half asks for nothing.
  scrollup(1);
  ASSERT_GT(scrolled(), kViewHeight / 2);
  EXPECT_EQ(years(), span(16, 25));

  for (const std::vector<int>& page : {span(6, 25), span(1, 25)}) {
    SCOPED_TRACE(page.front());
    const std::vector<std::pair<int, float>> before = tops();
    const float from = scrolled();
    scrollup(kToTheTop);
    EXPECT_EQ(years(), page) << "the page before, above";
    // What was on the list stands where the wheel alone would have put it.
    const std::vector<std::pair<int, float>> after = tops();
    ASSERT_GT(after.size(), before.size());
    const std::size_t added = after.size() - before.size();
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(after[added + i].first, before[i].first);
      EXPECT_FLOAT_EQ(after[added + i].second, before[i].second + from) << before[i].first;
    }
  }

  // Every record is shown: to the top and on, nothing more comes.
  scrollup(kToTheTop);
  EXPECT_FLOAT_EQ(scrolled(), 0);
  scrollup(kToTheTop);
  chronicle().show10history();
  engine.run_frames(2);
  EXPECT_EQ(years(), span(1, 25));
}

// Paging rests for the frame after a page, so one frame never takes two pages.
TEST_F(MemberChronicleList, PagingWaitsAFrameAfterAPage) {
  const person& p = member(40);
  sect().infonum = p.id;
  chronicle().sethisbts(*content, p.history);
  EXPECT_EQ(entries().size(), MemberChronicle::kBatch);
  EXPECT_FALSE(paging->onset);
  engine.run_frames(1);
  EXPECT_TRUE(paging->onset);
  EXPECT_EQ(entries().size(), MemberChronicle::kBatch);
}

TEST_F(MemberChronicleList, AMemberWithoutRecordsStaysEmpty) {
  const person& p = member(0);
  open(p);
  EXPECT_TRUE(entries().empty());
  scrollup(3);
  chronicle().show10history();
  engine.run_frames(2);
  EXPECT_TRUE(entries().empty());
  EXPECT_FLOAT_EQ(content->rect.size.y, 2 * kPadding) << "as high as its paddings";
}

// A record with no text takes its place in a page all the same: of twelve records with two
// broken ones among the newest ten, the first page shows eight, the next the last two.
TEST_F(MemberChronicleList, RecordsWithoutTextAreSkippedInAPage) {
  person& p = member(12);
  p.history[7] = {8, to_int(Chronicle::ArtifactForged), 999};  // names nobody
  p.history[4] = {5, to_int(Chronicle::LevelReached)};         // too short
  open(p);
  EXPECT_EQ(years(), (std::vector<int>{3, 4, 6, 7, 9, 10, 11, 12}));
  scrollup(kToTheTop);
  EXPECT_EQ(years(), (std::vector<int>{1, 2, 3, 4, 6, 7, 9, 10, 11, 12}));
}

// Records written while a panel is open, through the marks the frame shows.
TEST_F(MemberChronicleList, RecordsWrittenWhileOpen) {
  struct Case {
    const char* what;
    bool forother;  // written for another member than the one whose panel is open
    bool closed;    // the panel hidden when the record comes
    std::vector<int> record;
    bool shown;
  };
  person& open_member = member(25);
  person& other = member(3);
  const int code22 = to_int(Chronicle::LevelReached), code6 = to_int(Chronicle::ArtifactForged);
  const std::vector<Case> cases = {
      {"for the open member", false, false, {code22, 3, 1}, true},
      {"with a link", false, false, {code6, open_member.id}, true},
      {"for another member", true, false, {code22, 3, 1}, false},
      {"with the panel closed", false, true, {code22, 3, 1}, false},
      {"too short", false, false, {code22, 3}, false},
      {"naming nobody", false, false, {code6, 999}, false},
  };
  open(open_member);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    info->set_active(!c.closed);
    engine.run_frames(1);
    person& writer = c.forother ? other : open_member;
    const std::vector<int> shownbefore = years();
    const std::size_t stored = writer.history.size();
    const float at = view->normalized_position().y;
    const float pos = scrolled();
    sect().ints["year"] = 60;
    writer.addhistory(sect(), c.record);
    engine.run_frames(1);

    EXPECT_EQ(writer.history.size(), stored + 1) << "stored all the same";
    EXPECT_EQ(writer.history.back().front(), 60);
    std::vector<int> expected = shownbefore;
    if (c.shown) expected.push_back(60);
    EXPECT_EQ(years(), expected);
    EXPECT_FLOAT_EQ(view->normalized_position().y, at) << "the view keeps its place";
    if (c.shown) {
      // At the bottom, as the view was: the new entry is in view at once.
      const sc::Rect& last = entries().back()->world_rect();
      const sc::Rect& frame = view->node()->world_rect();
      EXPECT_LE(last.y + last.h, frame.y + frame.h + 0.5f);
      EXPECT_GE(last.y, frame.y);
    } else {
      EXPECT_FLOAT_EQ(scrolled(), pos);
    }
  }
}

}  // namespace
