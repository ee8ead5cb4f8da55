/*
 * Tests picture buttons on the test window: the hover face following the pointer, the active
 * control each window keeps, disabled buttons, press, release and click, the faces left when focus
 * goes, and how face art is found and sized. Each test opens a TestWindow through the fixture and
 * drives it with mouse moves, presses and releases. It checks a button's face with shows(), which
 * compares the button's current picture path with the path of one face. The window's signal
 * handlers push names into commands, so that list tells which clicks or presses ran, and in what
 * order.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <filesystem>

#include "test_window.h"
#include "ui/active_control.h"
#include "ui/combo.h"
#include "ui/text_box.h"

namespace vh::testing {
namespace {

using ui::Face;
using ui::PictureButton;

// Fixture over the test window with the fixture art written; it adds a count of hover faces across
// the window's buttons.
class PictureButtonTest : public TestWindowTest {
  protected:
    // The buttons that show their hover face: never more than one.
    static int hoverFaces(const TestWindow& w) {
        int n = 0;
        // All seven picture buttons the window builds; the scenario labels are not buttons and are
        // not counted.
        for (const PictureButton* b : {w.picNew, w.picSave, w.picEdit, w.picDelete, w.picCancel,
                                       w.picScenLstUp, w.picScenLstDown}) {
            n += shows(*b, Face::Hover) ? 1 : 0;
        }
        return n;
    }
};

TEST_F(PictureButtonTest, HoverFollowsThePointerFromButtonToButtonAndLeavesOnTheBackground) {
    TestWindow& w = openWindow();
    // Save starts disabled, so it is enabled here to let the hover reach it.
    w.picSave->enable();
    // Three rows give the list labels to move over, one of which is used below.
    w.buildList(3);

    moveTo(*w.picNew);
    EXPECT_TRUE(shows(*w.picNew, Face::Hover));
    EXPECT_EQ(w.activeControl().active(), w.picNew);

    moveTo(*w.picSave);
    EXPECT_TRUE(shows(*w.picNew, Face::Normal));
    EXPECT_TRUE(shows(*w.picSave, Face::Hover));

    moveTo(*w.picScenLstUp);
    EXPECT_TRUE(shows(*w.picSave, Face::Normal));
    // The arrows belong to the arrow family, whose hover face is spelled "flyby" rather than
    // numbered, so the raw path is checked.
    EXPECT_TRUE(w.picScenLstUp->picturePath().ends_with("Up_Arrow_flyby.bmp"));
    EXPECT_EQ(hoverFaces(w), 1);

    // Over a label nothing takes the focus: the arrow keeps its hover face.
    moveTo(w.lblScenName[1]);
    EXPECT_TRUE(shows(*w.picScenLstUp, Face::Hover));

    // A point on the background away from the buttons; the window's MouseMove handler for the
    // background moves the focus there.
    moveTo(*w.picBackground, {400, 100});
    // "up" is the arrow family's normal face.
    EXPECT_TRUE(w.picScenLstUp->picturePath().ends_with("Up_Arrow_up.bmp"));
    EXPECT_EQ(w.activeControl().active(), w.picBackground);
    EXPECT_EQ(hoverFaces(w), 0);
    // Moving the pointer alone never runs a command.
    EXPECT_TRUE(w.commands.empty());
}

TEST_F(PictureButtonTest, OverATextBoxAListOrAScrollBarTheHoverStays) {
    // Taken without showing it, so the extra controls are added before the window is shown and
    // made active.
    TestWindow& w = forms.get<TestWindow>();
    auto* box = new ui::TextBox(w.picBackground);
    twips::place(*box, {300, 300, 3000, 300});
    auto* text = new QPlainTextEdit(w.picBackground);
    twips::place(*text, {300, 1000, 3000, 1300});
    auto* list = new ui::Combo(w.picBackground);
    twips::place(*list, {300, 3000, 3000, 300});
    auto* bar = new QScrollBar(w.picBackground);
    twips::place(*bar, {4000, 3000, 300, 3000});
    showActive(w);
    // The plain text edit gets its mouse moves through its viewport, so the viewport is the widget
    // moved over.
    for (QWidget* over : std::initializer_list<QWidget*>{box, text->viewport(), list, bar}) {
        moveTo(*w.picNew);
        // Two moves inside the widget, so the hover has to survive more than the move that enters
        // it.
        moveTo(*over, {10, 5});
        moveTo(*over, {12, 6});
        // The class name in the message tells which kind of widget lost the hover.
        EXPECT_TRUE(shows(*w.picNew, Face::Hover)) << over->metaObject()->className();
    }
}

TEST_F(PictureButtonTest, ADisabledButtonUnderThePointerKeepsItsFaceAndRunsNothing) {
    TestWindow& w = openWindow();
    ASSERT_TRUE(shows(*w.picSave, Face::Disabled));  // Save starts disabled
    moveTo(*w.picNew);
    ASSERT_TRUE(shows(*w.picNew, Face::Hover));

    // The move over the disabled Save reaches the background, which takes the hover away.
    moveTo(*w.picSave);
    EXPECT_TRUE(shows(*w.picSave, Face::Disabled));
    EXPECT_TRUE(shows(*w.picNew, Face::Normal));
    EXPECT_EQ(w.activeControl().active(), w.picBackground);

    press(*w.picSave);
    release(*w.picSave);
    // A double click must not run anything either.
    QTest::mouseDClick(windowOf(*w.picSave), Qt::LeftButton, {}, at(*w.picSave));
    EXPECT_TRUE(shows(*w.picSave, Face::Disabled));
    EXPECT_TRUE(w.commands.empty());

    // The same for a disabled button inside the background box.
    moveTo(*w.picEdit);
    EXPECT_TRUE(shows(*w.picEdit, Face::Disabled));
    EXPECT_EQ(w.activeControl().active(), w.picBackground);
}

TEST_F(PictureButtonTest, EditsMouseUpDisablesEditAndDeleteAndItsClickStillRuns) {
    TestWindow& w = openWindow();
    w.picEdit->enable();
    w.picDelete->enable();

    moveTo(*w.picEdit);
    press(*w.picEdit);
    // Face 3 of a command family is the pressed face.
    EXPECT_TRUE(w.picEdit->picturePath().ends_with("Scn_EDIT_button3.bmp"));
    release(*w.picEdit);
    // Face 4 is the disabled face, the same number facePath gives for Face::Disabled.
    EXPECT_TRUE(w.picEdit->picturePath().ends_with("Scn_EDIT_button4.bmp"));
    EXPECT_FALSE(w.picEdit->isEnabled());
    // Delete is disabled by the window's handler for Edit's MouseUp.
    EXPECT_TRUE(shows(*w.picDelete, Face::Disabled));
    EXPECT_FALSE(w.picDelete->isEnabled());
    // Click is still delivered after the release has disabled Edit.
    EXPECT_EQ(w.commands, std::vector<std::string>{"edit"});

    // Edit stays the active control, and Qt's focus did not hop to a neighbour.
    EXPECT_EQ(w.activeControl().active(), w.picEdit);
    // Edit shows its disabled face, not the hover face, although it is still active.
    EXPECT_EQ(hoverFaces(w), 0);

    moveTo(*w.picBackground, {400, 100});
    EXPECT_TRUE(shows(*w.picEdit, Face::Disabled));
    EXPECT_TRUE(shows(*w.picDelete, Face::Disabled));
}

TEST_F(PictureButtonTest, CommandsOnThePressEndWithTheDisabledFace) {
    TestWindow& w = openWindow();
    // Both buttons run their command in a MouseDown handler that also disables the button.
    for (PictureButton* b : {w.picDelete, w.picCancel}) {
        b->enable();
        moveTo(*b);
        EXPECT_TRUE(shows(*b, Face::Hover));
        press(*b);
        release(*b);  // goes to the box behind: the button is disabled now
        EXPECT_TRUE(shows(*b, Face::Disabled)) << b->objectName().toStdString();
        moveTo(*w.picNew);
        // Moving to another button does not bring back a normal or hover face on the disabled one.
        EXPECT_TRUE(shows(*b, Face::Disabled)) << b->objectName().toStdString();
    }
    EXPECT_EQ(w.commands, (std::vector<std::string>{"delete", "cancel"}));
}

TEST_F(PictureButtonTest, AnyMouseButtonPressesAndAReleaseOutsideGivesNoClick) {
    TestWindow& w = openWindow();
    int ups = 0;
    // Counts MouseUp signals to tell a completed press from a cancelled one.
    QObject::connect(w.picNew, &ui::PictureBox::MouseUp, [&] { ++ups; });
    moveTo(*w.picNew);
    // The right button presses as the left does.
    press(*w.picNew, Qt::RightButton);
    EXPECT_TRUE(shows(*w.picNew, Face::Pressed));
    release(*w.picNew, Qt::RightButton);
    EXPECT_TRUE(shows(*w.picNew, Face::Hover));
    EXPECT_EQ(w.commands, std::vector<std::string>{"new"});
    EXPECT_EQ(ups, 1);

    // A press dragged off the button is cancelled: no MouseUp, no Click, the hover face again.
    press(*w.picNew);
    dragTo(*w.picBackground, {400, 100});
    // The press grabbed the mouse, so the release goes to picNew at a point outside it, (-30, -30)
    // from where picNew is aimed at.
    release(*w.picNew, Qt::LeftButton, {-30, -30});  // the press grabbed the mouse
    EXPECT_TRUE(shows(*w.picNew, Face::Hover));
    // Still the single "new" from the right-button click.
    EXPECT_EQ(w.commands.size(), 1U);
    EXPECT_EQ(ups, 1);

    // Nor does the second release of a double click raise a MouseUp.
    int downs = 0;
    // Counting starts here, so downs covers only the double click.
    QObject::connect(w.picNew, &ui::PictureBox::MouseDown, [&] { ++downs; });
    QTest::mouseDClick(windowOf(*w.picNew), Qt::LeftButton, {}, at(*w.picNew));
    // One MouseDown for the whole double click; ups rises from 1 to 2 and commands gains one more
    // "new".
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(w.commands, (std::vector<std::string>{"new", "new"}));
}

// The guarded LostFocus faces: what a button shows after the focus leaves it, by its rules,
// its Enabled flag and the campaign list's one-shot flag.
TEST_F(PictureButtonTest, LostFocusFacesFollowEachButtonsRule) {
    // One row per case: the button's design, whether it is enabled when the focus leaves, the
    // one-shot flag then, the face expected after, and the flag expected after.
    struct Case {
        const ui::ButtonDesign* design;
        bool enabled;
        bool justSaved;
        Face face;  // after the loss of focus
        bool justSavedAfter;
    };
    using namespace ui::buttons;
    const Case cases[] = {
        {&frmKMV::picNew, false, false, Face::Normal, false},  // the common rule
        {&frmKMV::picEdit, true, false, Face::Normal, false},
        {&frmKMV::picEdit, false, false, Face::Disabled, false},    // the disabled face stays
        {&frmKMV::picCancel, false, false, Face::Disabled, false},  // the disabled face stays
        {&frmCmpgn::picDelete, false, false, Face::Disabled, false},
        {&frmKMV::picSave, true, false, Face::Normal, false},     // Save: by Enabled
        {&frmKMV::picSave, false, false, Face::Disabled, false},  // Save: by Enabled
        // Campaign Save: just saved, the flag is used up; else "1" whatever Enabled is.
        {&frmCmpgn::picSave, false, true, Face::Disabled, false},
        {&frmCmpgn::picSave, false, false, Face::Normal, false},
        {&frmCmpgn::picSave, true, false, Face::Normal, false},
    };
    // Writes extra command faces under scenshell/missions/ before the window opens.
    writeCommandFaces(game, "scenshell/missions/", "Scn_quit_button", {10, 10});
    TestWindow& w = openWindow();
    for (const Case& c : cases) {
        // A fresh button for each case, placed on the background and deleted at the end of the
        // pass.
        auto* b = new PictureButton(w.picBackground, model, *c.design);
        bool justSaved = false;
        // The button reads this flag through the pointer and may clear it; it stays false until
        // focus is about to move, so enabling and focusing do not use it up.
        b->setJustSavedFlag(&justSaved);
        b->show();
        b->enable();
        // Enabled and focused first, so every case starts from the hover face.
        w.activeControl().setFocusTo(b);
        ASSERT_TRUE(shows(*b, Face::Hover));
        if (!c.enabled) {
            b->disable();
        }
        // The flag is set only now, just before the focus leaves.
        justSaved = c.justSaved;
        ASSERT_EQ(w.activeControl().active(), b) << "the disabled button stays active";
        // Moving the focus to the background is the loss of focus whose face is checked.
        w.activeControl().setFocusTo(w.picBackground);
        // Names the case in failure messages, for example "frmCmpgn.picSave just saved".
        const std::string what = std::string(c.design->window) + "." + std::string(c.design->name) +
                                 (c.enabled ? " enabled" : "") + (c.justSaved ? " just saved" : "");
        EXPECT_TRUE(shows(*b, c.face)) << what << ": " << b->picturePath();
        EXPECT_EQ(justSaved, c.justSavedAfter) << what;
        delete b;
    }
}

TEST_F(PictureButtonTest, DeleteTakesNoHoverFaceWhileDisabled) {
    TestWindow& w = openWindow();
    // A Delete that gets the focus from code while disabled keeps its disabled face.
    w.picDelete->enable();
    // gotFocus is called directly, as code would, not through a mouse move.
    w.picDelete->gotFocus();
    EXPECT_TRUE(shows(*w.picDelete, Face::Hover));
    w.picDelete->disable();
    w.picDelete->gotFocus();
    EXPECT_TRUE(shows(*w.picDelete, Face::Disabled));
}

TEST_F(PictureButtonTest, FocusFromTheKeyboardShowsTheHoverFace) {
    TestWindow& w = openWindow();
    // Focus given with the Tab reason must also make the button active and show its hover face.
    w.picNew->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w.activeControl().active(), w.picNew);
    EXPECT_TRUE(shows(*w.picNew, Face::Hover));
    // Tab moves the focus on, and the face goes back to normal.
    QTest::keyClick(&w, Qt::Key_Tab);
    EXPECT_NE(w.activeControl().active(), w.picNew);
    EXPECT_TRUE(shows(*w.picNew, Face::Normal));
}

// A type of its own, so that forms.get gives a second window beside the TestWindow.
class SecondWindow : public TestWindow {
  public:
    using TestWindow::TestWindow;
};

TEST_F(PictureButtonTest, HoverOverAnotherWindowNeitherActivatesItNorTouchesThisOne) {
    TestWindow& first = openWindow();
    SecondWindow& second = forms.get<SecondWindow>();
    // Offset from the first window so the two overlap.
    second.move(first.pos() + QPoint(40, 40));
    moveTo(*first.picNew);
    ASSERT_TRUE(shows(*first.picNew, Face::Hover));

    showActive(second);
    moveTo(*second.picNew);
    EXPECT_TRUE(shows(*second.picNew, Face::Hover));
    // Hovering in the second window leaves the first window's active control and face as they
    // were.
    EXPECT_TRUE(shows(*first.picNew, Face::Hover)) << "each window keeps its active control";

    moveTo(*first.picSave->parentWidget(), {500, 50});  // first's background
    moveTo(*first.picNew);
    // Moving over the first window does not make it the active window.
    EXPECT_EQ(QApplication::activeWindow(), &second);
    EXPECT_EQ(second.activeControl().active(), second.picNew);
}

TEST_F(PictureButtonTest, FacesLoadWhateverTheLetterCaseOnDiskAndSizeTheButton) {
    TestWindow& w = openWindow();
    // "Scn_edit_button1.bmp" and "Scn_EDIT_button1.bmp" name the file SCN_edit_BUTTON1.bmp.
    ui::sPaintButton(*w.picEdit, model.gMissionsArtDir + "Scn_edit_button1.bmp");
    EXPECT_TRUE(w.picEdit->picturePath().ends_with("Scn_edit_button1.bmp"));
    // The size in twips is the art's pixel size times 15: 47 × 15 = 705 wide and 13 × 15 = 195
    // high.
    EXPECT_EQ(twips::width(*w.picEdit), 47 * 15);
    EXPECT_EQ(twips::height(*w.picEdit), 13 * 15);
    EXPECT_EQ(w.picEdit->size(), QSize(47, 13));

    // The entity screen's upper character arrow spells its pressed face "up_Arrow_down.bmp".
    PictureButton cmbUp(w.picBackground, model, ui::buttons::frmEntities::picCmbUp);
    // A button on the stack, painted straight to its pressed face without being shown.
    cmbUp.paint(Face::Pressed);
    // The path is joined with a backslash, as the designs spell their paths.
    EXPECT_TRUE(cmbUp.picturePath().ends_with("\\up_Arrow_down.bmp"));
    EXPECT_FALSE(cmbUp.picture().isNull());
}

TEST_F(PictureButtonTest, AMissingFaceKeepsThePreviousOneAndTheButtonWorks) {
    // Removes the hover (2) and pressed (3) faces, so the move and press find no art to change to.
    std::filesystem::remove(game.path() / "scenshell/missions/Scn_new_button2.bmp");
    std::filesystem::remove(game.path() / "scenshell/missions/Scn_new_button3.bmp");
    TestWindow& w = openWindow();
    click(*w.picNew);
    // With neither face found, the button keeps showing normal, yet the click still runs.
    EXPECT_TRUE(shows(*w.picNew, Face::Normal));
    EXPECT_EQ(w.commands, std::vector<std::string>{"new"});
}

TEST_F(PictureButtonTest, AWindowWithoutItsArtOpensOnBlackWithEveryControlUsable) {
    // Without the background art the window still opens.
    std::filesystem::remove(game.path() / "scenshell/missions/scn_mission_BACKGROUND.bmp");
    TestWindow& w = openWindow();
    EXPECT_TRUE(w.picBackground->picturePath().empty());
    // The box keeps its designed size: 12000 × 9000 twips at 15 twips a pixel is 800 × 600.
    EXPECT_EQ(w.picBackground->size(), QSize(800, 600));
    EXPECT_EQ(w.grab().toImage().pixelColor(5, 5), QColor(Qt::black));
    click(*w.picNew);
    EXPECT_EQ(w.commands, std::vector<std::string>{"new"});
}

TEST(ButtonDesigns, ThirtyNineButtonsInSixWindowsWithTheirFaces) {
    std::map<std::string_view, int> perWindow;
    for (const ui::ButtonDesign* d : ui::buttons::kAll) {
        // Tallies designs per window; the expected counts add up to 12 + 9 + 2 + 2 + 5 + 9 = 39.
        ++perWindow[d->window];
    }
    EXPECT_EQ(perWindow, (std::map<std::string_view, int>{{"frmKMV", 12},
                                                          {"frmCmpgn", 9},
                                                          {"frmNewDlg", 2},
                                                          {"frmNewCamp", 2},
                                                          {"frmCmpgn1", 5},
                                                          {"frmEntities", 9}}));
    Model model;
    model.setFolders("C:\\Game");
    // A command family appends the face number to its stem: disabled is 4.
    const ui::Family edit{ui::artFolder(model, ui::ArtFolder::Missions), "Scn_EDIT_button"};
    EXPECT_EQ(ui::facePath(edit, Face::Disabled),
              "C:\\Game\\ScenShell\\Missions\\Scn_EDIT_button4.bmp");
    // The false here is what leaves this family with no disabled face, so that path is empty.
    const ui::Family next{ui::artFolder(model, ui::ArtFolder::Missions), "Scn_right_arrow",
                          ui::FaceKind::Command, false};
    EXPECT_EQ(ui::facePath(next, Face::Disabled), "") << "no disabled face";
    const ui::Family main{ui::artFolder(model, ui::ArtFolder::Ce), "CE_Setup_button"};
    EXPECT_EQ(ui::facePath(main, Face::Hover), "C:\\Game\\ScenShell\\Ce\\CE_Setup_button2.bmp");
    // An arrow family names its faces by word, with hover as "flyby", and has no disabled face.
    const ui::Family up{ui::artFolder(model, ui::ArtFolder::Entities), "Up_Arrow_",
                        ui::FaceKind::Arrow};
    EXPECT_EQ(ui::facePath(up, Face::Hover), "C:\\Game\\ScenShell\\Entities\\Up_Arrow_flyby.bmp");
    EXPECT_EQ(ui::facePath(up, Face::Disabled), "");
}

}  // namespace
}  // namespace vh::testing
