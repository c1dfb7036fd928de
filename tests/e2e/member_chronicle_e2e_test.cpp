// A member's chronicle as a player reads it, in the real window backend: the committed save
// of a seeded sect's thirty years loaded as the game loads it, and the richest chronicle among
// its members shown in a panel-sized list on the popup layer (a stand-in for the info panel's
// chronicle), kept as build/screens/chronicle_02_member.png.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "chronicle/chronicle_text.h"
#include "chronicle/history.h"
#include "core/boot.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"
#include "core/save_files.h"
#include "e2e/e2e_support.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/layout_group.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene_loader.h"
#include "platform/scroll_view.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/text.h"
#include "screens/member_chronicle.h"
#include "screens/resizec3.h"
#include "screens/screens.h"

namespace {

constexpr std::uint32_t kSeed = 9;
constexpr float kPadding = 14;
constexpr float kEntryWidth = 460;  // the entry templates' width
constexpr float kMargin = 16;
constexpr sc::Vec2 kViewSize{kEntryWidth + 2 * kPadding, 600};

class MemberChronicleScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(backend);
    sc::e2e::play_dir("member_chronicle");
    sc::set_data_dir(sc::default_data_dir());
    const std::filesystem::path from = std::filesystem::path(SC_TEST_DATA_DIR) / "saves" / "v1";
    for (std::string_view base : savefiles)
      std::filesystem::copy_file(from / livefile(base), sc::data_dir() / livefile(base));
    std::filesystem::copy_file(from / "prefs.json", sc::data_dir() / "prefs.json");

    std::string error;
    ASSERT_TRUE(load_game_scene(*engine, scene, &error)) << error;
    root = Root::scene_controller();
    ASSERT_TRUE(root);
    ASSERT_TRUE(dns::init(root->state().sf, engine->resources()));
    root->state()._uuid = sc::Prefs().get_string("uuid").value_or("");
    sc::random_source().seed(kSeed);  // the names artifacts get when first shown
    engine->run_frames(1);
    root->loadgame(0);
    engine->run_frames(2);
    ASSERT_FALSE(root->state().persons.empty()) << "the committed save loaded";
  }

  // The info panel's chronicle as the player would see it: a panel on the popup layer with
  // a scroll view whose content pages.
  sc::Node& standinlist() {
    // The game's own panel gives way to the stand-in, whose list is sized for these cases.
    if (sc::Node* panel = root->this1->find("info")) panel->destroy();
    sc::Node& info = *root->this1->create_child("info");
    info.rect.anchor_min = {0, 0};
    info.rect.anchor_max = {1, 1};
    info.rect.size = {0, 0};
    info.add<sc::Image>().color = {8, 11, 13, 184};  // the page below dimmed, as under a popup
    sc::Node& panel = *info.create_child("rrect");
    panel.rect.size = {kViewSize.x + 2 * kMargin, kViewSize.y + 2 * kMargin};
    auto& look = panel.add<sc::Image>();
    look.color = {34, 45, 51, 255};
    look.corner_radius = 18;

    sc::Node& frame = *panel.create_child("rect");
    frame.rect.size = kViewSize;
    frame.add<sc::ScrollView>();
    sc::Node& content = *frame.create_child("content");
    content.rect.anchor_min = {0, 1};
    content.rect.anchor_max = {1, 1};
    content.rect.pivot = {0.5f, 1};
    content.rect.size = {0, 0};
    auto& layout = content.add<sc::LayoutGroup>();
    layout.padding = {kPadding, kPadding, kPadding, kPadding};
    layout.spacing = 6;
    layout.child_control_width = layout.child_force_expand_width = true;
    layout.child_control_height = true;
    content.add<resizec3>();
    engine->run_frames(1);
    return content;
  }

  // The first label of an entry: its one text, or the first of its flow.
  static const sc::Text* firstlabel(const sc::Node& entry) {
    const sc::Node* first = entry.find("text1");
    if (!first && entry.child_count() > 0) first = entry.child(0);
    return first ? first->get<sc::Text>() : nullptr;
  }

  bool offscreen = (sc::e2e::use_offscreen_drivers(), true);
  std::unique_ptr<sc::InjectableBackend> backend =
      sc::make_window_backend("宗门志 (Sect Chronicle)");
  std::unique_ptr<sc::Engine> engine = backend ? std::make_unique<sc::Engine>(*backend) : nullptr;
  sc::Scene scene;
  Root* root = nullptr;
};

TEST_F(MemberChronicleScreen, TheRichestChronicleOfASeededSect) {
  SectState& sect = root->state();
  // The member whose chronicle has the most entries with text.
  const person* richest = nullptr;
  std::vector<const std::vector<int>*> told;
  for (const auto& [id, p] : sect.persons) {
    std::vector<const std::vector<int>*> withtext;
    for (const std::vector<int>& rec : p->history)
      if (chronicle::infohistory::re(sect, rec)) withtext.push_back(&rec);
    if (withtext.size() > told.size()) {
      richest = p.get();
      told = std::move(withtext);
    }
  }
  ASSERT_NE(richest, nullptr);
  ASSERT_GE(told.size(), 5u) << "a chronicle worth reading";

  sc::Node& list = standinlist();
  sect.infonum = richest->id;
  root->screens().member_chronicle.sethisbts(list, richest->history);
  engine->run_frames(4);

  // The newest page, the newest at the bottom, each entry opening with its own year.
  std::vector<const sc::Node*> entries;
  for (const auto& c : list.children()) entries.push_back(c.get());
  ASSERT_FALSE(entries.empty());
  ASSERT_LE(entries.size(), told.size());
  const std::size_t skipped = told.size() - entries.size();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::vector<int>& rec = *told[skipped + i];
    const sc::Text* label = firstlabel(*entries[i]);
    ASSERT_NE(label, nullptr) << i;
    EXPECT_TRUE(label->text().starts_with(chronicle::dateprefix(rec[0]))) << label->text();
    EXPECT_GT(entries[i]->world_rect().h, 0) << label->text();
  }
  const sc::Rect& last = entries.back()->world_rect();
  const sc::Rect& view = list.parent()->world_rect();
  EXPECT_LE(last.y + last.h, view.y + view.h + 0.5f) << "the newest in view";

  EXPECT_TRUE(engine->screenshot((sc::e2e::screens_dir() / "chronicle_02_member.png").string()));
  RecordProperty("member", richest->id);
  RecordProperty("records", static_cast<int>(richest->history.size()));
}

}  // namespace
