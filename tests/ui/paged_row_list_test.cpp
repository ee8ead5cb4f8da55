#include <gtest/gtest.h>

#include <QFrame>
#include <memory>

#include "test_window.h"
#include "ui/paged_row_list.h"

namespace vh::testing {
namespace {

using ui::PagedListDesign;
using ui::PagedRowList;
using ui::RowGroup;

// A window holding one list's rows: each row a group of plain controls laid out as the list's
// builder lays them out.
class ListWindow : public ui::Form {
  public:
    using Form::Form;
    std::vector<RowGroup> rows;  // rows[i - 1] is row i

    PagedRowList& makeList(const PagedListDesign& design) {
        list = new PagedRowList(
            *this, design,
            [this] { return planned >= 0 ? planned : static_cast<int>(rows.size()); },
            [this](int i) { return rows.at(static_cast<std::size_t>(i - 1)); });
        return *list;
    }
    // A list of `n` rows that builds each row as it comes into view, as a long list does.
    PagedRowList& makeLazyList(const PagedListDesign& design, int n) {
        planned = n;
        PagedRowList& lazy = makeList(design);
        const auto nextTop = [this] {
            return rows.empty() ? list->design().firstTop
                                : top(static_cast<int>(rows.size())) + list->design().step;
        };
        lazy.setLazyRows({[this] { return static_cast<int>(rows.size()); }, nextTop,
                          [this, nextTop] {
                              QWidget* row = control(nextTop());
                              row->setVisible(list->showsNew(twips::top(*row)));
                              rows.push_back({row});
                          }});
        lazy.buildRowsInView();
        return lazy;
    }
    QWidget* control(int top, int height = 200) {
        auto* w = new QWidget(this);
        twips::place(*w, {300, top, 1500, height});
        return w;
    }
    // The build layout: row i at the design's Top for it, shown inside the band.
    void addRow(RowGroup row) {
        rows.push_back(std::move(row));
        const RowGroup& r = rows.back();
        const bool shown = list->design().shows(twips::top(*r.test));
        r.test->setVisible(shown);
        for (const auto* group : {&r.moving, &r.placed, &r.shownWith}) {
            for (QWidget* w : *group) {
                w->setVisible(shown);
            }
        }
    }
    void addPlainRows(int n) {
        for (int i = 1; i <= n; ++i) {
            addRow({control(list->design().buildTop(static_cast<int>(rows.size()) + 1))});
        }
    }
    std::vector<int> shownRows() const {
        std::vector<int> shown;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i].test->isHidden()) {
                shown.push_back(static_cast<int>(i) + 1);
            }
        }
        return shown;
    }
    int top(int row) const { return twips::top(*rows.at(static_cast<std::size_t>(row - 1)).test); }

    PagedRowList* list = nullptr;
    int planned = -1;  // the rows of a list that builds them as they come into view
};

std::vector<int> range(int first, int last) {
    std::vector<int> r;
    for (int i = first; i <= last; ++i) {
        r.push_back(i);
    }
    return r;
}

class PagedRowListTest : public WindowTest {
  protected:
    ListWindow& window() { return forms.get<ListWindow>(); }
};

// Each list pages by its step between its band's bounds, one row at a time, and stops when the
// entry at its end is in view; Up brings back exactly the build layout.
TEST_F(PagedRowListTest, EveryListPagesRowByRowBetweenItsEnds) {
    struct Case {
        const char* list;
        PagedListDesign design;
    };
    namespace lists = ui::pagedLists;
    const Case cases[] = {
        {"scenario list", lists::kScenarioList},   {"campaign list", lists::kCampaignList},
        {"character rows", lists::kCharacterRows}, {"pictures", lists::kCharacterPictures},
        {"cell groups", lists::kCellGroups},       {"outcome rows", lists::kOutcomeRows}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        auto* w = new ListWindow(forms);
        PagedRowList& list = w->makeList(c.design);
        const int inView = c.design.rowsInView;
        const int n = inView + 3;
        w->addPlainRows(n);
        ASSERT_EQ(w->shownRows(), range(1, inView)) << "the band holds the list's rows in view";

        for (int step = 1; step <= 3; ++step) {
            EXPECT_TRUE(list.down());
            EXPECT_EQ(w->shownRows(), range(1 + step, inView + step));
            EXPECT_EQ(w->top(1 + step), c.design.firstTop) << "on the grid";
        }
        EXPECT_FALSE(list.down()) << "the last entry is in view";
        EXPECT_EQ(w->top(n), c.design.buildTop(inView));
        EXPECT_EQ(w->top(1), c.design.firstTop - 3 * c.design.step);  // out of view, moved

        for (int step = 1; step <= 3; ++step) {
            EXPECT_TRUE(list.up());
        }
        EXPECT_FALSE(list.up()) << "the first entry is in view";
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(w->top(i), c.design.buildTop(i));
        }
        EXPECT_EQ(w->shownRows(), range(1, inView));
        delete w;
    }
}

// A long list that builds its rows as they come into view pages exactly as the same list built
// whole: each row it has made stands and shows as there, the others are out of view there.
TEST_F(PagedRowListTest, RowsBuiltAsTheyComeIntoViewPageAsAListBuiltWhole) {
    const PagedListDesign& d = ui::pagedLists::kCellGroups;
    const int n = d.rowsInView + 6;
    auto* whole = new ListWindow(forms);
    whole->makeList(d);
    whole->addPlainRows(n);
    auto* lazy = new ListWindow(forms);
    lazy->makeLazyList(d, n);
    ASSERT_EQ(lazy->rows.size(), static_cast<std::size_t>(d.rowsInView))
        << "only the rows in view are made";

    const auto expectSame = [&](const char* after) {
        SCOPED_TRACE(after);
        for (int i = 1; i <= n; ++i) {
            if (static_cast<std::size_t>(i) > lazy->rows.size()) {
                EXPECT_TRUE(whole->rows[static_cast<std::size_t>(i - 1)].test->isHidden()) << i;
                continue;
            }
            EXPECT_EQ(lazy->top(i), whole->top(i)) << i;
            EXPECT_EQ(lazy->rows[static_cast<std::size_t>(i - 1)].test->isHidden(),
                      whole->rows[static_cast<std::size_t>(i - 1)].test->isHidden())
                << i;
        }
    };
    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(lazy->list->down(), whole->list->down());
    }
    expectSame("three steps down");
    EXPECT_EQ(lazy->rows.size(), static_cast<std::size_t>(d.rowsInView + 3));
    for (int step = 0; step < 2; ++step) {
        EXPECT_EQ(lazy->list->up(), whole->list->up());
    }
    expectSame("two steps back up");
    for (int step = 0; step < 8; ++step) {
        EXPECT_EQ(lazy->list->down(), whole->list->down()) << step;
    }
    expectSame("down to the end and on");
    EXPECT_EQ(lazy->rows.size(), static_cast<std::size_t>(n));
    delete lazy;
    delete whole;
}

TEST_F(PagedRowListTest, ListsThatFitOrAreEmptyNeverMove) {
    ListWindow& w = window();
    PagedRowList& list = w.makeList(ui::pagedLists::kScenarioList);
    EXPECT_FALSE(list.down());
    EXPECT_FALSE(list.up());
    w.addPlainRows(5);
    EXPECT_FALSE(list.down());
    EXPECT_FALSE(list.up());
    const std::vector<int> tops = {1445, 1705, 1965, 2225, 2485};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(w.top(i), tops[static_cast<std::size_t>(i - 1)]);
    }
}

TEST_F(PagedRowListTest, ScenarioListOfFifteen) {
    ListWindow& w = window();
    PagedRowList& list = w.makeList(ui::pagedLists::kScenarioList);
    w.addPlainRows(15);
    EXPECT_EQ(w.shownRows(), range(1, 11));
    for (int i = 0; i < 4; ++i) {
        list.down();
    }
    EXPECT_EQ(w.shownRows(), range(5, 15));
    EXPECT_EQ(w.top(15), 4045);
    EXPECT_EQ(w.top(4), 1185);
    EXPECT_FALSE(list.down());
}

TEST_F(PagedRowListTest, CharacterRowsMoveTheirThreeControlsTogether) {
    ListWindow& w = window();
    const PagedListDesign& d = ui::pagedLists::kCharacterRows;
    w.makeList(d);
    for (int i = 1; i <= 30; ++i) {
        const int top = d.buildTop(i);
        w.addRow({w.control(top), {w.control(top + 15), w.control(top + 30)}});
    }
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(w.list->down());
    }
    EXPECT_FALSE(w.list->down());
    EXPECT_EQ(w.shownRows(), range(9, 30));
    EXPECT_EQ(w.top(30), 7710);
    const RowGroup& last = w.rows.back();
    EXPECT_EQ(twips::top(*last.moving[0]), 7725) << "each from its own Top";
    EXPECT_EQ(twips::top(*last.moving[1]), 7740);
    for (const RowGroup& row : w.rows) {
        EXPECT_EQ(row.moving[0]->isHidden(), row.test->isHidden());
        EXPECT_EQ(row.moving[1]->isHidden(), row.test->isHidden());
    }
}

TEST_F(PagedRowListTest, CharacterPictures) {
    ListWindow& w = window();
    PagedRowList& list = w.makeList(ui::pagedLists::kCharacterPictures);
    w.addPlainRows(6);
    EXPECT_FALSE(list.down());
    w.addPlainRows(2);
    list.down();
    list.down();
    EXPECT_EQ(w.shownRows(), range(3, 8));
    EXPECT_FALSE(list.down());
}

TEST_F(PagedRowListTest, CellGroupImagesSit93TwipsBelowTheirLabel) {
    ListWindow& w = window();
    const PagedListDesign& d = ui::pagedLists::kCellGroups;
    w.makeList(d);
    for (int i = 1; i <= 20; ++i) {
        const int top = d.buildTop(i);
        // The images start off the grid: the step places them from the label.
        w.addRow({.test = w.control(top, 465),
                  .placed = {w.control(top), w.control(top), w.control(top)},
                  .placedOffset = 465 / 5});
    }
    for (bool down : {true, true, true, false, true, true, false}) {
        down ? w.list->down() : w.list->up();
        for (const RowGroup& row : w.rows) {
            for (QWidget* image : row.placed) {
                EXPECT_EQ(twips::top(*image), twips::top(*row.test) + 93);
                EXPECT_EQ(image->isHidden(), row.test->isHidden());
            }
        }
    }
    EXPECT_EQ(w.shownRows(), range(4, 17));  // three steps down in all
}

TEST_F(PagedRowListTest, OutcomeRowsTestTheFrameHeightAndMoveByThePitch) {
    ListWindow& w = window();
    const PagedListDesign& d = ui::pagedLists::kOutcomeRows;
    w.makeList(d);
    for (int i = 1; i <= 7; ++i) {
        const int top = d.buildTop(i);
        auto* frame = new QFrame(&w);
        twips::place(*frame, {300, top, 9000, 1215});
        auto* inside = new QWidget(frame);  // moves with its frame
        twips::place(*inside, {100, 300, 1000, 300});
        w.addRow({frame, {w.control(top + 400), w.control(top + 800)}, {}, 0, {inside}});
    }
    const std::vector<int> tops = {1855, 3090, 4325, 5560, 6795};
    auto expectShown = [&](int first) {
        EXPECT_EQ(w.shownRows(), range(first, first + 4));
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(w.top(first + i), tops[static_cast<std::size_t>(i)]);
        }
    };
    expectShown(1);
    w.list->down();
    w.list->down();
    expectShown(3);
    EXPECT_FALSE(w.list->down());
    EXPECT_EQ(twips::top(*w.rows[6].moving[0]), 6795 + 400);
    EXPECT_FALSE(w.rows[6].shownWith[0]->isHidden());
    EXPECT_TRUE(w.rows[0].shownWith[0]->isHidden());
}

using ArrowTest = TestWindowTest;

// Holding an arrow steps on each tick of its 100 ms timer and once more on a release over it; at
// the end of the list the ticks and the release change nothing.
TEST_F(ArrowTest, AHeldArrowRepeatsUntilReleasedAndStopsAtTheEnd) {
    TestWindow& w = openWindow();
    w.buildList(15);
    PagedRowList& list = *w.scenList;
    QTimer& timer = list.downTimer();
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(timer.interval(), 100);

    moveTo(*w.picScenLstDown);
    EXPECT_TRUE(w.picScenLstDown->picturePath().ends_with("Down_Arrow_flyby.bmp"));
    press(*w.picScenLstDown);
    EXPECT_TRUE(w.picScenLstDown->picturePath().ends_with("Down_Arrow_down.bmp"));
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(twips::top(w.lblScenName[1]), 1445) << "the press itself does not step";
    list.timerTick(ui::Scroll::Down);
    list.timerTick(ui::Scroll::Down);
    EXPECT_EQ(twips::top(w.lblScenName[1]), 1445 - 2 * 260);
    release(*w.picScenLstDown);
    EXPECT_FALSE(timer.isActive());
    EXPECT_TRUE(w.picScenLstDown->picturePath().ends_with("Down_Arrow_flyby.bmp"));
    EXPECT_EQ(twips::top(w.lblScenName[1]), 1445 - 3 * 260) << "one more step on release";

    // Dragged off the arrow and released away: the timer stops, and the release steps no more.
    press(*w.picScenLstDown);
    dragTo(*w.picBackground, {400, 100});
    release(*w.picBackground, Qt::LeftButton, {400, 100});
    EXPECT_FALSE(timer.isActive());
    EXPECT_TRUE(w.picScenLstDown->picturePath().ends_with("Down_Arrow_flyby.bmp"));
    EXPECT_EQ(twips::top(w.lblScenName[1]), 1445 - 3 * 260);

    // Held at the end: the fourth step shows row 15; further ticks and the release do nothing.
    press(*w.picScenLstDown);
    for (int i = 0; i < 5; ++i) {
        list.timerTick(ui::Scroll::Down);
    }
    release(*w.picScenLstDown);
    EXPECT_EQ(twips::top(w.lblScenName[15]), 4045);
    EXPECT_FALSE(w.lblScenName[15].isHidden());

    // The Up arrow runs back to the top and stops there.
    press(*w.picScenLstUp);
    EXPECT_TRUE(list.upTimer().isActive());
    for (int i = 0; i < 6; ++i) {
        list.timerTick(ui::Scroll::Up);
    }
    release(*w.picScenLstUp);
    EXPECT_FALSE(list.upTimer().isActive());
    EXPECT_EQ(twips::top(w.lblScenName[1]), 1445);
    EXPECT_FALSE(w.lblScenName[1].isHidden());
    EXPECT_TRUE(w.lblScenName[12].isHidden());
}

TEST_F(ArrowTest, HidingTheWindowStopsAHeldArrow) {
    TestWindow& w = openWindow();
    w.buildList(15);
    moveTo(*w.picScenLstDown);
    press(*w.picScenLstDown);
    ASSERT_TRUE(w.scenList->downTimer().isActive());
    w.hide();
    EXPECT_FALSE(w.scenList->downTimer().isActive());
    release(*w.picScenLstDown);
}

}  // namespace
}  // namespace vh::testing
