// A control array: element 0 is the design template, never shown; elements 1.. are created at
// run time as copies of it (its look and its container) and start hidden; removing an element
// destroys it. Indices may leave gaps; the upper bound is the highest element.
//
// Elements may also be reserved: they exist for every caller from then on, but their controls
// are made only when one of them is first asked for (the array's maker creates it, with load).
// A long list reserves its rows and makes only those that come into view.
#pragma once

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/twips.h"

namespace vh::ui {

// What every element takes from its template, whatever its kind.
void copyWidgetLook(QWidget& to, const QWidget& from);

template <class W>
class ControlArray {
  public:
    ControlArray() = default;
    explicit ControlArray(W* templ) { setTemplate(templ); }

    // The design template, element 0.
    void setTemplate(W* templ) {
        if (elements_.empty()) {
            elements_.resize(1);
        }
        elements_[0] = templ;
    }
    // Wiring of each new element (its handlers with its index), run when it is created.
    void setOnLoad(std::function<void(W&, int)> onLoad) { onLoad_ = std::move(onLoad); }

    // What makes a reserved element that is asked for: it loads that element (and whatever else
    // belongs with it).
    void setMaker(std::function<void(int)> make) { make_ = std::move(make); }
    // Elements above the created ones up to `upTo` exist from now on, made when first asked for;
    // a lower bound takes back the reservation above it.
    void reserveUpTo(int upTo) { reserved_ = upTo; }

    bool exists(int index) const { return created(index) || reserved(index); }
    // Whether element index has its control already.
    bool created(int index) const {
        return index >= 0 && index < static_cast<int>(elements_.size()) &&
               !elements_[static_cast<std::size_t>(index)].isNull();
    }
    // The highest element whose control is made (0: only the template, or not even that).
    int createdUbound() const {
        return elements_.empty() ? 0 : static_cast<int>(elements_.size()) - 1;
    }

    W& operator[](int index) const {
        if (!created(index) && reserved(index) && make_) {
            make_(index);
        }
        if (!created(index)) {
            throw std::out_of_range("control array element " + std::to_string(index) +
                                    " does not exist");
        }
        return *elements_[static_cast<std::size_t>(index)];
    }
    // The highest index in use (0: only the template).
    int ubound() const { return std::max(createdUbound(), reserved_); }

    // Creates element index as a copy of the template, hidden, in the template's container.
    W& load(int index) {
        if (index <= 0 || created(index)) {
            throw std::invalid_argument("control array element " + std::to_string(index) +
                                        " cannot be created");
        }
        W& templ = (*this)[0];
        auto* element = new W(templ.parentWidget());
        copyWidgetLook(*element, templ);
        if constexpr (requires { element->copyLookFrom(templ); }) {
            element->copyLookFrom(templ);
        }
        element->hide();  // else it appears with its window when that is first shown
        if (static_cast<int>(elements_.size()) <= index) {
            elements_.resize(static_cast<std::size_t>(index) + 1);
        }
        elements_[static_cast<std::size_t>(index)] = element;
        if (onLoad_) {
            onLoad_(*element, index);
        }
        return *element;
    }

    // Destroys element index (never the template): hidden and cut off at once, deleted once
    // the current event has ended (it may be the element whose handler is running).
    void unload(int index) {
        if (index == 0) {
            throw std::invalid_argument("the template of a control array stays");
        }
        if (reserved(index)) {
            if (index != reserved_) {
                throw std::invalid_argument("reserved elements go from the highest down");
            }
            reserved_ = index - 1;
            if (!created(index)) {
                return;
            }
        }
        if (!created(index)) {
            throw std::out_of_range("control array element " + std::to_string(index) +
                                    " does not exist");
        }
        W& element = *elements_[static_cast<std::size_t>(index)];
        element.hide();
        // Its handlers run no more; its end still reaches those that keep something for it
        // (destroyed() goes out through blocked signals; a disconnection would keep its box in
        // the twips table, and a control made later at its address would stand in its place).
        element.blockSignals(true);
        element.deleteLater();
        elements_[static_cast<std::size_t>(index)] = nullptr;
        while (elements_.size() > 1 && elements_.back().isNull()) {
            elements_.pop_back();
        }
    }

    // Removes every element above the template.
    void unloadAll() {
        reserved_ = 0;
        for (int i = createdUbound(); i >= 1; --i) {
            if (created(i)) {
                unload(i);
            }
        }
    }

  private:
    bool reserved(int index) const { return index >= 1 && index <= reserved_; }

    std::vector<QPointer<W>> elements_;
    std::function<void(W&, int)> onLoad_;
    std::function<void(int)> make_;
    int reserved_ = 0;
};

}  // namespace vh::ui
