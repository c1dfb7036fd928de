#pragma once
// One frame's draws kept as data. The next frame's draws are compared with them, source by
// source, so that only the pixels that may have changed are drawn again: whatever changed
// in the scene (a text, a colour, a move, an order, a node shown or gone, a tween's step),
// it shows as a changed draw. Everything here is in output pixels.
#include <SDL.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/backend.h"

namespace sc {

struct RecordedDraw {
  enum class Kind : uint8_t { Fill, Texture, Text };
  Kind kind = Kind::Fill;
  Color color;
  int radius = 0;                            // Fill: the corners' radius
  TextureId texture = kNoTexture;            // Texture
  int pixel_size = 0;                        // Text: the font size in pixels
  uint32_t text_begin = 0, text_length = 0;  // Text: bytes of the record's text
  SDL_Rect src{0, 0, 0, 0};                  // Texture: the source pixels
  SDL_Rect dst{0, 0, 0, 0};  // the filled rect, the texture's or the glyph run's place
  SDL_Rect clip{0, 0, 0, 0};
  SDL_Rect bounds{0, 0, 0, 0};  // dst inside clip: the pixels it may change

  // A texture drawn at another size is resampled from the part of its source that a clip
  // leaves, so a narrower clip may move its pixels: it must be drawn whole or not at all.
  bool resampled() const { return kind == Kind::Texture && (src.w != dst.w || src.h != dst.h); }
};

bool rects_overlap(const SDL_Rect& a, const SDL_Rect& b);
SDL_Rect rect_union(const SDL_Rect& a, const SDL_Rect& b);
// The common part; w and h 0 when there is none.
SDL_Rect rect_intersection(const SDL_Rect& a, const SDL_Rect& b);

class FrameRecord {
 public:
  void clear();
  // The draws from here on come from `source` (a node): they are compared with the draws
  // the same source made in the last frame.
  void set_source(const void* source) {
    source_ = source;
    source_changed_ = true;
  }
  // Keeps `draw` (bounds are set here); a draw that can change no pixel is dropped.
  void add(RecordedDraw draw, std::string_view text = {});
  const std::vector<RecordedDraw>& draws() const { return draws_; }
  std::string_view text_of(const RecordedDraw& d) const {
    return std::string_view(text_).substr(d.text_begin, d.text_length);
  }

  // Appends the rects where this frame drawn may differ from `last` drawn, given the
  // textures whose pixels were replaced since: the old and new bounds of every source
  // whose draws changed, moved in the drawing order, appeared or went away.
  void damage_since(const FrameRecord& last, const std::unordered_set<TextureId>& replaced,
                    std::vector<SDL_Rect>& damage) const;

 private:
  struct Group {
    const void* source;
    uint32_t begin, end;  // draws
    SDL_Rect bounds;
  };
  bool same_draws(const Group& mine, const FrameRecord& last, const Group& theirs,
                  const std::unordered_set<TextureId>& replaced) const;
  // The last group of each source, made when another frame first asks.
  const std::unordered_map<const void*, uint32_t>& index() const;

  std::vector<RecordedDraw> draws_;
  std::string text_;
  std::vector<Group> groups_;
  const void* source_ = nullptr;
  bool source_changed_ = true;
  mutable std::unordered_map<const void*, uint32_t> index_;
  mutable bool indexed_ = false;
};

// Joins overlapping damage rects; past a handful, their union (a scan over the draws per
// rect costs more than the pixels the union adds).
void merge_damage(std::vector<SDL_Rect>& damage);

}  // namespace sc
