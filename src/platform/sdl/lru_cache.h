#pragma once
// A least-recently-used cache with a cost budget: the backend's glyph runs, corner masks and
// open font sizes stay bounded however long the game runs.
#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace sc {

template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class LruCache {
 public:
  explicit LruCache(size_t max_cost) : max_cost_(max_cost) {}
  LruCache(const LruCache&) = delete;
  LruCache& operator=(const LruCache&) = delete;

  // The cached value, now the most recent, or nullptr. K may be any type Hash and Equal
  // accept (a view of the key) when both are transparent.
  template <class K>
  Value* find(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, it->second);
    return &it->second->value;
  }

  // Adds an absent key as the most recent entry, then drops the least recent ones until the
  // total cost fits (the new entry itself always stays). The reference lives until the
  // entry is dropped.
  Value& insert(Key key, Value value, size_t cost) {
    entries_.push_front(Entry{std::move(key), std::move(value), cost});
    index_.emplace(entries_.front().key, entries_.begin());
    total_cost_ += cost;
    while (total_cost_ > max_cost_ && entries_.size() > 1) {
      Entry& last = entries_.back();
      total_cost_ -= last.cost;
      index_.erase(last.key);
      entries_.pop_back();
    }
    return entries_.front().value;
  }

  void clear() {
    index_.clear();
    entries_.clear();
    total_cost_ = 0;
  }
  size_t size() const { return entries_.size(); }
  size_t total_cost() const { return total_cost_; }

 private:
  struct Entry {
    Key key;
    Value value;
    size_t cost;
  };
  size_t max_cost_;
  size_t total_cost_ = 0;
  std::list<Entry> entries_;
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash, Equal> index_;
};

}  // namespace sc
