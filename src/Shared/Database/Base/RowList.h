/*
 * Presents a store of base-class pointers as a range of concrete rows. The list and its iterators
 * hold a pointer to the store and look rows up on each access, so they see later changes, but the
 * store must outlive them. The cast to T is unchecked: T must be the type that the rows were
 * created with.
 */
#pragma once

#include <compare>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

#include "Shared/Database/Base/BaseDTO.h"

namespace Shared::Database {

/// Rows of any one type. Each is allocated alone, so it keeps its address when more are added.
using RowStore = std::vector<std::shared_ptr<BaseDTO>>;

/// A live view of a table's cached rows, as a random-access range of `T&`. Cheap to copy.
template <class T>
class RowList {
 public:
  // Holds an index rather than a position in the vector's memory, so it still works after the
  // vector has grown and moved.
  class Iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::remove_const_t<T>;
    using difference_type = std::ptrdiff_t;
    using pointer = T*;
    using reference = T&;

    // Iterator concepts require this. With no store behind it, such an iterator must be assigned
    // before it is dereferenced or moved.
    Iterator() = default;
    Iterator(const RowStore& rows, difference_type index) : _rows(&rows), _index(index) {}

    T& operator[](difference_type n) const { return static_cast<T&>(*(*_rows)[_index + n]); }
    T& operator*() const { return (*this)[0]; }
    T* operator->() const { return &**this; }

    Iterator& operator+=(difference_type n) { return *this = *this + n; }
    Iterator& operator-=(difference_type n) { return *this += -n; }
    Iterator& operator++() { return *this += 1; }
    Iterator& operator--() { return *this -= 1; }
    Iterator operator++(int) { return {*_rows, _index++}; }
    Iterator operator--(int) { return {*_rows, _index--}; }
    Iterator operator+(difference_type n) const { return {*_rows, _index + n}; }
    Iterator operator-(difference_type n) const { return {*_rows, _index - n}; }
    friend Iterator operator+(difference_type n, Iterator it) { return it + n; }
    difference_type operator-(const Iterator& other) const { return _index - other._index; }
    // Compares the store's address before the index, so the order means something only between
    // iterators of one store.
    auto operator<=>(const Iterator&) const = default;

   private:
    const RowStore* _rows = nullptr;
    difference_type _index = 0;
  };

  explicit RowList(const RowStore& rows) : _rows(&rows) {}

  Iterator begin() const { return {*_rows, 0}; }
  Iterator end() const { return {*_rows, std::ssize(*_rows)}; }
  size_t size() const { return _rows->size(); }
  bool empty() const { return _rows->empty(); }
  // at() throws std::out_of_range for a bad index, whereas the iterator does not check. This
  // covers an empty list as well: in back(), size() - 1 wraps round to the largest size_t, which
  // at() refuses.
  T& operator[](size_t index) const { return static_cast<T&>(*_rows->at(index)); }
  T& front() const { return (*this)[0]; }
  T& back() const { return (*this)[size() - 1]; }

 private:
  const RowStore* _rows;
};

}  // namespace Shared::Database

// Iterators refer to the store and not to the list, so they outlive a temporary list such as the
// one from BaseDAO::Values(). This lets range algorithms return usable iterators from it instead
// of std::ranges::dangling.
template <class T>
inline constexpr bool std::ranges::enable_borrowed_range<Shared::Database::RowList<T>> = true;
