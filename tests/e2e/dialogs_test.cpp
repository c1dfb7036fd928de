// The common dialogs on the real scene in the window backend: a tip, a yes/no question and
// the language chooser, kept as screenshots under build/screens/, and a question answered
// by a click that reaches its method by name.
#include <gtest/gtest.h>

#include "core/boot.h"
#include "core/dns.h"
#include "core/root.h"
#include "e2e/e2e_support.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/scene_loader.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/text.h"
#include "screens/screens.h"

namespace sc {
namespace {

class DialogScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(backend);
    e2e::play_dir("dialogs");
    std::string error;
    ASSERT_TRUE(load_game_scene(*engine, scene, &error)) << error;
    root = Root::scene_controller();
    ASSERT_TRUE(root);
    ASSERT_TRUE(dns::init(root->state().sf, engine->resources()));
    engine->run_frames(2);
  }

  Node& at(const std::string& path) { return *engine->root().find(path); }
  void click(const std::string& path) {
    const Rect& r = at(path).world_rect();
    engine->tap({r.x + r.w / 2, r.y + r.h / 2});
    engine->run_frames(2);
  }
  void screenshot(const std::string& name) {
    engine->run_frames(3);
    EXPECT_TRUE(engine->screenshot((e2e::screens_dir() / name).string()));
  }

  bool offscreen = (e2e::use_offscreen_drivers(), true);
  std::unique_ptr<InjectableBackend> backend = make_window_backend("宗门志 (Sect Chronicle)");
  std::unique_ptr<Engine> engine = backend ? std::make_unique<Engine>(*backend) : nullptr;
  Scene scene;
  Root* root = nullptr;
};

TEST_F(DialogScreens, TipQuestionAndLanguageChooser) {
  root->set_onloop(true);
  screenshot("frame.png");
  root->set_onloop(false);
  root->screens().dialogs.showtip(
      "大殿升级需要灵石一千二百。\n库中灵石不足，待外门弟子采集归来再议。");
  screenshot("dialog_tip.png");
  click("Canvas1/helps");
  EXPECT_FALSE(at("Canvas1/helps").active_self());

  std::vector<int> answered;
  root->calls().add("takedisciple",
                    [&](Root&, const CallArg& a) { answered.push_back(std::any_cast<int>(a)); });
  root->screens().dialogs.showask("山门外有一少年长跪三日，求入宗门。\n是否收其为外门弟子？",
                                  "takedisciple", 17, "", {});
  screenshot("dialog_ask.png");
  click("Canvas1/yesorno/Image/yesbt");
  EXPECT_EQ(answered, std::vector<int>{17});
  EXPECT_FALSE(at("Canvas1/yesorno").active_self());

  // The chooser as the first run shows it: both language names, no way out but a choice.
  at("canvas3").set_active(true);
  at("canvas3/lanchoose").get<Button>()->set_interactable(false);
  for (int n : {0, 1})
    at("canvas3/lanchoose/bt" + std::to_string(n) + "/Text")
        .get<Text>()
        ->set_text(dns::lf[dns::textkey("lan", n)]);
  screenshot("dialog_language.png");
  click("canvas3/lanchoose");
  EXPECT_TRUE(at("canvas3").active_self());
}

}  // namespace
}  // namespace sc
