// The drop-down list. It never selects on its own: a list starts and stays unselected (index
// -1) until code or the user selects. Code selects with Qt's signals blocked; a write that must
// run the list's handler says so (setListIndex), and the user's choice raises Click. The mouse
// wheel selects only in a list that holds the keyboard focus: a wheel turned over any other list
// passes it by, so scrolling over a column of lists changes none of them.
#pragma once

#include <QComboBox>
#include <string>
#include <string_view>
#include <vector>

namespace vh::ui {

class Combo : public QComboBox {
    Q_OBJECT
  public:
    explicit Combo(QWidget* parent);

    void addItem(std::string_view text);
    // Appends the items in one go (a long list filled item by item costs a model change each).
    void addItems(const QStringList& texts);
    // For a sorted list: the item goes in at its place in ascending order, letter case ignored
    // (text::lessFolded), after the items equal to it.
    void addItemSorted(std::string_view text);
    void clearItems();
    // The items in place of the list's, in one call: no selection, no handler.
    void setItems(const std::vector<std::string>& items);
    int listCount() const { return count(); }
    int listIndex() const { return currentIndex(); }
    // The selected item's text; empty when nothing is selected.
    std::string text() const;
    std::string itemText(int index) const;

    // Selects the item (-1: none) and raises Click, as a selection written from code does, also
    // when the item is selected already.
    void setListIndex(int index);
    // Selects the item and runs no handler.
    void showIndex(int index);

    // A new element of a control array takes the template's look; no items.
    void copyLookFrom(const Combo& other);

    // The design's font for the list and its popup. A list that has the font from its container
    // already is left alone: a font change builds the popup at once, and the popup built when
    // the list is first opened takes the list's font anyway.
    void setDesignFont(const QFont& font);

    // Opens the list in the list's own colours: its ground and text, the chosen item in them
    // swapped.
    void showPopup() override;

  signals:
    void Click();

  protected:
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace vh::ui
