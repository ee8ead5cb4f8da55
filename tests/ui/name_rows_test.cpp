/*
 * Tests the scenario name rows on the test window: the clicked row is highlighted, a list
 * collapses to one disabled entry with a mode label, and the window's load moves listed controls
 * into the background box. Rows form a control array whose index 0 is a hidden template. Index 1
 * onward are the listed names, and clicking one records a command on the window. sShowSingleEntry
 * removes rows 2 onward, places row 1 at a fixed Top inside the box, and moves the mode label
 * there too.
 */
#include <gtest/gtest.h>

#include "data/ui_texts.h"
#include "test_window.h"
#include "ui/name_rows.h"

namespace vh::testing {
namespace {

using ui::RowBackColor;
using ui::SelRowBackColor;

class NameRowsTest : public TestWindowTest {
  protected:
    // The colour is returned as a QRgb so it can be compared directly with the row colour
    // constants.
    static QRgb back(const QWidget& row) { return ui::backColor(row).rgb(); }
};

TEST_F(NameRowsTest, AClickedRowIsHighlightedAndTheHighlightMoves) {
    TestWindow& w = openWindow();
    w.buildList(5);
    click(w.lblScenName[3]);
    // The click reaches the window as a command naming the row.
    EXPECT_EQ(w.commands, std::vector<std::string>{"row 3"});
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(back(w.lblScenName[i]), i == 3 ? SelRowBackColor : RowBackColor) << i;
    }
    click(w.lblScenName[5]);
    EXPECT_EQ(back(w.lblScenName[3]), RowBackColor);
    EXPECT_EQ(back(w.lblScenName[5]), SelRowBackColor);
}

TEST_F(NameRowsTest, SingleEntryFromAFullScrolledList) {
    TestWindow& w = openWindow();
    w.buildList(12);
    // The list is moved one step first, so the single entry must not keep a moved position.
    w.scenList->down();
    click(w.lblScenName[7]);
    ui::sShowSingleEntry(w.lblScenName, "SCENARIO 7", gStrEditMode, *w.picBackground,
                         *w.lblCreating);

    // Only row 1 remains besides the template.
    EXPECT_EQ(w.lblScenName.ubound(), 1);
    // The removed rows are deleted later, so deferred deletions are flushed before the children
    // are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.picBackground->findChildren<ui::Label*>().size(), 3U)
        << "template, single entry and mode label: rows 2 to 12 are gone";
    const ui::Label& entry = w.lblScenName[1];
    EXPECT_EQ(entry.caption(), "SCENARIO 7");
    // The single entry stands at a fixed Top, not where the clicked row stood.
    EXPECT_EQ(twips::top(entry), 2750);
    EXPECT_EQ(twips::left(entry), twips::left(w.lblScenName[0]));
    EXPECT_EQ(entry.parentWidget(), w.picBackground);
    EXPECT_FALSE(entry.isHidden());
    // The entry is disabled, so clicking it records no command.
    EXPECT_FALSE(entry.isEnabled());
    EXPECT_EQ(back(entry), SelRowBackColor);
    EXPECT_EQ(w.lblCreating->caption(), gStrEditMode);
    EXPECT_FALSE(w.lblCreating->isHidden());

    // The disabled entry answers no click; the arrows have nothing to move.
    w.commands.clear();
    click(w.lblScenName[1]);
    EXPECT_TRUE(w.commands.empty());
    // A single row always fits the band, so both arrows report no move.
    EXPECT_FALSE(w.scenList->down());
    EXPECT_FALSE(w.scenList->up());

    // The mode label hidden again keeps its text.
    w.lblCreating->hide();
    EXPECT_EQ(w.lblCreating->caption(), gStrEditMode);
}

TEST_F(NameRowsTest, SingleEntryOnAnEmptyListCreatesRowOne) {
    TestWindow& w = openWindow();
    ui::sShowSingleEntry(w.lblScenName, "NEW ONE", gStrCreateMode, *w.picBackground,
                         *w.lblCreating);
    ASSERT_TRUE(w.lblScenName.exists(1));
    EXPECT_EQ(w.lblScenName[1].caption(), "NEW ONE");
    EXPECT_EQ(twips::top(w.lblScenName[1]), 2750);
    EXPECT_FALSE(w.lblScenName[1].isHidden());
    EXPECT_EQ(w.lblCreating->caption(), gStrCreateMode);

    // A campaign-list template (Top 1185, Height 270) that lies on the window, not in the box.
    auto* templ = new ui::Label(&w);
    twips::place(*templ, {4000, 1185, 2500, 270});
    templ->hide();
    ui::ControlArray<ui::Label> campaigns(templ);
    auto* modeLabel = new ui::Label(&w);
    modeLabel->hide();
    ui::sShowSingleEntry(campaigns, "CAMP", gStrCreateMode, *w.picBackground, *modeLabel);
    // This list's single entry stands at 2760 twips, not at the scenario list's 2750.
    EXPECT_EQ(twips::top(campaigns[1]), 2760);
    EXPECT_EQ(campaigns[1].parentWidget(), w.picBackground);
    // The mode label is moved into the box as well.
    EXPECT_EQ(modeLabel->parentWidget(), w.picBackground);
    EXPECT_FALSE(campaigns[1].isHidden());
}

TEST_F(NameRowsTest, AdoptedControlsKeepTheirPlaceAndVisibility) {
    TestWindow& w = openWindow();
    // The load moved the listed controls into the box; Left and Top are the design's.
    EXPECT_EQ(w.picEdit->parentWidget(), w.picBackground);
    // Top stays the design's value in twips, now counted inside the box. The pixel position checks
    // the same placement.
    EXPECT_EQ(twips::top(*w.picEdit), 4740);
    EXPECT_EQ(w.picEdit->pos(), QPoint(578, 316));
    EXPECT_EQ(w.picNew->parentWidget(), &w) << "not listed: stays on the window";
    EXPECT_TRUE(w.lblCreating->isHidden()) << "hidden stays hidden";
    EXPECT_FALSE(w.picEdit->isHidden());
    EXPECT_TRUE(w.picBackground->picturePath().ends_with("Scn_MISSION_background.bmp"));

    // Loading again changes nothing.
    w.Form_Load();
    EXPECT_EQ(w.picEdit->parentWidget(), w.picBackground);
    EXPECT_EQ(twips::top(*w.picEdit), 4740);
}

}  // namespace
}  // namespace vh::testing
