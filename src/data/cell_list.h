// The cells of a cell list, walked one after the other without copying the list.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

namespace vh {

// The cells of a cell list, as the TAB rule, the trim rule and the sGetCellToken loop give them:
// the words between runs of spaces and TABs, less a last word that is exactly "killSub". The cells
// are cut from the list as the list is walked; they are views into the list's text, which must
// outlive them.
class CellList {
  public:
    class iterator {
      public:
        using iterator_concept = std::forward_iterator_tag;
        using iterator_category = std::input_iterator_tag;  // its cells are values, not references
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;

        iterator() = default;  // the end of every list
        std::string_view operator*() const { return cell_; }
        iterator& operator++() { return *this = iterator(rest_); }
        iterator operator++(int) {
            const iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator& other) const { return cell_.data() == other.cell_.data(); }

      private:
        friend class CellList;
        // The first cell of the text, or the end when it has none.
        explicit iterator(std::string_view text);

        std::string_view cell_;  // no text at all at the end
        std::string_view rest_;  // the text after the cell
    };

    CellList() = default;
    explicit CellList(std::string_view list) : list_(list) {}

    iterator begin() const { return iterator(list_); }
    iterator end() const { return {}; }
    bool empty() const { return begin() == end(); }

  private:
    std::string_view list_;
};

}  // namespace vh
