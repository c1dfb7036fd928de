// Rich text with link buttons on the real scene and font: where labels and name buttons land
// in a container of fixed width, where lines break, how colour spans cross a break, what gone
// persons and artifacts show, and where a tap on a link leads.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "game_scene.h"
#include "platform/button.h"
#include "platform/node.h"
#include "platform/scene_loader.h"
#include "platform/text.h"
#include "platform/text_encoding.h"
#include "screens/link_text.h"
#include "support/text_fixture.h"

namespace {

// One clone in the container: a name button or a label, its text and its place (x right,
// y down from the container's top-left).
struct Piece {
  bool button = false;
  std::string text;
  float x = 0, y = 0;
};

std::ostream& operator<<(std::ostream& out, const Piece& p) {
  return out << (p.button ? "button \"" : "label \"") << p.text << "\" at (" << p.x << ", " << p.y
             << ")";
}

Piece bt(std::string text, float x, float y) {
  return {true, std::move(text), x, y};
}
Piece lb(std::string text, float x, float y) {
  return {false, std::move(text), x, y};
}

std::string firstchars(const std::string& s, size_t n) {
  return sc::utf8_substr(s, 0, n);
}
std::string charsfrom(const std::string& s, size_t n) {
  return sc::utf8_substr(s, n, std::string::npos);
}

constexpr const char* kColour = "<color=#E0B050FF>";
constexpr const char* kClose = "</color>";
// Equal-width characters, so that widths of prefixes grow in whole steps.
const std::string kRun = "天地玄黄宇宙洪荒日月盈昃辰宿列张";
const std::string kWinter = "那年冬天大雪，";

class LinkText : public GameScene {
 protected:
  void SetUp() override {
    GameScene::SetUp();
    if (HasFatalFailure()) return;
    saved_af = dns::af;
    saved_lf = dns::lf;
    // The shipped texts, with the two texts of gone links set for the test.
    std::ifstream in(std::string(SC_ASSET_DIR) + "/text/chstext/af.json");
    nlohmann::ordered_json texts = nlohmann::ordered_json::parse(in, nullptr, false);
    texts["pblank0"] = "（已失）";
    texts["noequipdata"] = "此宝已失";
    nlohmann::ordered_json lan = {{"lan0", "简体中文"}, {"lan1", "繁體中文"}};
    ASSERT_TRUE(
        dns::init(sect().sf, [&](std::string_view name) { return name == "lan" ? &lan : &texts; }));

    person(0, "李", "逍遥");
    person(1, "欧阳", "千秋万岁长生不老");
    person(4, "李", "⸺白");  // the dash is wider than 26 px
    auto ring = std::make_unique<equip>();
    ring->id = 20003;
    ring->type = 2;
    ring->_name = "碧玉灵戒";
    ring->effect[4] = 12;
    sect().equips[2][20003] = std::move(ring);
    auto manual = std::make_unique<book>();
    manual->_name = "太玄经";
    manual->effect[0] = 8;
    sect().books[0] = std::move(manual);
    auto heirloom = std::make_unique<legacy>();
    heirloom->_name = "青冥传承";
    heirloom->effect[2] = 5;
    sect().legacys[0] = std::move(heirloom);

    sc::Node& scratch = *at("Canvas").create_child("probes");
    scratch.set_active(false);
    textprobe = root->scene()->clone_template("text0", &scratch, "text0")->get<sc::Text>();
    nameprobe = root->scene()
                    ->clone_template("namebt0", &scratch, "namebt0")
                    ->find("Text")
                    ->get<sc::Text>();
  }
  void TearDown() override {
    dns::af = saved_af;
    dns::lf = saved_lf;
  }

  SectState& sect() { return root->state(); }
  void person(int id, std::string namel, std::string namef) {
    auto p = std::make_unique<::person>();
    p->id = id;
    p->namel = std::move(namel);
    p->namef = std::move(namef);
    sect().persons[id] = std::move(p);
  }

  float textwidth(const std::string& s) {
    textprobe->set_text(s);
    return textprobe->preferred_width();
  }
  float namewidth(const std::string& s) {
    nameprobe->set_text(s);
    return nameprobe->preferred_width();
  }

  // A fresh container of width w on the main canvas, top-left anchored, laid out and drawn.
  sc::Node& lay(const std::vector<std::string>& segments, float w) {
    if (flow) flow->destroy();
    sc::Node& box = *at("Canvas").create_child("linkflow");
    box.rect.anchor_min = box.rect.anchor_max = box.rect.pivot = {0, 1};
    box.rect.pos = {300, -120};
    box.rect.size = {w, 0};
    flow = &box;
    showtextwithbt(*root, box, segments);
    engine.run_frames(1);
    return box;
  }

  // Text, then the long name of person 1, of which "欧阳千秋" fits on the first line with
  // 10 px left, less than its next character; then text.
  sc::Node& laycutname() {
    return lay({kWinter, "name1", "出关。"}, textwidth(kWinter) + namewidth("欧阳千秋") + 10);
  }

  std::vector<Piece> pieces() const {
    std::vector<Piece> out;
    for (const auto& child : flow->children()) {
      const bool button = child->get<sc::Button>() != nullptr;
      const sc::Node* label = button ? child->find("Text") : child.get();
      out.push_back(
          {button, label->get<sc::Text>()->text(), child->rect.pos.x, -child->rect.pos.y});
    }
    return out;
  }

  void expect_pieces(const std::vector<Piece>& expected, const std::string& what) const {
    const std::vector<Piece> got = pieces();
    std::ostringstream all;
    for (const Piece& p : got) all << "\n  " << p;
    ASSERT_EQ(got.size(), expected.size()) << what << ", got:" << all.str();
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].button, expected[i].button) << what << ", piece " << i << ": " << got[i];
      EXPECT_EQ(got[i].text, expected[i].text) << what << ", piece " << i << ": " << got[i];
      EXPECT_NEAR(got[i].x, expected[i].x, 0.01f) << what << ", piece " << i << ": " << got[i];
      EXPECT_NEAR(got[i].y, expected[i].y, 0.01f) << what << ", piece " << i << ": " << got[i];
    }
  }

  std::string tip() { return at("Canvas1/helps/Image/Text").get<sc::Text>()->text(); }
  bool tipshown() { return at("Canvas1/helps").active_self(); }

  // Taps piece i of the container; the debug lines and the clips it caused.
  struct Tapped {
    std::vector<std::string> lines;
    std::vector<std::string> clips;
  };
  // The popup a link opened: "info" and the panel's person, or "tempperson" and the card's
  // name; "" for none. Both are closed again, so the next tap reaches the flow.
  std::string opened() {
    std::string out;
    sc::Node& info = at("Canvas1/info");
    sc::Node& card = at("Canvas1/tempperson");
    if (info.active_self()) out = "info " + std::to_string(sect().infonum);
    if (card.active_self()) {
      const std::string name = card.find("Image/text2")->get<sc::Text>()->text();
      out += (out.empty() ? "" : " ") + ("tempperson " + name.substr(dns::af["name"].size()));
    }
    info.set_active(false);
    card.set_active(false);
    return out;
  }

  Tapped tappiece(size_t i) {
    const size_t before = played().size();
    DebugLines lines;
    const sc::Rect r = flow->child(i)->world_rect();
    engine.tap({r.x + r.w / 2, r.y + r.h / 2});
    engine.run_frames(1);
    std::vector<std::string> clips = played();
    clips.erase(clips.begin(), clips.begin() + static_cast<std::ptrdiff_t>(before));
    return {lines.lines, clips};
  }

  dns::texttable saved_af, saved_lf;
  sc::Text* textprobe = nullptr;
  sc::Text* nameprobe = nullptr;
  sc::NodeRef flow;
};

TEST_F(LinkText, PiecesFollowOneAnotherOnTheLine) {
  const float name = namewidth("李逍遥");
  const float year = textwidth("某年，");
  struct Case {
    const char* what;
    std::vector<std::string> segments;
    float width;
    std::vector<Piece> expected;
    float height;
  };
  const Case cases[] = {
      {"no segments", {}, 600, {}, 0},
      {"one line of text", {"入门修行。"}, 600, {lb("入门修行。", 0, 0)}, 40},
      {"a name, then text right after it",
       {"name0", "入门修行。"},
       600,
       {bt("李逍遥", 0, 0), lb("入门修行。", name, 0)},
       40},
      {"text, a name, text",
       {"某年，", "name0", "拜入山门。"},
       600,
       {lb("某年，", 0, 0), bt("李逍遥", year, 0), lb("拜入山门。", year + name, 0)},
       40},
      {"the card link shows the name too", {"info0"}, 600, {bt("李逍遥", 0, 0)}, 40},
      {"an empty text between two links",
       {"name0", "", "info0"},
       600,
       {bt("李逍遥", 0, 0), lb("", name, 0), bt("李逍遥", name, 0)},
       40},
      {"a missing person adds nothing",
       {"某年，", "name99", "info-1", "拜入山门。"},
       600,
       {lb("某年，", 0, 0), lb("拜入山门。", year, 0)},
       40},
      {"only a missing person", {"name7"}, 600, {}, 0},
      {"a button leaving less than 26 px ends its line",
       {"name0", "入门"},
       name + 25.5f,
       {bt("李逍遥", 0, 0), lb("入门", 0, 40)},
       80},
      {"a cut name leaving 26 px or more still goes on at the next line",
       {"name4"},
       namewidth("李") + 30,
       {bt("李", 0, 0), bt("⸺", 0, 40), bt("白", 0, 80)},
       120},
      {"a button leaving 26 px keeps the line; the next character crosses",
       {"name0", "入门"},
       name + 26,
       {bt("李逍遥", 0, 0), lb("入", name, 0), lb("门", 0, 40)},
       80},
  };
  for (const Case& c : cases) {
    sc::Node& box = lay(c.segments, c.width);
    expect_pieces(c.expected, c.what);
    EXPECT_FLOAT_EQ(box.rect.size.y, c.height) << c.what;
    EXPECT_FLOAT_EQ(box.rect.size.x, c.width) << c.what << ": the width stays";
  }
}

TEST_F(LinkText, ClonesSitRightAndDownFromTheTopLeftCorner) {
  sc::Node& box = laycutname();
  const sc::Rect outer = box.world_rect();
  ASSERT_EQ(box.child_count(), 4u);
  for (const auto& child : box.children()) {
    const sc::Rect r = child->world_rect();
    EXPECT_NEAR(r.x, outer.x + child->rect.pos.x, 0.01f) << child->name();
    EXPECT_NEAR(r.y, outer.y - child->rect.pos.y, 0.01f) << child->name();
    EXPECT_FLOAT_EQ(r.h, 40) << child->name();
  }
  // A button is as wide as its name, a label reaches to the right edge.
  EXPECT_FLOAT_EQ(box.child(1)->world_rect().w, namewidth("欧阳千秋"));
  EXPECT_NEAR(box.child(3)->world_rect().x + box.child(3)->world_rect().w, outer.x + outer.w,
              0.01f);
  EXPECT_FLOAT_EQ(outer.h, 80);
}

TEST_F(LinkText, RunsBreakWhenLessThan26PxWouldBeLeft) {
  const float ten = textwidth(firstchars(kRun, 10));
  struct Case {
    const char* what;
    std::vector<std::string> segments;
    float width;
    std::vector<Piece> expected;
    float height;
  };
  const Case cases[] = {
      {"the tenth character leaves 25.5 px: it stays above",
       {kRun},
       ten + 25.5f,
       {lb(firstchars(kRun, 10), 0, 0), lb(charsfrom(kRun, 10), 0, 40)},
       80},
      {"the tenth leaves exactly 26 px: the eleventh crosses",
       {kRun},
       ten + 26,
       {lb(firstchars(kRun, 11), 0, 0), lb(charsfrom(kRun, 11), 0, 40)},
       80},
      {"a run that fills its line exactly: the empty line below does not count",
       {firstchars(kRun, 10)},
       ten + 25.5f,
       {lb(firstchars(kRun, 10), 0, 0)},
       40},
      {"what follows a full line starts on the next",
       {firstchars(kRun, 10), "name0"},
       ten + 25.5f,
       {lb(firstchars(kRun, 10), 0, 0), bt("李逍遥", 0, 40)},
       80},
  };
  for (const Case& c : cases) {
    sc::Node& box = lay(c.segments, c.width);
    expect_pieces(c.expected, c.what);
    EXPECT_FLOAT_EQ(box.rect.size.y, c.height) << c.what;
  }
}

// However the characters fall, a long run keeps every character once, in order, and each
// line but the last ends with the first character that left less than 26 px.
TEST_F(LinkText, ALongRunFillsLineAfterLine) {
  const std::string run = kRun + "，" + kRun + "。" + kRun;
  const float width = 317;
  lay({"name1", run}, width);
  const std::vector<Piece> got = pieces();
  ASSERT_GE(got.size(), 4u);
  std::string rejoined;
  float x = got[0].x + namewidth("欧阳千秋万岁长生不老");
  for (size_t i = 1; i < got.size(); ++i) {
    const Piece& p = got[i];
    rejoined += p.text;
    EXPECT_NEAR(p.x, i == 1 ? x : 0, 0.01f) << p;
    EXPECT_FLOAT_EQ(p.y, 40.0f * static_cast<float>(i - 1)) << p;
    if (i + 1 == got.size()) continue;
    const size_t n = sc::code_point_count(p.text);
    EXPECT_LT(width - p.x - textwidth(p.text), 26) << p;
    EXPECT_GE(width - p.x - textwidth(firstchars(p.text, n - 1)), 26) << p;
  }
  EXPECT_EQ(rejoined, run);
  EXPECT_FLOAT_EQ(flow->rect.size.y, 40.0f * static_cast<float>(got.size() - 1));
}

// Wherever the line ends, a closing mark or a percent sign stays on the line before it,
// past the edge, rather than open the next line alone.
TEST_F(LinkText, AMarkThatClosesNeverOpensALine) {
  for (const std::string mark : {"，", "。", "%", "％"}) {
    bool leftbehind = false;  // the width at which the mark would have opened a line was met
    for (float width = 200; width < 420; width += 4) {
      lay({"name1", kRun + "10" + mark + kRun}, width);
      const std::vector<Piece> got = pieces();
      for (size_t i = 2; i < got.size(); ++i) {
        EXPECT_FALSE(got[i].text.starts_with(mark)) << mark << " at " << width << ": " << got[i];
        leftbehind |= got[i - 1].text.ends_with(mark) && got[i].x == 0;
      }
    }
    EXPECT_TRUE(leftbehind) << mark << " was never at a line's end";
  }
}

TEST_F(LinkText, ALongNameGoesOnAsASecondButtonWithTheSameTarget) {
  laycutname();
  expect_pieces({lb(kWinter, 0, 0), bt("欧阳千秋", textwidth(kWinter), 0),
                 bt("万岁长生不老", 0, 40), lb("出关。", namewidth("万岁长生不老"), 40)},
                "a name cut at the line's end");
  for (size_t i : {1u, 2u}) {
    const sc::Node& b = *flow->child(i);
    EXPECT_FLOAT_EQ(b.rect.size.x, namewidth(pieces()[i].text)) << i;
    EXPECT_FLOAT_EQ(b.rect.size.y, 40) << i;
    Tapped t = tappiece(i);
    EXPECT_EQ(t.clips, std::vector<std::string>{"se/bt.wav"}) << i;
    EXPECT_EQ(opened(), "info 1") << i;
  }
}

TEST_F(LinkText, AColourSpanOverABreakIsClosedAndOpenedAgain) {
  const std::string plain = "甲乙丙丁戊己庚辛壬癸";
  const std::string text = std::string("甲乙") + kColour + "丙丁戊己庚辛" + kClose + "壬癸";
  const std::string open = kColour, close = kClose;
  struct Case {
    const char* what;
    size_t first;  // run characters on the first line
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"broken inside the span",
       4,
       {"甲乙" + open + "丙丁" + close, open + "戊己庚辛" + close, "壬癸"}},
      {"broken at the span's last character", 8, {"甲乙" + open + "丙丁戊己庚辛" + close, "壬癸"}},
      {"broken after the span", 9, {"甲乙" + open + "丙丁戊己庚辛" + close + "壬", "癸"}},
  };
  for (const Case& c : cases) {
    lay({text}, textwidth(firstchars(plain, c.first)) + 25.5f);
    std::vector<Piece> expected;
    for (size_t i = 0; i < c.lines.size(); ++i)
      expected.push_back(lb(c.lines[i], 0, 40.0f * static_cast<float>(i)));
    expect_pieces(expected, c.what);
  }
}

TEST_F(LinkText, TagsTakeNoWidthAndEmptyRunsAddNothing) {
  const std::string open = kColour, close = kClose;
  const std::string tagged[] = {
      open + "甲乙" + close,                                // begins and ends with a tag
      open + "甲" + close + "<color=#7FD1B0FF>乙" + close,  // two adjacent tags
      "甲" + open + close + "乙" + open + close,            // empty spans
  };
  for (const std::string& text : tagged) {
    lay({text, "name0"}, 600);
    expect_pieces({lb(text, 0, 0), bt("李逍遥", textwidth("甲乙"), 0)}, text);
  }
}

TEST_F(LinkText, ItemLinksShowTheirNameAndTipTheirEffects) {
  equip& ring = *sect().equips[2][20003];
  book& manual = *sect().books[0];
  legacy& heirloom = *sect().legacys[0];
  struct Case {
    const char* token;
    std::string shown;
    std::string tip;
  };
  const Case cases[] = {
      {"equip2_20003", "碧玉灵戒", "碧玉灵戒\n" + ring.geteffs()},
      {"equip0_5", "（已失）", "此宝已失"},
      {"equip9_20003", "（已失）", "此宝已失"},
      {"book0", "太玄经", "太玄经\n" + manual.geteffs()},
      {"legacy0", "青冥传承", "青冥传承\n" + heirloom.geteffs()},
  };
  EXPECT_NE(ring.geteffs().find(dns::af["effect4"]), std::string::npos);
  for (const Case& c : cases) {
    lay({"得", c.token}, 600);
    expect_pieces({lb("得", 0, 0), bt(c.shown, textwidth("得"), 0)}, c.token);
    Tapped t = tappiece(1);
    EXPECT_EQ(t.clips, std::vector<std::string>{"se/bt.wav"}) << c.token;
    EXPECT_TRUE(tipshown()) << c.token;
    EXPECT_EQ(tip(), astip(c.tip)) << c.token;
    at("Canvas1/helps").set_active(false);
  }
}

TEST_F(LinkText, AnArtifactGoneAfterTheLayoutTipsThatItIsGone) {
  lay({"equip2_20003"}, 600);
  expect_pieces({bt("碧玉灵戒", 0, 0)}, "present when laid out");
  sect().equips[2].erase(20003);
  tappiece(0);
  EXPECT_TRUE(tipshown());
  EXPECT_EQ(tip(), "此宝已失");
}

TEST_F(LinkText, PersonLinksOpenTheMemberPanelOrTheCard) {
  struct Case {
    const char* token;
    std::string shown;  // which popup opened, for whom
  };
  const Case cases[] = {{"name0", "info 0"},
                        {"info0", "tempperson 李逍遥"},
                        {"name1", "info 1"},
                        {"info1", "tempperson 欧阳千秋万岁长生不老"}};
  for (const Case& c : cases) {
    lay({c.token}, 600);
    Tapped t = tappiece(0);
    EXPECT_EQ(t.clips, std::vector<std::string>{"se/bt.wav"}) << c.token;
    EXPECT_EQ(opened(), c.shown) << c.token;
    EXPECT_FALSE(tipshown()) << c.token;
  }
}

TEST_F(LinkText, CapsDropWhatLiesBeyondThem) {
  std::string chars;  // 150 characters
  for (int i = 0; i < 15; ++i) chars += firstchars(kRun, 10);
  auto first = [&](size_t n) { return firstchars(chars, n); };
  // Single characters from `from` on, `count` of them.
  auto each = [&](size_t from, size_t count) {
    std::vector<std::string> out;
    for (size_t i = 0; i < count; ++i) out.push_back(sc::utf8_substr(chars, from + i, 1));
    return out;
  };
  person(2, "", first(101));
  person(3, "", first(102));
  const float oneline = textwidth(first(1)) + 25.5f;  // a label holds one character a line
  const float onename = namewidth(first(1)) + 10;     // a button holds one
  std::vector<std::string> cutcap = each(2, 99);
  cutcap.insert(cutcap.begin(), first(2));
  struct Case {
    const char* what;
    std::string segment;
    float width;
    bool buttons;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"100 labels a segment, the rest dropped", chars, oneline, false, each(0, 100)},
      {"100 pieces a name, the 101st dropped", "name2", onename, true, each(0, 100)},
      // 100 characters cut are not enough: the first piece keeps two and overflows.
      {"100 characters cut a piece", "name3", onename, true, cutcap},
  };
  for (const Case& c : cases) {
    lay({c.segment}, c.width);
    const std::vector<Piece> got = pieces();
    ASSERT_EQ(got.size(), c.texts.size()) << c.what;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].button, c.buttons) << c.what;
      EXPECT_EQ(got[i].text, c.texts[i]) << c.what << ", piece " << i;
      EXPECT_FLOAT_EQ(got[i].y, 40.0f * static_cast<float>(i)) << c.what;
    }
    EXPECT_FLOAT_EQ(flow->rect.size.y, 4000) << c.what;
  }
}

// The link templates read like the labels around them: the size and parchment colour of the
// resource panel's values, names in the accent's text colour over no box of their own.
TEST_F(LinkText, TemplatesLookLikeTheTextAroundThem) {
  const sc::Text& value = *at("Canvas/lrect/content/text2/Text").get<sc::Text>();
  EXPECT_EQ(textprobe->font_size(), value.font_size());
  EXPECT_EQ(textprobe->color(), value.color());
  EXPECT_EQ(nameprobe->font_size(), value.font_size());
  EXPECT_EQ(nameprobe->color(), (sc::Color{0x7F, 0xD1, 0xB0, 0xFF}));
  EXPECT_FALSE(textprobe->wrap());
  EXPECT_FALSE(nameprobe->wrap());
  // At rest the button draws nothing behind the name; pressed, a faint box lights up.
  lay({"name0"}, 600);
  const sc::Button& b = *flow->child(0)->get<sc::Button>();
  EXPECT_EQ(b.normal_color.a, 0);
  EXPECT_GT(b.pressed_color.a, 0);
  EXPECT_LT(b.pressed_color.a, 128);
}

}  // namespace
