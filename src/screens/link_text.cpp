// Scene: assets/scene/link_templates.json
#include "screens/link_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/scene_loader.h"
#include "platform/text.h"
#include "platform/text_encoding.h"
#include "screens/panel_kit.h"
#include "screens/screens.h"

namespace {

enum class LinkKind { Name, Info, Book, Equip, Legacy };

struct LinkWord {
  std::string_view word;
  LinkKind kind;
};

// Tested in this order; none of the words begins another, so at most one matches.
constexpr std::array<LinkWord, 5> kLinkWords{{
    {"name", LinkKind::Name},
    {"info", LinkKind::Info},
    {"book", LinkKind::Book},
    {"equip", LinkKind::Equip},
    {"legacy", LinkKind::Legacy},
}};

// What a button opens; every piece of one name shares it.
struct Link {
  LinkKind kind = LinkKind::Name;
  int type = -1;  // the artifact's slot
  int id = -1;
};

// A long name is cut into at most this many buttons, each losing at most this many
// characters to fit its line; a text segment makes at most this many labels. Beyond them the
// rest is dropped.
constexpr int kMaxNamePieces = 100;
constexpr int kMaxCutPerPiece = 100;
constexpr int kMaxLabelsPerSegment = 100;

// A decimal number filling all of `s`; -1 (nobody, nothing) for anything else.
int tokennumber(std::string_view s) {
  int value = -1;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  return error == std::errc{} && end == s.data() + s.size() ? value : -1;
}

std::optional<Link> parselink(std::string_view segment) {
  for (const LinkWord& w : kLinkWords) {
    if (segment.size() <= w.word.size() || !segment.starts_with(w.word)) continue;
    std::string_view rest = segment.substr(w.word.size());
    if (w.kind != LinkKind::Equip) return Link{w.kind, -1, tokennumber(rest)};
    const size_t bar = rest.find('_');
    if (bar == std::string_view::npos) return Link{w.kind, -1, -1};
    return Link{w.kind, tokennumber(rest.substr(0, bar)), tokennumber(rest.substr(bar + 1))};
  }
  return std::nullopt;
}

template <class Item>
Item* findin(const std::map<int, std::unique_ptr<Item>>& items, int id) {
  auto it = items.find(id);
  return it == items.end() ? nullptr : it->second.get();
}

// nullptr once the artifact is gone (sold, broken) or for a slot that does not exist.
equip* findequip(SectState& sect, const Link& link) {
  if (link.type < 0 || link.type >= static_cast<int>(sect.equips.size())) return nullptr;
  return findin(sect.equips[link.type], link.id);
}

// What the button shows; empty for a person who does not exist, which adds nothing.
std::string linkname(SectState& sect, const Link& link) {
  switch (link.kind) {
    case LinkKind::Name:
    case LinkKind::Info: {
      const person* p = findin(sect.persons, link.id);
      return p ? p->namel + p->namef : std::string();
    }
    case LinkKind::Equip: {
      equip* e = findequip(sect, link);
      return e ? e->name() : dns::af["pblank0"];
    }
    case LinkKind::Book: {
      book* b = findin(sect.books, link.id);
      return b ? b->name() : std::string();
    }
    case LinkKind::Legacy: {
      legacy* l = findin(sect.legacys, link.id);
      return l ? l->name() : std::string();
    }
  }
  return {};
}

template <class Item>
void showitemtip(Root& root, Item* item) {
  if (item) root.screens().dialogs.showtip(item->name() + "\n" + item->geteffs());
}

// The artifact is looked up again at the tap: it may have gone since the text was laid out.
void openlink(Root& root, const Link& link) {
  SectState& sect = root.state();
  switch (link.kind) {
    case LinkKind::Name:
      root.showinfo(link.id);
      return;
    case LinkKind::Info:
      root.showtempperson(link.id);
      return;
    case LinkKind::Equip:
      if (equip* e = findequip(sect, link))
        showitemtip(root, e);
      else
        root.screens().dialogs.showtip(dns::af["noequipdata"]);
      return;
    case LinkKind::Book:
      showitemtip(root, findin(sect.books, link.id));
      return;
    case LinkKind::Legacy:
      showitemtip(root, findin(sect.legacys, link.id));
      return;
  }
}

// The characters of `text`, each as its own bytes.
std::vector<std::string> characters(std::string_view text) {
  std::vector<std::string> out;
  for (size_t pos = 0, start = 0; pos < text.size(); start = pos) {
    sc::next_code_point(text, pos);
    out.emplace_back(text.substr(start, pos - start));
  }
  return out;
}

std::string joined(std::vector<std::string>::const_iterator from,
                   std::vector<std::string>::const_iterator to) {
  std::string out;
  for (; from != to; ++from) out += *from;
  return out;
}

// A text segment as its elements: runs of characters and tags, beginning with a run (maybe
// empty). A tag holds everything from a "<" to the next ">"; a new run follows every tag.
// "<" and ">" are single bytes that never occur inside another UTF-8 character.
std::vector<std::string> textelements(std::string_view segment) {
  std::vector<std::string> out(1);
  bool intag = false;
  for (char c : segment) {
    if (!intag && c == '<') {
      out.emplace_back(1, c);
      intag = true;
      continue;
    }
    out.back() += c;
    if (intag && c == '>') {
      out.emplace_back();
      intag = false;
    }
  }
  return out;
}

// Whether text begins with a mark that ends a phrase or a number, which a line may not begin
// with.
bool closesphrase(std::string_view text) {
  static constexpr std::string_view kClosers[] = {"，", "。", "、", "！", "？", "；",
                                                  "：", "）", "」", "』", "…",  "!",
                                                  "?",  ",",  ".",  "%",  "％"};
  return std::any_of(std::begin(kClosers), std::end(kClosers),
                     [text](std::string_view mark) { return text.starts_with(mark); });
}

bool istag(const std::string& element) {
  return element.starts_with('<');
}

// The colour state after a tag: "<c..." opens a span, "</..." closes it, others leave it.
bool colourafter(const std::string& tag, bool coloured) {
  if (tag.size() < 2) return coloured;
  if (tag[1] == 'c') return true;
  if (tag[1] == '/') return false;
  return coloured;
}

// The cursor of the flow: x from the container's left edge, y down from its top edge.
class Flow {
 public:
  Flow(Root& root, sc::Node& container)
      : root_(root), container_(container), width_(container.resolved_size().x) {}

  void addlink(const Link& link);
  void addtext(std::string_view segment);
  // A line counts only when something stands on it.
  float height() const { return x_ == 0 ? y_ : y_ + kLinkLineHeight; }

 private:
  // A clone of the template at the cursor; nullptr (told on the debug output) without one.
  sc::Node* place(std::string_view tmpl);
  float left() const { return width_ - x_; }

  Root& root_;
  sc::Node& container_;
  const float width_;
  float x_ = 0, y_ = 0;
};

sc::Node* Flow::place(std::string_view tmpl) {
  const sc::Scene* scene = root_.scene();
  if (!scene) {
    sc::debug_log("no scene files to clone " + std::string(tmpl) + " from");
    return nullptr;
  }
  sc::Node* n = scene->clone_template(tmpl, &container_, std::string(tmpl));
  if (!n) return nullptr;
  n->rect.scale = {1, 1};
  n->rect.pos = {x_, -y_};
  return n;
}

sc::Text* label(sc::Node* n) {
  sc::Text* text = n ? n->get<sc::Text>() : nullptr;
  if (n && !text) sc::debug_log("no label at " + n->path());
  return text;
}

void Flow::addlink(const Link& link) {
  std::vector<std::string> rest = characters(linkname(root_.state(), link));
  for (int piece = 0; piece < kMaxNamePieces && !rest.empty(); ++piece) {
    sc::Node* bt = place("namebt0");
    sc::Text* text = label(bt ? bt->find("Text") : nullptr);
    if (!text) return;
    onclick(root_, *bt, "", [&root = root_, link] { openlink(root, link); });
    size_t shown = rest.size();
    text->set_text(joined(rest.begin(), rest.end()));
    for (int cut = 0; cut < kMaxCutPerPiece && shown > 0 && text->preferred_width() > left(); ++cut)
      text->set_text(joined(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(--shown)));
    const float w = text->preferred_width();
    bt->rect.size = {w, kLinkLineHeight};
    float next = x_ + w;
    if (width_ - next < kLinkLineMinRest) {
      next = 0;
      y_ += kLinkLineHeight;
    }
    if (shown == rest.size()) {
      x_ = next;
      return;
    }
    // The rest of the name goes on at the start of the next line.
    rest.erase(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(shown));
    if (next != 0) y_ += kLinkLineHeight;
    x_ = 0;
  }
}

void Flow::addtext(std::string_view segment) {
  std::vector<std::string> elements = textelements(segment);
  for (int made = 0; made < kMaxLabelsPerSegment && !elements.empty(); ++made) {
    sc::Node* n = place("text0");
    sc::Text* text = label(n);
    if (!text) return;
    n->rect.size = {left(), kLinkLineHeight};
    // Only the run characters are measured, so the tags take no width.
    std::string measured;
    float w = 0;
    bool coloured = false;
    size_t broken = elements.size(), cut = 0;  // the run that crossed the limit, its bytes kept
    for (size_t i = 0; i < elements.size() && broken == elements.size(); ++i) {
      const std::string& e = elements[i];
      if (istag(e)) {
        coloured = colourafter(e, coloured);
        continue;
      }
      for (size_t pos = 0, start = 0; pos < e.size(); start = pos) {
        sc::next_code_point(e, pos);
        measured.append(e, start, pos - start);
        text->set_text(measured);
        w = text->preferred_width();
        if (left() - w < kLinkLineMinRest) {
          // A closing mark never opens a line: it stays on this one, past the edge.
          for (size_t next = pos; pos < e.size() && closesphrase(std::string_view(e).substr(pos));
               pos = next) {
            sc::next_code_point(e, next);
            measured.append(e, pos, next - pos);
          }
          broken = i;
          cut = pos;
          break;
        }
      }
    }
    if (broken == elements.size()) {
      text->set_text(joined(elements.begin(), elements.end()));
      x_ += w;
      return;
    }
    // The crossing character stays on this line; an open colour span is closed here and
    // opened again by its tag at the start of the next line.
    const size_t i = broken;
    std::string line = joined(elements.begin(), elements.begin() + static_cast<std::ptrdiff_t>(i)) +
                       elements[i].substr(0, cut);
    const bool closer = coloured && i + 1 < elements.size();
    if (closer) line += elements[i + 1];
    size_t next;  // the element the next line begins with
    if (cut < elements[i].size()) {
      elements[i].erase(0, cut);
      next = coloured ? i - 1 : i;
    } else {
      next = coloured ? i + 2 : i + 1;
    }
    text->set_text(line);
    elements.erase(elements.begin(),
                   elements.begin() + static_cast<std::ptrdiff_t>(std::min(next, elements.size())));
    y_ += kLinkLineHeight;
    x_ = 0;
  }
}

}  // namespace

void showtextwithbt(Root& root, sc::Node& clone, const std::vector<std::string>& text) {
  Flow flow(root, clone);
  for (const std::string& segment : text) {
    if (std::optional<Link> link = parselink(segment))
      flow.addlink(*link);
    else
      flow.addtext(segment);
  }
  // The width stays what the rect gives (W); only the height follows the lines.
  clone.rect.size.y = flow.height();
}
