/*
 * Moves the rows of a paged list one design step at a time, shows only the rows inside the design
 * band, and drives the moves from arrow clicks and from repeat timers while an arrow is held.
 * sScrollRows reads rows through the list's rowCount and row callbacks and stops at the first
 * unbuilt row. It builds rows that have come into reach before and after the move. Each timer tick
 * runs its step inside the form's guard, and hiding the form stops both timers.
 */
#include "ui/paged_row_list.h"

#include <QWidget>

#include "ui/form.h"
#include "ui/picture_button.h"
#include "ui/twips.h"

namespace vh::ui {
namespace {

constexpr int kRepeatMs = 100;

// The test control and every control of the three groups get the same visibility.
void showRow(const RowGroup& row, bool shown) {
    row.test->setVisible(shown);
    for (const auto* group : {&row.moving, &row.placed, &row.shownWith}) {
        for (QWidget* control : *group) {
            control->setVisible(shown);
        }
    }
}

void moveRow(const RowGroup& row, int by) {
    twips::setTop(*row.test, twips::top(*row.test) + by);
    for (QWidget* control : row.moving) {
        twips::setTop(*control, twips::top(*control) + by);
    }
    // Placed controls take a Top derived from the test control after it has moved, rather than
    // moving by the step from their own Top.
    const int placedTop = twips::top(*row.test) + row.placedOffset;
    for (QWidget* control : row.placed) {
        twips::setTop(*control, placedTop);
    }
}

}  // namespace

bool sScrollRows(PagedRowList& list, Scroll direction) {
    list.buildRowsInView();  // rows left to build when their window is shown
    const int n = list.rowCount();
    if (n < 1) {
        return false;
    }
    // Scrolling down stops once the last row's test control is visible, and scrolling up once row
    // 1's is; an unbuilt end row counts as out of view.
    const int endRow = direction == Scroll::Down ? n : 1;
    if (list.built(endRow) && !list.row(endRow).test->isHidden()) {
        return false;  // the entry at this end is in view
    }
    const PagedListDesign& design = list.design();
    const int sign = direction == Scroll::Down ? -1 : 1;
    for (int i = 1; i <= n && list.built(i); ++i) {
        const RowGroup row = list.row(i);
        // The show test shifts the Top by showTestDistance in the move direction. Example with
        // kScenarioList scrolling down: a row at Top 1700 is tested at 1700 - 260 = 1440, which is
        // not above low, so it is hidden as it moves to 1440.
        showRow(row, design.shows(twips::top(*row.test) + sign * design.showTestDistance()));
        moveRow(row, sign * design.step);
    }
    // Once moved_ is set, rows built later use the band test in showsNew instead of the layout
    // rule.
    list.moved_ = true;
    // Rows that the move brought above the band's lower bound are built now.
    list.buildRowsInView();
    return true;
}

PagedRowList::PagedRowList(Form& form, const PagedListDesign& design, std::function<int()> rowCount,
                           std::function<RowGroup(int)> row)
    : QObject(&form),
      form_(form),
      design_(design),
      rowCount_(std::move(rowCount)),
      row_(std::move(row)) {
    for (QTimer* timer : {&upTimer_, &downTimer_}) {
        timer->setInterval(kRepeatMs);
        connect(&form, &Form::hiding, timer, &QTimer::stop);
    }
    connect(&upTimer_, &QTimer::timeout, this, [this] { timerTick(Scroll::Up); });
    connect(&downTimer_, &QTimer::timeout, this, [this] { timerTick(Scroll::Down); });
}

void PagedRowList::buildRowsInView() {
    if (!lazy_.built) {
        return;
    }
    while (lazy_.built() < rowCount() && lazy_.nextTop() < design_.high) {
        lazy_.buildNext();
    }
}

bool PagedRowList::down() {
    return sScrollRows(*this, Scroll::Down);
}

bool PagedRowList::up() {
    return sScrollRows(*this, Scroll::Up);
}

void PagedRowList::timerTick(Scroll direction) {
    form_.guard([&] { sScrollRows(*this, direction); });
}

void PagedRowList::attachArrows(PictureButton& upArrow, PictureButton& downArrow) {
    attach(upArrow, upTimer_, &PagedRowList::up);
    attach(downArrow, downTimer_, &PagedRowList::down);
}

void PagedRowList::attach(PictureButton& arrow, QTimer& timer, bool (PagedRowList::*step)()) {
    // qOverload selects the argument-less start, so the interval set in the constructor applies.
    connect(&arrow, &PictureBox::MouseDown, &timer, qOverload<>(&QTimer::start));
    connect(&arrow, &PictureBox::MouseUp, &timer, &QTimer::stop);
    connect(&arrow, &PictureBox::PressCancelled, &timer, &QTimer::stop);
    // The Click adds one step at release, on top of any ticks the held timer produced.
    connect(&arrow, &PictureBox::Click, this, [this, step] { (this->*step)(); });
}

}  // namespace vh::ui
