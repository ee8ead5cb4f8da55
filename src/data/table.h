// A table numbered from 1, as the screens and files number their entries. It grows as it is
// filled; an index outside 1..count() throws std::out_of_range instead of reading past the end.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace vh {

template <class T>
class Table {
  public:
    Table() = default;
    explicit Table(std::size_t count) : items_(count) {}

    T& operator[](std::size_t i) { return items_.at(i - 1); }
    const T& operator[](std::size_t i) const { return items_.at(i - 1); }

    std::size_t count() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    // The number that the next added entry gets.
    std::size_t next() const { return items_.size() + 1; }

    T& add(T item) { return items_.emplace_back(std::move(item)); }
    void clear() { items_.clear(); }
    void resize(std::size_t count) { items_.resize(count); }
    void reserve(std::size_t count) { items_.reserve(count); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    const std::vector<T>& items() const { return items_; }

  private:
    std::vector<T> items_;
};

}  // namespace vh
