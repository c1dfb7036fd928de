#pragma once
// The keyed stores of the game state and the JSON list wrappers the save writes them with.
//
// Every store keeps its entries in first-insertion order (nothing removes a single key), so
// the key and value lists of a save pair up by position and a reload restores the order.
// Reading a missing key gives the value type's default and never inserts it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Hash for string-keyed maps that looks up string_view and const char* keys without
// making a std::string.
struct string_hash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept {
    return std::hash<std::string_view>{}(s);
  }
};

// An insertion-ordered dictionary: a vector of entries plus an open-addressing index from
// key to position. Nothing is ever removed but by clear, so the index needs no tombstones.
template <typename K, typename V>
class ordered_dict {
 public:
  using key_arg = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, K>;
  struct entry {
    K key;
    V value;
  };

  const V* find(key_arg key) const {
    if (slots_.empty()) return nullptr;
    const slot& s = slots_[probe(key, hash(key))];
    return s.index ? &entries_[s.index - 1].value : nullptr;
  }
  bool contains(key_arg key) const { return find(key) != nullptr; }

  // Inserts at the end or replaces the value in place.
  void set(key_arg key, V value) {
    std::size_t h = hash(key);
    slot& s = place(key, h);
    if (s.index)
      entries_[s.index - 1].value = std::move(value);
    else
      insert(s, key, h, std::move(value));
  }
  // Inserts at the end; false (and nothing changes) when the key is already there.
  bool add(key_arg key, V value) {
    std::size_t h = hash(key);
    slot& s = place(key, h);
    if (s.index) return false;
    insert(s, key, h, std::move(value));
    return true;
  }

  void clear() {
    entries_.clear();
    slots_.clear();
  }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.cbegin(); }
  auto end() const { return entries_.cend(); }

 private:
  struct slot {
    std::uint32_t hash = 0;   // low bits of the key's hash
    std::uint32_t index = 0;  // position in entries_ + 1; 0 for an empty slot
  };

  static std::size_t hash(key_arg key) {
    if constexpr (std::is_same_v<K, std::string>)
      return string_hash{}(key);
    else
      return std::hash<K>{}(key);
  }
  // The slot holding `key`, or the empty slot where it belongs. The table is never full.
  std::size_t probe(key_arg key, std::size_t h) const {
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
      const slot& s = slots_[i];
      if (!s.index) return i;
      if (s.hash == static_cast<std::uint32_t>(h) && entries_[s.index - 1].key == key) return i;
    }
  }
  // The slot of `key` after making room for one more entry.
  slot& place(key_arg key, std::size_t h) {
    if ((entries_.size() + 1) * 2 > slots_.size()) grow();
    return slots_[probe(key, h)];
  }
  void insert(slot& s, key_arg key, std::size_t h, V value) {
    entries_.push_back({K(key), std::move(value)});
    s = {static_cast<std::uint32_t>(h), static_cast<std::uint32_t>(entries_.size())};
  }
  void grow() {
    std::vector<slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 16 : old.size() * 2, slot{});
    std::size_t mask = slots_.size() - 1;
    for (const slot& s : old) {
      if (!s.index) continue;
      std::size_t i = s.hash & mask;
      while (slots_[i].index) i = (i + 1) & mask;
      slots_[i] = s;
    }
  }

  std::vector<entry> entries_;
  std::vector<slot> slots_;  // a power of two in size, at most half full
};

// A list wrapper whose JSON form is always the compact object {"re":[...]}.
template <typename T>
struct jsonlist {
  std::vector<T> re;

  // Compact JSON. Text that is not valid UTF-8 is written with replacement characters.
  std::string tojson() const;
  // The same, but text that is not valid UTF-8 makes it fail.
  std::optional<std::string> tojson_strict() const;
  // Nothing unless the text is an object whose "re" is an array of T (for double lists a
  // null element, which is how a non-finite value is written, reads as NaN).
  static std::optional<jsonlist> fromjson(std::string_view text);
};

using myintlist = jsonlist<std::int32_t>;
using myfloatlist = jsonlist<double>;
using mystringlist = jsonlist<std::string>;
using myboollist = jsonlist<bool>;
template <typename T>
using myarray = jsonlist<T>;

// Writes through `store[key] = v` (and the compound forms); reads convert to the value.
// Holds the key by view, so use it within the expression that made it.
template <typename Store>
class store_ref {
 public:
  using value_type = typename Store::value_type;
  using key_arg = typename Store::key_arg;

  store_ref(Store& store, key_arg key) : store_(store), key_(key) {}
  store_ref(const store_ref&) = delete;
  // `ints["a"] = ints["b"]` copies the value, not the reference.
  store_ref& operator=(const store_ref& other) { return *this = value_type(other.get()); }

  operator typename Store::get_type() const { return store_.get(key_); }  // NOLINT: implicit
  typename Store::get_type get() const { return store_.get(key_); }

  store_ref& operator=(value_type v) {
    store_.set(key_, std::move(v));
    return *this;
  }
  store_ref& operator+=(const value_type& v) { return *this = store_.get(key_) + v; }
  store_ref& operator-=(const value_type& v) { return *this = store_.get(key_) - v; }
  store_ref& operator*=(const value_type& v) { return *this = store_.get(key_) * v; }
  store_ref& operator/=(const value_type& v) { return *this = store_.get(key_) / v; }
  store_ref& operator++() { return *this += 1; }
  store_ref& operator--() { return *this -= 1; }

  friend bool operator==(const store_ref& a, const value_type& b) { return a.get() == b; }

 private:
  Store& store_;
  key_arg key_;
};

// The common indexer of the stores: `re` holds the entries, get never inserts.
template <typename Derived, typename K, typename V>
class keyed_store {
 public:
  using key_type = K;
  using value_type = V;
  using key_arg = typename ordered_dict<K, V>::key_arg;
  using get_type = std::conditional_t<std::is_scalar_v<V>, V, const V&>;

  ordered_dict<K, V> re;

  get_type get(key_arg key) const {
    if (const V* v = re.find(key)) return *v;
    return default_value();
  }
  void set(key_arg key, V value) { re.set(key, std::move(value)); }

  store_ref<Derived> operator[](key_arg key) { return {static_cast<Derived&>(*this), key}; }
  get_type operator[](key_arg key) const { return get(key); }

  void clear() { re.clear(); }

 private:
  static get_type default_value() {
    static const V none{};
    return none;
  }
};

// A store that the save writes as a keys text and a values text.
template <typename Derived, typename V>
class saved_store : public keyed_store<Derived, std::string, V> {
 public:
  std::string keytojson() const;
  std::string valuetojson() const;
  // Replaces the whole content with the listed pairs; false after five failed attempts,
  // leaving what the last attempt left.
  bool setre(std::string_view keys, std::string_view values);
};

class mydicint : public saved_store<mydicint, std::int32_t> {};
class mydicbool : public saved_store<mydicbool, bool> {};
class mydicstring : public saved_store<mydicstring, std::string> {};

class mydicfloat : public saved_store<mydicfloat, double> {
 public:
  // Every key ever written through the indexer (the left panel shows those resources).
  mydicbool flag;

  void set(std::string_view key, double value) {
    re.set(key, value);
    flag.set(key, true);
  }
};

// Lineage-tree nodes opened, by person id; never saved.
class mydicbool0 : public keyed_store<mydicbool0, std::int32_t, bool> {};

// The JSON text of each person, artifact, manual or inheritance, by id.
class savestring {
 public:
  ordered_dict<std::int32_t, std::string> re;

  void clear() { re.clear(); }
  std::string keytojson() const;
  // "" when the texts cannot be written.
  std::string valuetojson() const;
  // One attempt; on failure the store keeps what the attempt left.
  bool setre(std::string_view keys, std::string_view values);
};
