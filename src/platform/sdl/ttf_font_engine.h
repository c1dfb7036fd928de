#pragma once
// Real font metrics and glyph rasterising through SDL_ttf; one font file, any number of sizes.
#include <memory>
#include <string>

#include "platform/backend.h"

namespace sc {

// The face of the Noto Sans CJK collection drawn with Simplified Chinese glyph forms (face 0
// is the Japanese one, whose forms differ for many shared characters).
inline constexpr int kSimplifiedChineseFace = 2;
inline constexpr int kTraditionalChineseFace = 3;

// A font engine for face `face` of `path` (a .ttf or .otf has only face 0; a .ttc more).
// Sizes are opened on first use and cached; advances are cached per codepoint and size, so
// measure() is a sum of lookups that agrees with what rasterize() draws. A font that cannot be
// opened measures as zero and rasterises as nothing, after one debug line.
std::unique_ptr<FontEngine> make_ttf_font_engine(const std::string& path,
                                                 int face = kSimplifiedChineseFace);

}  // namespace sc
