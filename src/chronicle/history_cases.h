#pragma once
// The code tables behind history::re and infohistory::re, one file each: the sect texts of
// codes 0 to 74 (sect_texts_early.cpp) and 75 to 148 (sect_texts_late.cpp), and the member
// texts (member_texts.cpp). Each file holds its codes' shapes next to their builders. The
// builders are called only with a record that fits its code's shape.
#include <optional>
#include <vector>

#include "chronicle/history.h"

class SectState;

namespace chronicle::detail {

inline constexpr int kFirstLateCode = 75;

RecordShape sect_shape_early(int code);
std::optional<Segments> sect_text_early(const SectState& sect, const std::vector<int>& rec,
                                        int year);
RecordShape sect_shape_late(int code);
std::optional<Segments> sect_text_late(const SectState& sect, const std::vector<int>& rec,
                                       int year);
RecordShape member_shape(int code);
std::optional<Segments> member_text(const SectState& sect, const std::vector<int>& rec);

}  // namespace chronicle::detail
