// The portrait page on the real scene with a seeded sect of 300 members in 5 generations:
// the fresh page, the tree's tiles and bars as nodes open and close, the render queue's share
// a frame and its generator slots, the galleries and their choosers, the dimming of tiles and
// its refresh by the tick, and the live textures across many switches of the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/boot.h"
#include "core/dns.h"
#include "core/formatters.h"
#include "core/person.h"
#include "core/root.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/scene_loader.h"
#include "platform/scroll_view.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/slider.h"
#include "platform/text.h"
#include "portraits/lineage.h"
#include "screens/portrait_page.h"
#include "screens/screens.h"
#include "support/data_dir.h"
#include "support/lineage_sect.h"

namespace {

constexpr const char* kTree = "Canvas/crect2/rect/content";
constexpr const char* kList = "Canvas/crect2/rect1/content";

// The headless backend, with the textures its renderer holds counted.
class CountingBackend : public sc::InjectableBackend {
 public:
  sc::FontEngine& fonts() override { return inner_->fonts(); }
  sc::Renderer& renderer() override { return counting_; }
  sc::AudioDevice& audio() override { return inner_->audio(); }
  std::vector<sc::InputEvent> poll_events() override { return inner_->poll_events(); }
  double now() override { return inner_->now(); }
  void present() override { inner_->present(); }
  bool windowed() const override { return false; }
  std::optional<sc::Bitmap> load_png(const std::string& path) override {
    return inner_->load_png(path);
  }
  bool save_png(const sc::Bitmap& bitmap, const std::string& path) override {
    return inner_->save_png(bitmap, path);
  }
  void inject(sc::InputEvent event) override { inner_->inject(std::move(event)); }

  int live_textures() const { return counting_.live; }

 private:
  class Counting : public sc::Renderer {
   public:
    explicit Counting(sc::Renderer& inner) : inner_(inner) {}
    void begin_frame(sc::Color c) override { inner_.begin_frame(c); }
    void end_frame() override { inner_.end_frame(); }
    sc::TextureId create_texture(const sc::Bitmap& bitmap) override {
      ++live;
      return inner_.create_texture(bitmap);
    }
    void update_texture(sc::TextureId id, const sc::Bitmap& bitmap) override {
      inner_.update_texture(id, bitmap);
    }
    void destroy_texture(sc::TextureId id) override {
      --live;
      inner_.destroy_texture(id);
    }
    void fill_rect(const sc::Rect& r, sc::Color c, float radius) override {
      inner_.fill_rect(r, c, radius);
    }
    void draw_texture(sc::TextureId id, const sc::Rect& src, const sc::Rect& dst,
                      sc::Color tint) override {
      inner_.draw_texture(id, src, dst, tint);
    }
    void draw_text(std::string_view utf8, int size, sc::Vec2 pos, sc::Color c) override {
      inner_.draw_text(utf8, size, pos, c);
    }
    void push_clip(const sc::Rect& r) override { inner_.push_clip(r); }
    void pop_clip() override { inner_.pop_clip(); }
    sc::Bitmap read_frame() override { return inner_.read_frame(); }
    int live = 0;

   private:
    sc::Renderer& inner_;
  };

  std::unique_ptr<sc::HeadlessBackend> inner_ = sc::make_headless_backend();
  Counting counting_{inner_->renderer()};
};

class PortraitPageScene : public testing::Test {
 protected:
  void SetUp() override {
    support::fresh_data_dir(std::filesystem::path(SC_BUILD_DIR) / "screens_saves" /
                            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string error;
    ASSERT_TRUE(load_game_scene(engine, scene, &error)) << error;
    root = Root::scene_controller();
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(dns::init(root->state().sf, engine.resources()));
    engine.run_frames(1);
    generations = support::build_lineage_sect(sect(), 300, 5, 20261229);
    sect().savetime = 1 << 30;  // no autosave in these tests
    sect().ints["page0"] = 2;
    root->screens().main_frame.showtabs();
    page().showcrect2();
    engine.run_frames(5);
  }

  SectState& sect() { return root->state(); }
  PortraitPage& page() { return root->screens().portrait_page; }
  sc::Node& at(const std::string& path) {
    sc::Node* n = engine.root().find(path);
    if (!n) ADD_FAILURE() << "no node " << path;
    return n ? *n : engine.root();
  }
  sc::Node* tile(const char* content, int id) {
    return engine.root().find(std::string(content) + "/facebt" + std::to_string(id));
  }
  void tap(const std::string& path) {
    const sc::Rect& r = at(path).world_rect();
    engine.tap({r.x + r.w / 2, r.y + r.h / 2});
    engine.run_frames(1);
  }
  void tapnode(int id, const char* button) {
    tap(std::string(kTree) + "/facebt" + std::to_string(id) + "/" + button);
  }
  // The names of the live tiles of a content, as ids in order.
  std::vector<int> tiles(const char* content) {
    std::vector<int> ids;
    for (const auto& c : at(content).children())
      if (!c->destroy_pending()) ids.push_back(std::stoi(c->name().substr(6)));
    return ids;
  }
  // Frames until every queued portrait is on its tile and its generator gone.
  void settle(int frames = 30) { engine.run_frames(frames); }
  int alpha(sc::Node& t) { return t.find("Image")->get<sc::Image>()->color.a; }
  bool hassprite(sc::Node& t) {
    return static_cast<bool>(t.find("Image")->get<sc::Image>()->sprite.texture);
  }
  bool shown(sc::Node& t, const char* part) { return t.find(part)->active_self(); }
  int generators() {
    int n = 0;
    for (const auto& c : at("portraits").children())
      if (c->name().starts_with("fc") && !c->destroy_pending()) ++n;
    return n;
  }

  CountingBackend backend;
  sc::Engine engine{backend};
  sc::Scene scene;
  Root* root = nullptr;
  support::Generations generations;
};

TEST_F(PortraitPageScene, AFreshPageShowsTheFounderAloneDrawnThreeFramesOn) {
  sc::Node& founder = at(std::string(kTree) + "/facebt0");
  auto portrait = [&] { return founder.find("Image")->get<sc::Image>()->sprite.texture; };
  EXPECT_EQ(founder.find("Text")->get<sc::Text>()->text(),
            sect().persons[0]->namel + sect().persons[0]->namef);
  const auto first = portrait();
  ASSERT_TRUE(first);
  page().showcrect2();
  engine.run_frames(3);
  EXPECT_EQ(generators(), 1) << "the founder's portrait asked for in the third frame";
  EXPECT_EQ(portrait(), first);
  engine.run_frames(1);
  EXPECT_NE(portrait(), first) << "drawn anew";
  engine.run_frames(2);
  EXPECT_EQ(generators(), 0);
  EXPECT_EQ(tiles(kTree), std::vector<int>{0});
  EXPECT_TRUE(shown(founder, "addbt"));
  for (const char* part : {"subbt", "line0", "line1", "line2", "line3"})
    EXPECT_FALSE(shown(founder, part)) << part;
  EXPECT_EQ(at(kTree).rect.size, (sc::Vec2{340, 305}));
  EXPECT_EQ(founder.find("job1")->active_self(), sect().persons[0]->dojob1);
}

// The founder (80, -40) with his four apprentices 2..5 and his partner 1; the second of them
// (3) with four of his own, 7, 11, 15 and 19.
TEST_F(PortraitPageScene, TheTreeOfAKnownLineageOpensAndCloses) {
  ASSERT_EQ(generations[1], (std::vector<int>{2, 3, 4, 5}));
  ASSERT_EQ(sect().persons[3]->apprentices, (std::vector<int>{7, 11, 15, 19}));
  tapnode(0, "addbt");
  settle();
  struct Place {
    int id;
    float x, y;
  };
  auto expect_places = [&](const std::vector<Place>& places) {
    for (const Place& p : places) {
      sc::Node* t = tile(kTree, p.id);
      ASSERT_TRUE(t) << p.id;
      EXPECT_EQ(t->rect.pos, (sc::Vec2{p.x, p.y})) << p.id;
      EXPECT_TRUE(hassprite(*t)) << p.id;
    }
  };
  expect_places({{0, 80, -40},
                 {2, 80, -245},
                 {3, 320, -245},
                 {4, 560, -245},
                 {5, 800, -245},
                 {1, 1040, -40}});
  EXPECT_EQ(tiles(kTree).size(), 6u);
  sc::Node& founder = *tile(kTree, 0);
  EXPECT_TRUE(shown(founder, "subbt"));
  EXPECT_FALSE(shown(founder, "addbt"));
  EXPECT_TRUE(shown(founder, "line0") && shown(founder, "line1") && shown(founder, "line3"));
  EXPECT_FLOAT_EQ(founder.find("line1")->rect.size.x, 720 + 8.4f);
  EXPECT_FLOAT_EQ(founder.find("line3")->rect.size.x, 1040 - 80 - 100);
  EXPECT_TRUE(shown(*tile(kTree, 2), "line2"));
  EXPECT_FALSE(shown(*tile(kTree, 1), "line2"));
  EXPECT_EQ(at(kTree).rect.size, (sc::Vec2{1040 + 340, 305 + 245}));

  // Opening 3 draws only its four apprentices; the others move aside, portraits kept.
  const int slot = page().facecameranum();
  tapnode(3, "addbt");
  settle();
  EXPECT_EQ(page().facecameranum(), slot + 4);
  expect_places({{7, 320, -450},
                 {11, 560, -450},
                 {15, 800, -450},
                 {19, 1040, -450},
                 {4, 1280, -245},
                 {5, 1520, -245},
                 {1, 1760, -40}});
  EXPECT_FLOAT_EQ(founder.find("line1")->rect.size.x, 1520 - 80 + 8.4f);
  EXPECT_FLOAT_EQ(tile(kTree, 3)->find("line1")->rect.size.x, 1040 - 320 + 8.4f);
  EXPECT_EQ(at(kTree).rect.size, (sc::Vec2{1760 + 340, 305 + 450}));

  // Closing the founder closes 3 too: reopened, the founder shows 3 closed.
  tapnode(0, "subbt");
  EXPECT_EQ(tiles(kTree), (std::vector<int>{0, 1})) << "the partner stays beside";
  EXPECT_FALSE(sect().showadd[3]);
  tapnode(0, "addbt");
  EXPECT_EQ(tiles(kTree).size(), 6u);
  EXPECT_TRUE(shown(*tile(kTree, 3), "addbt"));
  EXPECT_FALSE(tile(kTree, 7));
}

TEST_F(PortraitPageScene, TheZoomScalesTheTreeFromAThirdToFull) {
  auto& slider = *at("Canvas/crect2/Slider").get<sc::Slider>();
  EXPECT_FLOAT_EQ(slider.value(), 1);
  slider.set_value(0);
  EXPECT_EQ(at(kTree).rect.scale, (sc::Vec2{0.3f, 0.3f}));
  slider.set_value(0.5f);
  EXPECT_FLOAT_EQ(at(kTree).rect.scale.x, 0.65f);
  // A rebuild puts both the slider and the tree back at full size.
  page().showcrect2();
  EXPECT_FLOAT_EQ(slider.value(), 1);
  EXPECT_EQ(at(kTree).rect.scale, (sc::Vec2{1, 1}));
  slider.set_value(1.0f / 7);
  EXPECT_FLOAT_EQ(at(kTree).rect.scale.x, 0.4f);

  // Scrolled to the far right and bottom of a wide tree and zoomed out, the tree stays in view.
  slider.set_value(1);
  engine.run_frames(1);
  tapnode(0, "addbt");
  tapnode(3, "addbt");
  auto& view = *at("Canvas/crect2/rect").get<sc::ScrollView>();
  view.set_normalized_position({1, 0});
  ASSERT_TRUE(sect().showadd[3]) << "a tile answers before its portrait is on";
  ASSERT_LT(at(kTree).rect.pos.x, -1000);
  auto shown = [&] {
    engine.run_frames(1);
    return at(kTree).world_rect();
  };
  const sc::Rect frame = at("Canvas/crect2/rect").world_rect();
  slider.set_value(2.0f / 7);  // half size: still wider than the view
  sc::Rect half = shown();
  EXPECT_NEAR(half.x + half.w, frame.x + frame.w, 0.5f) << "its right edge at the view's";
  EXPECT_NEAR(half.y, frame.y, 0.5f) << "no taller than the view: at its top";
  slider.set_value(0);  // it fits: at the view's top-left
  sc::Rect third = shown();
  EXPECT_NEAR(third.x, frame.x, 0.5f);
  EXPECT_NEAR(third.y, frame.y, 0.5f);
}

TEST_F(PortraitPageScene, TheQueueDrawsTwentyTilesAFrameOnGeneratorsOfTheirOwn) {
  std::vector<int> everyone;
  for (int id = 2; id < 112; ++id) everyone.push_back(id);
  const int slot = page().facecameranum();
  ASSERT_EQ(slot, 1) << "the founder took slot 0";
  page().showcrect2page(PortraitPage::kListPage, everyone);
  EXPECT_EQ(tiles(kList), everyone) << "every tile at once";
  EXPECT_EQ(page().facecameranum(), slot);
  for (int frame = 1; frame <= 5; ++frame) {
    engine.run_frames(1);
    EXPECT_EQ(page().facecameranum(), (slot + 20 * frame) % PortraitPage::kGeneratorSlots);
  }
  // The 102nd generator takes slot 0 again, named "fc0".
  engine.run_frames(1);
  EXPECT_EQ(page().facecameranum(), (slot + 110) % PortraitPage::kGeneratorSlots);
  EXPECT_TRUE(engine.root().find("portraits/fc0"));
  settle();
  EXPECT_EQ(generators(), 0);
  for (int id : everyone) EXPECT_TRUE(hassprite(*tile(kList, id))) << id;
}

// The tree and the galleries each keep their own queue, and a layout keeps the tiles still
// waiting: nothing that was queued is lost, however quickly the player goes on.
TEST_F(PortraitPageScene, NoQueuedTileIsLeftWithoutItsPortrait) {
  page().addbt(0);
  page().addbt(3);  // in the same frame: the founder's apprentices are still waiting
  const std::vector<int> starred = gallery::starlist(sect());
  ASSERT_GE(starred.size(), 20u);
  engine.run_frames(1);
  page().showcrect2page(PortraitPage::kListPage, starred);  // while the tree still draws
  settle();
  EXPECT_EQ(tiles(kTree).size(), 10u);
  for (int id : tiles(kTree)) EXPECT_TRUE(hassprite(*tile(kTree, id))) << "tree " << id;
  EXPECT_EQ(tiles(kList), starred);
  for (int id : starred) EXPECT_TRUE(hassprite(*tile(kList, id))) << "gallery " << id;
}

TEST_F(PortraitPageScene, TilesAreDimmedAndTheTickRefreshesThem) {
  std::vector<int> starred;
  for (auto& [id, p] : sect().persons) p->set_onstar(false);
  person& present = *sect().persons[2];
  person& departed = *sect().persons[3];
  departed.set_leave(true);
  person& dead = *sect().persons[4];
  dead.set_live(false);
  person& ascended = *sect().persons[5];
  ascended.set_fly(true);
  ascended.set_live(false);
  for (person* p : {&present, &departed, &dead, &ascended}) {
    p->set_onstar(true);
    starred.push_back(p->id);
  }
  tap("Canvas/crect2/bt3");
  settle();
  ASSERT_EQ(tiles(kList), starred);
  struct Look {
    int id;
    int alpha;
    bool fly;
  };
  auto expect_looks = [&](const std::vector<Look>& looks) {
    for (const Look& l : looks) {
      sc::Node& t = *tile(kList, l.id);
      EXPECT_EQ(alpha(t), l.alpha) << l.id;
      EXPECT_EQ(shown(t, "fly"), l.fly) << l.id;
    }
  };
  expect_looks({{2, 255, false}, {3, 100, false}, {4, 100, false}, {5, 255, true}});

  // The tick refreshes the open page only: the departed shows bright from the next tick on.
  const std::string stale = tile(kList, 2)->find("text0")->get<sc::Text>()->text();
  present.set_level_l(8);
  sect().ints["page0"] = 0;
  root->set_onloop(true);
  root->mainloop0();
  EXPECT_EQ(tile(kList, 2)->find("text0")->get<sc::Text>()->text(), stale);
  expect_looks({{3, 100, false}});
  sect().ints["page0"] = 2;
  root->set_onloop(true);
  root->mainloop0();
  EXPECT_EQ(tile(kList, 2)->find("text0")->get<sc::Text>()->text(),
            relevel(present.level_l(), present.level_s()));
  expect_looks({{3, 255, false}, {4, 100, false}, {5, 255, true}});
}

TEST_F(PortraitPageScene, TheRealmChooserListsARealmTheAscendedAndTheDead) {
  tap("Canvas/crect2/bt1");
  ASSERT_TRUE(at("Canvas/crect2/listsolo").active_self());
  const std::string rows = "Canvas/crect2/listsolo/rect/content/";
  EXPECT_EQ(at(rows + "bt0/Text").get<sc::Text>()->text(), dns::af["level_l0"]);
  EXPECT_EQ(at(rows + "bt10/Text").get<sc::Text>()->text(), dns::af["level_l-1"]);
  for (int row : {1, gallery::kDeadRow, gallery::kAscendedRow}) {
    SCOPED_TRACE(row);
    const std::vector<int> want = gallery::realmlist(sect(), row);
    ASSERT_FALSE(want.empty());
    if (!at("Canvas/crect2/listsolo").active_self()) tap("Canvas/crect2/bt1");
    tap(rows + "bt" + std::to_string(row));
    EXPECT_FALSE(at("Canvas/crect2/listsolo").active_self());
    EXPECT_TRUE(at("Canvas/crect2/rect1").active_self());
    EXPECT_FALSE(at("Canvas/crect2/rect").active_self());
    EXPECT_EQ(tiles(kList), want);
  }
  EXPECT_EQ(at("Canvas/crect2/rect1/empty").get<sc::Text>()->text(), "");
  // A realm nobody has reached shows an empty gallery that says so.
  ASSERT_TRUE(gallery::realmlist(sect(), 8).empty());
  tap("Canvas/crect2/bt1");
  tap(rows + "bt8");
  EXPECT_TRUE(tiles(kList).empty());
  EXPECT_EQ(at("Canvas/crect2/rect1/empty").get<sc::Text>()->text(), dns::af["crect2empty"]);

  // The gallery open is the one button whose look differs from the others', which share one.
  const auto marked = [&](int open) {
    const auto colour = [&](int i) {
      return at("Canvas/crect2/bt" + std::to_string(i)).get<sc::Image>()->color;
    };
    const sc::Color plain = colour(open == 0 ? 1 : 0);
    for (int i = 0; i < 4; ++i)
      if ((colour(i) == plain) == (i == open)) return false;
    return true;
  };
  EXPECT_TRUE(marked(1));

  // The chooser closes without a choice too, leaving the page as it was.
  tap("Canvas/crect2/bt1");
  tap("Canvas/crect2/listsolo/rect/closebt");
  EXPECT_FALSE(at("Canvas/crect2/listsolo").active_self());
  EXPECT_TRUE(marked(1));
  tap("Canvas/crect2/bt0");
  EXPECT_TRUE(at("Canvas/crect2/rect").active_self());
  EXPECT_FALSE(at("Canvas/crect2/rect1").active_self());
  EXPECT_TRUE(marked(0));
}

TEST_F(PortraitPageScene, TheRootDialogListsThoseWithEveryChosenElement) {
  tap("Canvas/crect2/bt2");
  const std::string dialog = "Canvas1/listchoose/";
  ASSERT_TRUE(at("Canvas1/listchoose").active_self());
  auto& enter = *at(dialog + "enterbt").get<sc::Button>();
  EXPECT_FALSE(enter.interactable());
  auto color = [&](int i) {
    return at(dialog + "rect/content/bt" + std::to_string(i) + "/Text").get<sc::Text>()->color();
  };
  EXPECT_EQ(color(0), (sc::Color{255, 255, 255, 255}));
  tap(dialog + "rect/content/bt0");
  EXPECT_TRUE(enter.interactable());
  EXPECT_EQ(color(0), (sc::Color{45, 255, 236, 255}));
  tap(dialog + "rect/content/bt0");
  EXPECT_FALSE(enter.interactable()) << "nothing chosen again";
  tap(dialog + "rect/content/bt0");
  tap(dialog + "rect/content/bt2");
  std::array<bool, 8> chosen{};
  chosen[0] = chosen[2] = true;
  const std::vector<int> want = gallery::rootlist(sect(), chosen);
  ASSERT_FALSE(want.empty());
  for (int id : want) EXPECT_TRUE(sect().persons[id]->lgs[0] && sect().persons[id]->lgs[2]);
  tap(dialog + "enterbt");
  EXPECT_FALSE(at("Canvas1/listchoose").active_self());
  EXPECT_EQ(tiles(kList), want);

  // Cancelled, the gallery stays as it was.
  tap("Canvas/crect2/bt2");
  tap(dialog + "cancelbt");
  EXPECT_FALSE(at("Canvas1/listchoose").active_self());
  EXPECT_EQ(tiles(kList), want);
}

TEST_F(PortraitPageScene, ATapOnAPortraitOpensThatPerson) {
  tapnode(0, "addbt");
  settle();
  tap(std::string(kTree) + "/facebt4/bg");
  EXPECT_TRUE(at("Canvas1/info").active_self()) << "the person panel";
  EXPECT_EQ(sect().infonum, 4);
}

// Tiles that leave the page free their portraits: after a first round the live textures stand
// where they stood, however often the page switches between the tree and the galleries.
TEST_F(PortraitPageScene, SwitchingViewsAHundredTimesKeepsTheLiveTextures) {
  tapnode(0, "addbt");
  tapnode(3, "addbt");
  settle();
  const std::vector<std::vector<int>> lists = {gallery::realmlist(sect(), 3),
                                               gallery::realmlist(sect(), gallery::kDeadRow),
                                               gallery::starlist(sect())};
  for (const auto& l : lists) {
    ASSERT_GE(l.size(), 10u);
    RecordProperty("list", static_cast<int>(l.size()));
  }
  auto round = [&](int i) {
    page().showcrect2page(PortraitPage::kListPage, lists[i % lists.size()]);
    settle(8);
    page().showcrect2page(PortraitPage::kTreePage);
    // A node opened and closed on the way: its apprentices' tiles come and go.
    page().addbt(7);
    settle(4);
    page().subbt(7);
    settle(1);
  };
  round(0);
  const int start = backend.live_textures();
  ASSERT_GT(start, 10);
  for (int i = 1; i <= 99; ++i) {
    round(i);
    if (i % 3 == 0) {
      ASSERT_EQ(backend.live_textures(), start) << "after round " << i;
    }
  }
  EXPECT_EQ(backend.live_textures(), start);
}

}  // namespace
