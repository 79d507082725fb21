#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Reactive/Subject.h"

namespace Engine {

/// A list that announces its changes, after making them. Loop over a copy of `Items` when the body
/// of the loop may change the list.
template <class T>
class Collection {
 public:
  const std::vector<T>& Items() const { return _items; }
  int Count() const { return static_cast<int>(_items.size()); }
  bool Contains(const T& item) const {
    return std::find(_items.begin(), _items.end(), item) != _items.end();
  }

  const Subject<T>& OnAdd() const { return _onAdd; }
  const Subject<T>& OnRemove() const { return _onRemove; }
  /// The new count, after every change.
  const Subject<int>& OnCountChanged() const { return _onCountChanged; }

  void Add(T item) {
    _items.push_back(item);
    _onAdd.Emit(item);
    _onCountChanged.Emit(Count());
  }

  /// Removes the first equal item; false when there is none.
  bool Remove(T item) {
    const auto found = std::find(_items.begin(), _items.end(), item);
    if (found == _items.end()) return false;
    _items.erase(found);
    _onRemove.Emit(item);
    _onCountChanged.Emit(Count());
    return true;
  }

  /// Announces only the count.
  void Clear() {
    if (_items.empty()) return;
    _items.clear();
    _onCountChanged.Emit(0);
  }

 private:
  std::vector<T> _items;
  Subject<T> _onAdd;
  Subject<T> _onRemove;
  Subject<int> _onCountChanged;
};

}  // namespace Engine
