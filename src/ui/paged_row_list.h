// Paged row lists: a column of rows, each row a group of controls, shown only inside a vertical
// band and moved one row pitch at a time by a pair of arrow buttons that repeat while held. A
// list has no scroll position of its own: its position is the Top of its rows.
//
// A long list may build its rows as they come into view: rows 1 to built() have their controls,
// each later one stands under its predecessor and is out of view (below the band) until it is
// built, so it needs no controls before. A window loaded hidden may leave the rows in view to
// build until it is shown.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

#include "ui/control_array.h"
#include "ui/twips.h"

class QWidget;

namespace vh::ui {

class Form;
class PictureButton;

// The constants of one list, in twips.
struct PagedListDesign {
    int step;  // the row pitch: every row moves by it
    int low;   // a row is shown while low < Top < high, both bounds excluded
    int high;
    int firstTop;          // row 1's Top when the list is built
    int rowsInView;        // how many rows the band holds
    int testDistance = 0;  // where it differs from the step: the distance the show test adds

    // The Top of row i (from 1) in the build layout.
    constexpr int buildTop(int row) const { return firstTop + (row - 1) * step; }
    constexpr bool shows(int top) const { return low < top && top < high; }
    constexpr int showTestDistance() const { return testDistance != 0 ? testDistance : step; }
};

namespace pagedLists {
inline constexpr PagedListDesign kScenarioList{260, 1440, 4300, 1445, 11};
inline constexpr PagedListDesign kCampaignList{270, 1430, 3800, 1455, 9};
inline constexpr PagedListDesign kCharacterRows{315, 850, 7785, 1095, 22};
inline constexpr PagedListDesign kCharacterPictures{1230, 850, 7500, 945, 6};
inline constexpr PagedListDesign kCellGroups{465, 1270, 7700, 1290, 14};
// The outcome frames are 1215 high with a 20-twip gap: the test adds the frame's Height to the
// Top before the move, the move is the pitch 1235.
inline constexpr PagedListDesign kOutcomeRows{1235, 1100, 7050, 1855, 5, 1215};
}  // namespace pagedLists

// The controls of one row.
struct RowGroup {
    QWidget* test = nullptr;       // its Top decides whether the row is shown; it moves
    std::vector<QWidget*> moving;  // move by the step too, each from its own Top
    std::vector<QWidget*> placed;  // after the move: the test control's Top + placedOffset
    int placedOffset = 0;
    std::vector<QWidget*> shownWith;  // only shown and hidden with the row
};

// How a list builds its rows as they come into view.
struct LazyRows {
    std::function<int()> built;       // rows 1 to built() have their controls
    std::function<int()> nextTop;     // the Top the next row takes, under row built()
    std::function<void()> buildNext;  // builds row built() + 1 in its place, shown as showsNew
};

// What makes the rows of a list up to the one asked for, each by `build` under its predecessor;
// `rows` is the array whose made elements count the rows made (its maker).
template <class W>
std::function<void(int)> makerUpTo(const ControlArray<W>& rows, std::function<void()> build) {
    return [&rows, build = std::move(build)](int upTo) {
        while (rows.createdUbound() < upTo) {
            build();
        }
    };
}

// A list whose rows `build` makes as they come into view, counted by `rows`: the next row stands
// under the last one made (row 1 under the template).
template <class W>
LazyRows lazyRows(const ControlArray<W>& rows, std::function<void()> build) {
    return {[&rows] { return rows.createdUbound(); },
            [&rows] { return twips::bottom(rows[rows.createdUbound()]); }, std::move(build)};
}

enum class Scroll {
    Down,  // the rows move up, later entries come into view
    Up,    // the rows move down, earlier entries come into view
};

class PagedRowList : public QObject {
    Q_OBJECT
  public:
    // rowCount gives the highest row index (0: no rows); row(i) the controls of row i (1..).
    PagedRowList(Form& form, const PagedListDesign& design, std::function<int()> rowCount,
                 std::function<RowGroup(int)> row);

    const PagedListDesign& design() const { return design_; }
    int rowCount() const { return rowCount_(); }
    RowGroup row(int index) const { return row_(index); }

    // Rows built as they come into view (else every row has its controls).
    void setLazyRows(LazyRows lazy) { lazy_ = std::move(lazy); }
    // Whether row i has its controls.
    bool built(int row) const { return !lazy_.built || row <= lazy_.built(); }
    // The rows were laid out from the top again, shown by the layout rule.
    void laidOut() { moved_ = false; }
    // Builds every next row whose Top is above the band's lower bound (in view or above it).
    void buildRowsInView();
    // Whether a row built now at this Top shows: inside the band once the rows have moved since
    // they were laid out, else by the layout rule (above the band's lower bound).
    bool showsNew(int top) const { return moved_ ? design_.shows(top) : top < design_.high; }

    // One step of sScrollRows; false when the entry at that end is in view already.
    bool down();
    bool up();

    // Wires the arrows: MouseDown starts the arrow's timer, any release stops it, each Click and
    // each tick (every 100 ms) is one step. Hiding the window stops both timers.
    void attachArrows(PictureButton& upArrow, PictureButton& downArrow);
    QTimer& upTimer() { return upTimer_; }
    QTimer& downTimer() { return downTimer_; }
    // A tick of an arrow's timer: that arrow's step, as one user event.
    void timerTick(Scroll direction);

  private:
    friend bool sScrollRows(PagedRowList& list, Scroll direction);
    void attach(PictureButton& arrow, QTimer& timer, bool (PagedRowList::*step)());

    Form& form_;
    PagedListDesign design_;
    std::function<int()> rowCount_;
    std::function<RowGroup(int)> row_;
    QTimer upTimer_;
    QTimer downTimer_;
    LazyRows lazy_;
    bool moved_ = false;
};

// Moves every row of the list by one step in the direction, unless the list is empty or the entry
// at that end is in view; then shows exactly the rows whose test control lies inside the band.
// True when the rows moved. Rows not built yet move with the others without being touched; those
// that come into view are built.
bool sScrollRows(PagedRowList& list, Scroll direction);

}  // namespace vh::ui
