// Scene: assets/scene/gallery_tab.json (the page, its tiles and the realm chooser) and
// assets/scene/choice_list.json (the spiritual-root dialog)
#include "screens/portrait_page.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>

#include "core/dns.h"
#include "core/formatters.h"
#include "core/person.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/resources.h"
#include "platform/scene_loader.h"
#include "platform/slider.h"
#include "platform/text.h"
#include "portraits/face_camera.h"
#include "portraits/lineage.h"
#include "portraits/portrait_dress.h"
#include "screens/panel_kit.h"

namespace {

constexpr const char* kPage = "crect2";
constexpr const char* kTreeContent = "crect2/rect/content";
constexpr const char* kListContent = "crect2/rect1/content";
constexpr const char* kChooser = "crect2/listsolo";
constexpr const char* kTilePrefix = "facebt";
// The founder is person 0, and his tile is kept through every reset because showallface takes the
// tree's origin from its position.
constexpr const char* kFounderTile = "facebt0";
constexpr const char* kGenerators = "portraits";
constexpr float kZoomLow = 0.3f;  // the scale at the slider's left end; 1 at its right
constexpr int kDimmed = 100;
constexpr int kBright = 255;
const sc::Color kRowColor{255, 255, 255, 255};
const sc::Color kChosenRowColor{45, 255, 236, 255};

std::string tilename(int id) {
  return dns::textkey(kTilePrefix, id);
}

// The person id a tile's name carries after "facebt"; none for another name.
std::optional<int> tileid(const sc::Node& tile) {
  const std::string& name = tile.name();
  const std::string_view prefix(kTilePrefix);
  if (!name.starts_with(prefix)) return std::nullopt;
  int id = 0;
  const char* first = name.data() + prefix.size();
  const char* last = name.data() + name.size();
  // The whole rest of the name must be a number that fits an int: "facebt12" gives 12, while
  // "facebt" and "facebt1x" give none.
  const auto [end, error] = std::from_chars(first, last, id);
  if (error != std::errc{} || end != last || first == last) return std::nullopt;
  return id;
}

// The pointer is borrowed from sect.persons and must not be kept beyond the entry's life; null
// means nobody has the id.
const person* find_person(const SectState& sect, int id) {
  auto it = sect.persons.find(id);
  return it == sect.persons.end() ? nullptr : it->second.get();
}

void setsize(sc::Node& from, std::string_view path, float width, float height) {
  if (sc::Node* n = from.find(path)) {
    n->rect.size = {width, height};
    n->mark_layout_dirty();
  }
}

// The color is set to white with the given alpha, so any tint the image had is lost. kDimmed, 100
// of 255, leaves about 39% opacity.
void setalpha(sc::Node& tile, int alpha) {
  if (sc::Node* n = tile.find("Image"))
    if (auto* image = n->get<sc::Image>())
      image->color = sc::Color{255, 255, 255, static_cast<uint8_t>(alpha)};
}

// Children removed now: a path no longer finds them and the frame's end frees them.
void clearchildren(sc::Node& n, std::string_view keep = {}) {
  for (const auto& child : n.children())
    if (child->name() != keep) child->destroy();
}

}  // namespace

const std::vector<std::string>& PortraitPage::scene_paths() {
  // Built on the first call and shared afterwards. A path that is found proves its parents too, so
  // "crect2/rect/content" needs no entry beside its facebt0 children.
  static const std::vector<std::string> paths = {
      "Canvas/crect2/bt0/Text",
      "Canvas/crect2/bt1/Text",
      "Canvas/crect2/bt2/Text",
      "Canvas/crect2/bt3",
      "Canvas/crect2/Slider/text0",
      "Canvas/crect2/Slider/text1",
      "Canvas/crect2/rect/content/facebt0/addbt",
      "Canvas/crect2/rect/content/facebt0/subbt",
      "Canvas/crect2/rect1/content",
      "Canvas/crect2/rect1/empty",
      "Canvas/crect2/listsolo/rect/content",
      "Canvas/crect2/listsolo/rect/title",
      "Canvas/crect2/listsolo/rect/closebt/Text",
      "Canvas1/listchoose/rect/content",
      "Canvas1/listchoose/title",
      "Canvas1/listchoose/enterbt/Text",
      "Canvas1/listchoose/cancelbt/Text",
      "portraits",
  };
  return paths;
}

sc::Node& PortraitPage::content(int page) const {
  return *find(page == kTreePage ? kTreeContent : kListContent);
}

void PortraitPage::showcrect2() {
  // Emptied first, so that building the page again does not hold each atlas twice.
  atlases_.clear();
  for (int n = 1; n <= kPortraitAtlasCount; ++n)
    atlases_.push_back(root.resources().atlas(portrait_atlas_name(n)));
  sc::Node& page = *find(kPage);
  setactive(page, "listsolo", false);
  settext(page, "bt0/Text", dns::af["crect2bt0"]);
  settext(page, "bt1/Text", dns::af["crect2bt1"]);
  settext(page, "bt2/Text", dns::af["crect2bt2"]);
  onclick(root, page, "bt0", [this] {
    markgallery(0);
    showcrect2page(kTreePage);
  });
  // The realm and root buttons only open a chooser; their gallery is marked once a choice is made,
  // so closing the chooser leaves the old mark standing.
  onclick(root, page, "bt1", [this] { showchoosecrect2page1(); });
  onclick(root, page, "bt2", [this] { showchoosecrect2page2(); });
  onclick(root, page, "bt3", [this] {
    markgallery(3);
    showcrect2page(kListPage, gallery::starlist(sect));
  });
  showpage2page0();
}

// Resets what is shown but leaves sect.showadd alone, so the record of opened nodes outlives a
// rebuild of the page.
void PortraitPage::showpage2page0() {
  sc::Node& page = *find(kPage);
  sc::Node& tree = content(kTreePage);
  clearchildren(tree, kFounderTile);
  clearchildren(content(kListPage));
  // A rebuild starts on the tree, so that the emptied gallery is not what shows.
  markgallery(0);
  setactive(page, "rect", true);
  setactive(page, "Slider", true);
  setactive(page, "rect1", false);

  sc::Node& founder = *tree.find(kFounderTile);
  for (const char* part : {"line0", "line1", "line2", "line3", "subbt"})
    setactive(founder, part, false);
  setactive(founder, "addbt", true);

  settext(page, "Slider/text0", dns::af["scale1"]);
  settext(page, "Slider/text1", dns::af["scale0"]);
  if (auto* slider = page.find("Slider")->get<sc::Slider>()) {
    // Old handlers go before the value is set, so none from an earlier build can answer set_value
    // and they do not pile up with each rebuild.
    slider->on_value_changed.remove_all();
    slider->set_value(1);
    // The content follows the slider from the start, so the two never disagree.
    tree.rect.scale = {1, 1};
    tree.mark_layout_dirty();
    // The slider's 0 to 1 maps onto scales 0.3 to 1; the middle, 0.5, gives 0.3 + 0.7 * 0.5 =
    // 0.65.
    slider->on_value_changed.add([this](float v) { zoom(kZoomLow + (1 - kZoomLow) * v); });
  }
  root.start_routine(showface00(sc::NodeRef(&founder)));
}

void PortraitPage::zoom(float scale) {
  sc::Node& tree = content(kTreePage);
  tree.rect.scale = {scale, scale};
  // Zoomed out, a tree scrolled far right or down would leave the view empty: it is kept
  // within what the view can scroll over at the new scale (its top-left corner is pinned).
  const sc::Vec2 view = tree.parent()->resolved_size();
  // rect.size stays unscaled, so the visible extent has to be worked out. For a view 1000 wide and
  // a tree 2000 wide, scale 0.8 shows 1600 and lets x run from -600 to 0; scale 0.3 shows 600,
  // which fits, and x is held at 0. Vertically the range is positive instead, from 0 to the part
  // that overhangs.
  const sc::Vec2 shown{tree.rect.size.x * scale, tree.rect.size.y * scale};
  tree.rect.pos.x = std::clamp(tree.rect.pos.x, std::min(0.f, view.x - shown.x), 0.f);
  tree.rect.pos.y = std::clamp(tree.rect.pos.y, 0.f, std::max(0.f, shown.y - view.y));
  tree.mark_layout_dirty();
}

// Draws the founder outside the queue: placetiles queues only tiles it creates, and the founder's
// is already there. The node may be removed during the three frames, hence the weak reference and
// the test after the wait.
sc::Routine PortraitPage::showface00(sc::NodeRef tile) {
  for (int i = 0; i < 3; ++i) co_await sc::next_frame();
  if (tile) showface(*tile.get(), 0);
}

void PortraitPage::showallface() {
  sc::Node& tree = content(kTreePage);
  const sc::Vec2 at = tree.find(kFounderTile)->rect.pos;
  const gallery::LineageLayout layout = gallery::layoutlineage(sect, sect.showadd, 0, at.x, at.y);
  std::set<int> onshow;
  for (const gallery::LineageTile& t : layout.tiles) onshow.insert(t.id);
  // Placing comes before removing, so tiles that stay on show are moved and keep their portraits.
  // Afterwards every child but the founder whose id is not in the layout goes, including a child
  // whose name carries no id.
  placetiles(tree, layout);
  for (const auto& child : tree.children()) {
    const std::optional<int> id = tileid(*child);
    if (child->name() != kFounderTile && (!id || !onshow.contains(*id))) child->destroy();
  }
  // Ids of tiles just removed may still be queued; waitface drops them when it finds no tile of
  // that name.
  showwaitface(kTreePage);
}

void PortraitPage::placetiles(sc::Node& tree, const gallery::LineageLayout& layout) {
  Queue& waiting = queue(kTreePage);
  for (const gallery::LineageTile& t : layout.tiles) {
    // An existing tile is reused and only moved and re-marked; a new one alone costs a portrait.
    sc::Node* tile = tree.find(tilename(t.id));
    if (!tile) {
      tile = root.scene()->clone_template("facebt0", &tree, tilename(t.id));
      if (!tile) continue;
      tile->rect.scale = {1, 1};
      wiretile(*tile, t.id);
      // A tile still waiting from an earlier layout keeps its place in the queue.
      if (std::find(waiting.ids.begin(), waiting.ids.end(), t.id) == waiting.ids.end())
        waiting.ids.push_back(t.id);
    }
    tile->rect.pos = {t.x, t.y};
    tile->mark_layout_dirty();
    // Exactly one of the two buttons shows: an open node offers closing, a closed one opening.
    setactive(*tile, "addbt", !t.open);
    setactive(*tile, "subbt", t.open);
    setactive(*tile, "line0", t.line0);
    setactive(*tile, "line1", t.line1);
    setsize(*tile, "line1", t.line1_width, gallery::kBarThickness);
    setactive(*tile, "line2", t.line2);
    setactive(*tile, "line3", t.line3);
    if (t.line3) setsize(*tile, "line3", t.line3_width, gallery::kBarThickness);
    // The mark is refreshed at every layout, so it is right even on a tile whose portrait is still
    // waiting.
    if (const person* p = find_person(sect, t.id)) setactive(*tile, "job1", p->dojob1);
  }
  // The content takes the unscaled size of the whole tree; zoom multiplies it by the scale to find
  // how far the view may scroll.
  tree.rect.size = {layout.width, layout.height};
  tree.mark_layout_dirty();
}

void PortraitPage::addbt(int p0n) {
  sect.showadd[p0n] = true;
  showallface();
}

void PortraitPage::subbt(int p0n) {
  gallery::closelineage(sect, sect.showadd, p0n);
  showallface();
}

void PortraitPage::showcrect2page(int page, const std::vector<int>& l0) {
  root.resources().unload_unused();
  sc::Node& panel = *find(kPage);
  setactive(panel, "listsolo", false);
  const bool tree = page == kTreePage;
  setactive(panel, "rect", tree);
  setactive(panel, "Slider", tree);
  setactive(panel, "rect1", !tree);
  // Going back to the tree rebuilds nothing: its tiles, scroll position and zoom are as they were
  // left.
  if (tree) return;

  sc::Node& list = content(kListPage);
  // The old tiles must be gone before the new ones are made, because a person in both galleries
  // has the same tile name and waitface finds tiles by name.
  clearchildren(list);
  list.rect.pos = {0, 0};  // a new gallery opens at its top
  list.mark_layout_dirty();
  settext(panel, "rect1/empty", l0.empty() ? dns::af["crect2empty"] : "");
  Queue& waiting = queue(kListPage);
  // Drops the portraits still owed to the previous gallery. A routine already running shares this
  // deque and carries on with the new ids.
  waiting.ids.clear();
  for (int id : l0) {
    sc::Node* tile = root.scene()->clone_template("facebt1", &list, tilename(id));
    if (!tile) continue;
    tile->rect.scale = {1, 1};
    wiretile(*tile, id);
    waiting.ids.push_back(id);
  }
  showwaitface(kListPage);
}

void PortraitPage::markgallery(int bt) {
  // The star gallery's button is its golden star, as the scene draws it.
  constexpr int kStarButton = 3;
  constexpr sc::Color kStar = {232, 194, 90, 255};
  sc::Node& page = *find(kPage);
  // All four buttons are visited, so marking one also unmarks the rest.
  for (int i = 0; i <= kStarButton; ++i)
    if (sc::Node* button = page.find(dns::textkey("bt", i)))
      showmode(*button, i == bt, i == kStarButton ? kStar : kPlainCaption);
}

void PortraitPage::showchoosecrect2page1() {
  sc::Node& chooser = *find(kChooser);
  chooser.set_active(true);
  // The empty path wires the chooser node itself, so a click on it closes the list just as the
  // close button does.
  onclick(root, chooser, "", [&chooser] { chooser.set_active(false); });
  onclick(root, chooser, "rect/closebt", [&chooser] { chooser.set_active(false); });
  settext(chooser, "rect/title", dns::af["crect2title1"]);
  settext(chooser, "rect/closebt/Text", dns::af["closebt"]);
  sc::Node& rows = *chooser.find("rect/content");
  clearchildren(rows);
  for (int row = 0; row < gallery::kRealmRows; ++row) {
    const std::string name = dns::textkey("bt", row);
    sc::Node* bt = root.scene()->clone_template("choosetextbt0", &rows, name);
    if (!bt) continue;
    bt->rect.scale = {1, 1};
    // The dead have no realm row of their own: row 3 reads the text of level 3, while kDeadRow
    // reads the text of level -1.
    const int level = row == gallery::kDeadRow ? -1 : row;
    settext(*bt, "Text", dns::af[dns::textkey("level_l", level)]);
    onclick(root, rows, name, [this, row] {
      // The chooser is not closed here because showcrect2page hides "listsolo" on every call.
      markgallery(1);
      showcrect2page(kListPage, gallery::realmlist(sect, row));
    });
  }
}

// i must be a valid index of chosen_, 0 to 7; it names both the flag and the row "bt" with that
// number.
void PortraitPage::showelement(sc::Node& rows, int i) {
  if (sc::Node* label = rows.find(dns::textkey("bt", i) + "/Text"))
    if (auto* text = label->get<sc::Text>())
      text->set_color(chosen_[i] ? kChosenRowColor : kRowColor);
}

void PortraitPage::showchoosecrect2page2() {
  sc::Node& dialog = *root.this1->find("listchoose");
  dialog.set_active(true);
  // Each opening starts with nothing chosen, so the rows are drawn plain and the enter button is
  // off until a row is picked.
  chosen_.fill(false);
  sc::Node& rows = *dialog.find("rect/content");
  clearchildren(rows);
  settext(dialog, "title", dns::af["crect2title2"]);
  settext(dialog, "enterbt/Text", dns::af["enterbt"]);
  settext(dialog, "cancelbt/Text", dns::af["closebt"]);
  auto* enter = dialog.find("enterbt")->get<sc::Button>();
  enter->set_interactable(false);
  dialog.find("cancelbt")->get<sc::Button>()->set_interactable(true);
  // chosen_ is read when the button is pressed, so the gallery follows the final state of the
  // rows. This dialog lies outside the page, so it has to be hidden here by hand.
  onclick(root, dialog, "enterbt", [this, &dialog] {
    dialog.set_active(false);
    markgallery(2);
    showcrect2page(kListPage, gallery::rootlist(sect, chosen_));
  });
  onclick(root, dialog, "cancelbt", [&dialog] { dialog.set_active(false); });
  for (int i = 0; i < static_cast<int>(chosen_.size()); ++i) {
    const std::string name = dns::textkey("bt", i);
    sc::Node* bt = root.scene()->clone_template("choosetextbt0", &rows, name);
    if (!bt) continue;
    bt->rect.scale = {1, 1};
    settext(*bt, "Text", dns::af["linggen"] + dns::af[dns::textkey("lg", i)]);
    showelement(rows, i);
    // A click toggles the row, and the enter button follows the whole set: choosing element 2
    // enables it, and clearing 2 again with no other chosen disables it.
    onclick(root, rows, name, [this, &rows, enter, i] {
      chosen_[i] = !chosen_[i];
      showelement(rows, i);
      enter->set_interactable(
          std::any_of(chosen_.begin(), chosen_.end(), [](bool c) { return c; }));
    });
  }
}

void PortraitPage::showwaitface(int page) {
  Queue& waiting = queue(page);
  // One routine per queue keeps the share per frame: a second one on the same deque would double
  // it. The id is 0 before the first start, and a finished routine no longer counts as running, so
  // either case starts a new one. The tree and the list have separate queues, so together they can
  // draw 40 tiles in a frame.
  if (waiting.routine && root.engine().routines().running(waiting.routine)) return;
  waiting.routine = root.start_routine(waitface(page, sc::NodeRef(&content(page))));
}

sc::Routine PortraitPage::waitface(int page, sc::NodeRef in) {
  Queue& waiting = queue(page);
  // The first tile one frame on, then a frame's share at a time; a tile removed meanwhile is
  // dropped but still counts toward its frame's share.
  int p = kTilesPerFrame;
  // p starts at the limit, so the first pass waits a frame and sets it to 0. That tile and the
  // next 19 are drawn before ++p reaches 20 and the loop waits again; 45 ids take three frames, as
  // 20, 20 and 5.
  while (!waiting.ids.empty()) {
    if (++p >= kTilesPerFrame) {
      p = 0;
      co_await sc::next_frame();
      // During the wait the content may have been destroyed, or showcrect2page may have emptied
      // the queue, so both are tested again before front() is read.
      if (!in || waiting.ids.empty()) break;
    }
    const int id = waiting.ids.front();
    waiting.ids.pop_front();
    if (sc::Node* tile = in->find(tilename(id))) showface(*tile, id);
  }
}

// Fills a tile at once except for its portrait, which a routine delivers to the tile's Image
// later. An id that names nobody leaves the tile untouched.
void PortraitPage::showface(sc::Node& t0, int p0n) {
  auto found = sect.persons.find(p0n);
  if (p0n < 0 || found == sect.persons.end()) return;
  person* p = found->second.get();
  t0.set_name(tilename(p0n));
  settext(t0, "Text", p->namel + p->namef);
  settext(t0, "text0", relevel(p->level_l(), p->level_s()));

  // Without the generators node or the template the tile still gets its texts, marks and handlers,
  // but no portrait.
  sc::Node* generators = root.engine().root().find(kGenerators);
  sc::Node* generator = generators
                            ? root.scene()->clone_template("faceCamera", generators,
                                                           dns::textkey("fc", facecameranum_))
                            : nullptr;
  // The slot moves on even when no generator was made, and after 100 it returns to 0.
  facecameranum_ = (facecameranum_ + 1) % kGeneratorSlots;
  sc::Node* portrait = t0.find("Image");
  if (generator && portrait) {
    generator->rect.pos = {10000, 10000};
    auto* camera = generator->get<faceCamera>();
    camera->stay = false;
    root.start_routine(camera->creatface(p->face, p->age(), portrait->get<sc::Image>(), p->fami()));
  } else if (generator) {
    // With no Image to draw into, the generator would have no work, so it is removed at once.
    generator->destroy();
  }

  // Hidden first, because a tile can be drawn again and only the fly case below turns the mark on.
  setactive(t0, "fly", false);
  settext(t0, "fly/Text", dns::af["level_l9"]);
  setactive(t0, "job1", p->dojob1);
  settext(t0, "job1/Text", dns::af["job1"]);
  // Three looks: the living are bright, or dimmed while away; those no longer living are bright
  // with the "fly" mark if fly() holds, and otherwise dimmed.
  if (p->live()) {
    setalpha(t0, p->leave() ? kDimmed : kBright);
  } else if (p->fly()) {
    setalpha(t0, kBright);
    setactive(t0, "fly", true);
  } else {
    setalpha(t0, kDimmed);
  }

  // For the founder's tile this is the only wiring, since placetiles wires just the tiles it
  // makes.
  wiretile(t0, p0n);
}

// The handlers hold the id and not the tile, so they look the person up anew at each click. Tiles
// without an "addbt" get the click on the tile alone.
void PortraitPage::wiretile(sc::Node& t0, int p0n) {
  onclick(root, t0, "", [this, p0n] { root.showinfo(p0n); });
  if (t0.find("addbt")) {
    onclick(root, t0, "addbt", [this, p0n] { addbt(p0n); });
    onclick(root, t0, "subbt", [this, p0n] { subbt(p0n); });
  }
}

// Both contents are refreshed, the hidden one as well, so a switch of view shows current realm
// texts.
void PortraitPage::showcrect20() {
  for (int page : {kTreePage, kListPage})
    for (const auto& child : content(page).children()) flashface(*child);
}

void PortraitPage::flashface(sc::Node& t0) {
  // A child whose name carries no id, or the id of nobody, is passed over.
  const std::optional<int> id = tileid(t0);
  auto found = id ? sect.persons.find(*id) : sect.persons.end();
  if (found == sect.persons.end()) return;
  person& p = *found->second;
  settext(t0, "text0", relevel(p.level_l(), p.level_s()));
  // A tile still waiting for its portrait stays clear until the portrait comes.
  sc::Node* portrait = t0.find("Image");
  const auto* image = portrait ? portrait->get<sc::Image>() : nullptr;
  // A sprite without a texture means the portrait has not arrived; the realm text above is
  // refreshed even so.
  if (!image || !image->sprite.texture) return;
  if (p.live() || p.leave()) {
    setalpha(t0, kBright);
  } else {
    setalpha(t0, p.fly() ? kBright : kDimmed);
    setactive(t0, "fly", p.fly());
  }
}
