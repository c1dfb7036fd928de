#pragma once
// A constant table of Rows rows whose lengths differ, packed into one array of at most
// Capacity cells. Built at compile time, so a row list that does not fit fails the build.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>

template <typename T, std::size_t Rows, std::size_t Capacity>
class jagged {
 public:
  consteval jagged(std::initializer_list<std::initializer_list<T>> rows) {
    if (rows.size() != Rows) throw std::logic_error("wrong number of rows");
    std::size_t r = 0, n = 0;
    for (const auto& row : rows) {
      starts_[r++] = n;
      for (const T& cell : row) {
        if (n == Capacity) throw std::logic_error("rows exceed the capacity");
        cells_[n++] = cell;
      }
    }
    starts_[Rows] = n;
  }

  constexpr std::span<const T> operator[](std::size_t row) const {
    return {cells_.data() + starts_[row], starts_[row + 1] - starts_[row]};
  }
  static constexpr std::size_t size() { return Rows; }

 private:
  std::array<T, Capacity> cells_{};
  std::array<std::size_t, Rows + 1> starts_{};
};
