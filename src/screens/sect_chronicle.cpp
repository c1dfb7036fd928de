// Scene: assets/scene/sect_chronicle.json, short_chronicle.json, chronicle_templates.json
#include "screens/sect_chronicle.h"

#include <algorithm>
#include <array>

#include "core/codes.h"
#include "core/dns.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/scene_loader.h"
#include "platform/scroll_view.h"
#include "platform/text.h"
#include "screens/chronicle_entries.h"
#include "screens/panel_kit.h"

namespace {

constexpr const char* kSectView = "rrect";
constexpr const char* kShortView = "rrect1";

// What the short list tells: fights and raids, what the works made, what the dead handed on
// and the members' breakthroughs.
constexpr std::array kShortCodes = {
    Chronicle::FightLost,
    Chronicle::FightWon,
    Chronicle::ElixirBrewed,
    Chronicle::ArtifactForged,
    Chronicle::InheritanceFromMaster,
    Chronicle::ArtifactFromMaster,
    Chronicle::ExpeditionReturned,
    Chronicle::LineBrewedElixir,
    Chronicle::LineForgedArtifact,
    Chronicle::ManualWritten,
    Chronicle::ChampionGivenSpares,
    Chronicle::InheritancePassed,
    Chronicle::InheritanceUnclaimed,
    Chronicle::ArtifactsToHeir,
    Chronicle::ArtifactsToStorehouse,
    Chronicle::BreakthroughFailed,
    Chronicle::LevelReached,
    Chronicle::RaidLooted,
    Chronicle::AttackRepelled,
    Chronicle::EquippedByRelative,
};

// The rare elixirs of the game server that bring a member back.
constexpr int kEarlyDeathElixir = 0;  // for one who died before the end of the lifespan
constexpr int kOldAgeElixir = 1;      // for one who died of old age; lengthens the lifespan

// A member's death in the sect list offers the elixir that fits it; the member is the
// record's first argument.
struct RevivalOffer {
  Chronicle code;
  const char* caption;  // text key
  int item;
};
constexpr std::array<RevivalOffer, 5> kRevivalOffers = {{
    {Chronicle::DiedInFight, "eventbt1", kEarlyDeathElixir},
    {Chronicle::DiedOfAge, "eventbt0", kOldAgeElixir},
    {Chronicle::DiedInBreakthrough, "eventbt1", kEarlyDeathElixir},
    {Chronicle::DiedSuddenly, "eventbt1", kEarlyDeathElixir},
    {Chronicle::DualCultivationDeath, "eventbt1", kEarlyDeathElixir},
}};

// The button sits this far under the entry's text, in room this high.
constexpr float kRevivalGap = 5;
constexpr float kRevivalRoom = 60;

const RevivalOffer* revivaloffer(int code) {
  auto it = std::find_if(kRevivalOffers.begin(), kRevivalOffers.end(),
                         [code](const RevivalOffer& o) { return to_int(o.code) == code; });
  return it == kRevivalOffers.end() ? nullptr : &*it;
}

// Entries on their way out (destroyed, gone at the frame's end) no longer count.
std::size_t liveentries(const sc::Node& content) {
  return static_cast<std::size_t>(
      std::count_if(content.children().begin(), content.children().end(),
                    [](const auto& c) { return !c->destroy_pending(); }));
}

void trimoldest(sc::Node* content, std::size_t bound) {
  if (!content || liveentries(*content) <= bound) return;
  for (const auto& c : content->children())
    if (!c->destroy_pending()) {
      c->destroy();
      return;
    }
}

// Every entry goes, and the view shows the bottom, where new entries come.
void emptylist(sc::Node* view) {
  if (!view) return;
  if (sc::Node* content = view->find("content"))
    for (const auto& c : content->children()) c->destroy();
  if (auto* scroll = view->get<sc::ScrollView>()) scroll->set_normalized_position({0, 0});
}

}  // namespace

bool SectChronicle::isshortcode(int code) {
  return std::any_of(kShortCodes.begin(), kShortCodes.end(),
                     [code](Chronicle c) { return to_int(c) == code; });
}

void SectChronicle::addhistory(const ChronicleEntry& written) {
  if (!written.text || written.record.empty()) return;
  const int code = written.record[0];
  // Start-up checks that the scene has both lists; a controller run without its scene files
  // has nowhere to show the chronicle.
  sc::Node* content = find(std::string(isshortcode(code) ? kShortView : kSectView) + "/content");
  if (!content) return;
  const chronicle::Segments& text = *written.text;
  sc::Node* entry = text.size() == 1 ? gethistoty0(root, text[0], 0) : gethistoty1(root, text, 0);
  if (!entry) return;
  // A record with text holds every argument its code needs: a death names the member.
  if (written.record.size() > 1) addrevivalbt(*entry, code, written.record[1]);
  entry->set_name("entry" + std::to_string(code));
  entry->set_parent(content);
  entry->rect.scale = {1, 1};
}

void SectChronicle::addrevivalbt(sc::Node& entry, int code, int id) {
  const RevivalOffer* offer = revivaloffer(code);
  if (!offer) return;
  const sc::Vec2 size = entry.rect.size;
  sc::Node* bt = root.scene()->clone_template("eventbt", &entry, "eventbt");
  if (!bt) return;
  bt->rect.scale = {1, 1};
  bt->rect.pos = {0, -(size.y + kRevivalGap)};
  entry.rect.size = {size.x, size.y + kRevivalGap + kRevivalRoom};
  settext(*bt, "Text", dns::af[offer->caption]);
  onclick(root, *bt, "", [&root = root, id, item = offer->item] {
    root.showinfo(id);
    root.useitemv(id, item);
  });
}

void SectChronicle::showrrect() {
  emptylist(find(kSectView));
  if (!root.engine().routines().running(trimmer_)) trimmer_ = root.start_routine(showhistorylist());
}

void SectChronicle::showrrect1() {
  emptylist(find(kShortView));
}

sc::Routine SectChronicle::showhistorylist() {
  for (;;) {
    trimoldest(find(std::string(kSectView) + "/content"), kSectListBound);
    trimoldest(find(std::string(kShortView) + "/content"), kShortListBound);
    co_await sc::next_frame();
  }
}
