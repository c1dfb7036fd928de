#pragma once
// A list of listeners that a component calls. Copying a component copies its settings, not
// who listens to it, so a copy of a Signal starts empty.
#include <functional>
#include <vector>

namespace sc {

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) { return *this; }

  void add(Listener listener) { listeners_.push_back(std::move(listener)); }
  void remove_all() { listeners_.clear(); }
  size_t size() const { return listeners_.size(); }
  bool empty() const { return listeners_.empty(); }

  // Calls every listener present when the call began; a listener may replace the list.
  void emit(Args... args) {
    if (listeners_.empty()) return;
    auto calling = listeners_;
    for (auto& l : calling) l(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace sc
