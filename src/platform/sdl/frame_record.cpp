/*
 * Records the visible draws of a frame in groups by source and compares two records to find which
 * parts of the output have to be drawn again. add() fills the current group, damage_since()
 * matches groups against the last frame's and collects the bounds of those that differ, and
 * merge_damage() reduces these to a few separate rects. A record has to be complete before it is
 * compared, since its index is built once and kept until clear().
 */
#include "platform/sdl/frame_record.h"

#include <algorithm>

namespace sc {

namespace {

// More rects than this are drawn as their union.
constexpr size_t kMostDamageRects = 8;

bool empty(const SDL_Rect& r) {
  return r.w <= 0 || r.h <= 0;
}

bool same_rect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Makes `damage` the one rect that covers it all.
void join_all(std::vector<SDL_Rect>& damage) {
  SDL_Rect all = damage.front();
  for (const SDL_Rect& r : damage) all = rect_union(all, r);
  damage.assign(1, all);
}

}  // namespace

bool rects_overlap(const SDL_Rect& a, const SDL_Rect& b) {
  // Rects that merely touch do not overlap: with x 0 and width 10 against x 10, the test 10 < 10
  // fails.
  return !empty(a) && !empty(b) && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
         b.y < a.y + a.h;
}

SDL_Rect rect_union(const SDL_Rect& a, const SDL_Rect& b) {
  // An empty rect must not count, or the {0, 0, 0, 0} a new group starts with would stretch its
  // bounds to the origin.
  if (empty(a)) return b;
  if (empty(b)) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect rect_intersection(const SDL_Rect& a, const SDL_Rect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

void FrameRecord::clear() {
  draws_.clear();
  text_.clear();
  groups_.clear();
  source_ = nullptr;
  source_changed_ = true;
  index_.clear();
  indexed_ = false;
}

void FrameRecord::add(RecordedDraw draw, std::string_view text) {
  draw.bounds = rect_intersection(draw.dst, draw.clip);
  // A draw clipped away entirely is not recorded, so a source with nothing visible gets no group.
  if (empty(draw.bounds)) return;
  draw.text_begin = static_cast<uint32_t>(text_.size());
  draw.text_length = static_cast<uint32_t>(text.size());
  text_.append(text);
  // Groups open at the first visible draw, not when the source changes. begin and end start equal,
  // and each draw moves end on by one.
  if (source_changed_ || groups_.empty()) {
    const auto at = static_cast<uint32_t>(draws_.size());
    groups_.push_back(Group{source_, at, at, SDL_Rect{0, 0, 0, 0}});
    source_changed_ = false;
  }
  Group& g = groups_.back();
  g.bounds = rect_union(g.bounds, draw.bounds);
  ++g.end;
  draws_.push_back(draw);
}

const std::unordered_map<const void*, uint32_t>& FrameRecord::index() const {
  if (!indexed_) {
    // If a source has several groups, the last one wins.
    for (uint32_t i = 0; i < groups_.size(); ++i) index_[groups_[i].source] = i;
    indexed_ = true;
  }
  return index_;
}

bool FrameRecord::same_draws(const Group& mine, const FrameRecord& last, const Group& theirs,
                             const std::unordered_set<TextureId>& replaced) const {
  if (mine.end - mine.begin != theirs.end - theirs.begin) return false;
  for (uint32_t i = 0; i < mine.end - mine.begin; ++i) {
    const RecordedDraw& a = draws_[mine.begin + i];
    const RecordedDraw& b = last.draws_[theirs.begin + i];
    // Text is compared by content, as its offsets depend on what else each frame recorded.
    if (a.kind != b.kind || a.color != b.color || a.radius != b.radius || a.texture != b.texture ||
        a.pixel_size != b.pixel_size || !same_rect(a.src, b.src) || !same_rect(a.dst, b.dst) ||
        !same_rect(a.clip, b.clip) || text_of(a) != last.text_of(b))
      return false;
    // The id can be the same while the pixels behind it are new.
    if (a.texture != kNoTexture && replaced.count(a.texture)) return false;
  }
  return true;
}

void FrameRecord::damage_since(const FrameRecord& last,
                               const std::unordered_set<TextureId>& replaced,
                               std::vector<SDL_Rect>& damage) const {
  // A source keeps its pixels when its draws are the same and it stays in order with the
  // other kept sources: elsewhere than the damage, every pixel then sees the same draws in
  // the same order. Sources are met in the last order as a rule, so the next one is tried
  // before the index.
  std::vector<bool> kept(last.groups_.size(), false);
  size_t expected = 0;
  int64_t latest_kept = -1;
  for (const Group& g : groups_) {
    int64_t old = -1;
    if (expected < last.groups_.size() && last.groups_[expected].source == g.source) {
      old = static_cast<int64_t>(expected);
    } else {
      const auto& by_source = last.index();
      if (auto it = by_source.find(g.source); it != by_source.end()) old = it->second;
    }
    // If the last order was A, B, C and now it is B, A, C, then B and C are kept but A (0 after 1)
    // is damage. An unknown source has old = -1, which fails the first test before it could be
    // used as an index.
    if (old > latest_kept && same_draws(g, last, last.groups_[old], replaced)) {
      kept[old] = true;
      latest_kept = old;
    } else {
      damage.push_back(g.bounds);
    }
    if (old >= 0) expected = static_cast<size_t>(old) + 1;
  }
  // Groups that vanished, changed or moved in order also leave old pixels behind, so their former
  // bounds are redrawn too.
  for (size_t i = 0; i < kept.size(); ++i)
    if (!kept[i]) damage.push_back(last.groups_[i].bounds);
}

void merge_damage(std::vector<SDL_Rect>& damage) {
  std::erase_if(damage, empty);
  // Many rects are joined at once: pairing them costs more than the pixels it saves.
  if (damage.size() > 4 * kMostDamageRects) return join_all(damage);
  // Starts over after each join, because the grown rect may now reach one that was passed before.
  // Each join removes a rect, so this ends.
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < damage.size() && !joined; ++i)
      for (size_t j = i + 1; j < damage.size(); ++j)
        if (rects_overlap(damage[i], damage[j])) {
          damage[i] = rect_union(damage[i], damage[j]);
          damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(j));
          joined = true;
          break;
        }
  }
  if (damage.size() > kMostDamageRects) join_all(damage);
}

}  // namespace sc
