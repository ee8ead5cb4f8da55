// A window for the screen-element tests, built as the editor's windows are: a background box
// with its art, picture buttons of the main window's design, a scenario name list with its
// arrows, and a mode label.
#pragma once

#include <string>
#include <vector>

#include "ui/button_designs.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/look.h"
#include "ui/name_rows.h"
#include "ui/paged_row_list.h"
#include "ui/picture_button.h"
#include "window_fixture.h"

namespace vh::testing {

// The art the test window needs, spelled on disk in other letter cases than the design.
inline void writeTestArt(const TempFolder& game) {
    // 800 × 600 pixels, the 12000 × 9000 twips of the window's background at 15 twips a pixel.
    writeBitmap(game, "scenshell/missions/scn_mission_BACKGROUND.bmp", {800, 600},
                QColor(24, 28, 44));
    // Four faces for each command button, each with its text drawn on it; the stems' letter case
    // differs from the designs on purpose.
    writeCommandFaces(game, "scenshell/missions/", "Scn_new_button", {89, 29}, 4,
                      QStringLiteral("NEW"));
    writeCommandFaces(game, "scenshell/missions/", "Scn_save_button", {89, 29}, 4,
                      QStringLiteral("SAVE"));
    writeCommandFaces(game, "scenshell/missions/", "SCN_edit_BUTTON", {47, 13}, 4,
                      QStringLiteral("EDIT"));
    writeCommandFaces(game, "scenshell/missions/", "scn_delete_button", {49, 13}, 4,
                      QStringLiteral("DEL"));
    writeCommandFaces(game, "scenshell/missions/", "Scn_cancel_button", {48, 14}, 4,
                      QStringLiteral("CANCEL"));
    // The list arrows come from the entities art folder, with the arrow family's named faces.
    writeArrowFaces(game, "scenshell/ENTITIES/", "up_arrow_", {10, 11});
    writeArrowFaces(game, "scenshell/ENTITIES/", "DOWN_ARROW_", {10, 11});
    // Only three faces for the dialog buttons.
    writeCommandFaces(game, "scenshell/", "scn_ok_button", {59, 20}, 3, QStringLiteral("OK"));
    writeCommandFaces(game, "scenshell/", "SCN_CANCEL_BUTTON", {59, 20}, 3,
                      QStringLiteral("CANCEL"));
}

// A form with a full-size background box, the main window's seven picture buttons, a paged list of
// scenario labels with its two arrows, and a hidden red mode label; its handlers record commands
// and disable buttons as the tests expect.
class TestWindow : public ui::Form {
  public:
    explicit TestWindow(ui::WindowRegistry& registry) : Form(registry) {
        setWindowTitle(QStringLiteral("Screen elements"));
        // 12000 × 9000 twips, which is 800 × 600 pixels.
        twips::fixWindowSize(*this, 12000, 9000);
        picBackground = new ui::PictureBox(this);
        ui::designBackground(*picBackground, {0, 0, 12000, 9000});
        setBackground(*picBackground);
        // Every button starts as a child of the window; Form_Load moves some of them into the
        // background.
        picNew = new ui::PictureButton(this, model(), ui::buttons::frmKMV::picNew);
        picSave = new ui::PictureButton(this, model(), ui::buttons::frmKMV::picSave);
        picEdit = new ui::PictureButton(this, model(), ui::buttons::frmKMV::picEdit);
        picDelete = new ui::PictureButton(this, model(), ui::buttons::frmKMV::picDelete);
        picCancel = new ui::PictureButton(this, model(), ui::buttons::frmKMV::picCancel);
        picScenLstUp = new ui::PictureButton(this, model(), ui::buttons::frmKMV::picScenLstUp);
        picScenLstDown = new ui::PictureButton(this, model(), ui::buttons::frmKMV::picScenLstDown);

        // The hidden template that the scenario rows are copied from.
        auto* templ = new ui::Label(this);
        twips::place(*templ, {8400, 1185, 2700, 260});
        templ->setFont(ui::designFont(8.25));
        ui::setForeColor(*templ, QColor(192, 192, 192));
        templ->hide();
        lblScenName.setTemplate(templ);
        // Each loaded row's Click calls lblScenName_Click with that row's index.
        lblScenName.setOnLoad([this](ui::Label& row, int index) {
            connect(&row, &ui::Label::Click, this, [this, index] { lblScenName_Click(index); });
        });

        lblCreating = new ui::Label(this);
        twips::place(*lblCreating, {8400, 4900, 2700, 300});
        lblCreating->setFont(ui::designFont(9.75, true));
        ui::setForeColor(*lblCreating, Qt::red);
        lblCreating->hide();

        // The list reads its row count from the label array's ubound and takes each row's group by
        // index.
        scenList = new ui::PagedRowList(
            *this, ui::pagedLists::kScenarioList, [this] { return lblScenName.ubound(); },
            [this](int i) { return ui::RowGroup{&lblScenName[i]}; });
        scenList->attachArrows(*picScenLstUp, *picScenLstDown);

        // A pointer moving over the background moves the focus there, which is what takes the
        // hover face off the buttons.
        connect(picBackground, &ui::PictureBox::MouseMove, this,
                [this] { activeControl().setFocusTo(picBackground); });
        connect(picNew, &ui::PictureBox::Click, this, [this] { commands.push_back("new"); });
        connect(picSave, &ui::PictureBox::Click, this, [this] { commands.push_back("save"); });
        // Edit's MouseUp disables Delete, not Edit itself.
        connect(picEdit, &ui::PictureBox::MouseUp, this, [this] { picDelete->disable(); });
        connect(picEdit, &ui::PictureBox::Click, this, [this] { commands.push_back("edit"); });
        // Delete and Cancel act on the press and disable themselves, so their release falls to the
        // box behind.
        connect(picDelete, &ui::PictureBox::MouseDown, this, [this] {
            commands.push_back("delete");
            picDelete->disable();
        });
        connect(picCancel, &ui::PictureBox::MouseDown, this, [this] {
            commands.push_back("cancel");
            picCancel->disable();
        });
    }

    void Form_Load() {
        // The background art is named in yet another letter case; the listed controls, row 0
        // included, are adopted into the background box.
        ui::sAdoptControls(
            *picBackground, model().gMissionsArtDir + "Scn_MISSION_background.bmp",
            {picEdit, picDelete, picScenLstUp, picScenLstDown, lblCreating, &lblScenName[0]});
        for (ui::PictureButton* button :
             {picNew, picSave, picEdit, picDelete, picCancel, picScenLstUp, picScenLstDown}) {
            // Each button then shows its first face.
            button->showFirstFace();
        }
    }

    // The scenario list of n names, laid out from the top as its builder does.
    void buildList(int n) {
        // Unloads the old rows first, so calling again replaces the list instead of adding to it.
        lblScenName.unloadAll();
        for (int i = 1; i <= n; ++i) {
            ui::Label& row = lblScenName.load(i);
            // Each row's top comes from the list's builder, counting from row 1.
            twips::setTop(row, ui::pagedLists::kScenarioList.buildTop(i));
            row.setCaption("SCENARIO " + std::to_string(i));
            ui::setBackColor(row, QColor(ui::RowBackColor));
            // Rows placed outside the list's visible range are loaded but hidden.
            row.setVisible(ui::pagedLists::kScenarioList.shows(twips::top(row)));
        }
    }

    void lblScenName_Click(int index) {
        // Highlights the row before recording "row i" in commands.
        ui::sHighlightRow(lblScenName, index);
        commands.push_back("row " + std::to_string(index));
    }

    ui::PictureBox* picBackground;
    ui::PictureButton *picNew, *picSave, *picEdit, *picDelete, *picCancel;
    ui::PictureButton *picScenLstUp, *picScenLstDown;
    ui::ControlArray<ui::Label> lblScenName;
    ui::Label* lblCreating;
    ui::PagedRowList* scenList;
    // Names of the commands the handlers ran, in the order they ran.
    std::vector<std::string> commands;
};

// A window test on the test window: its art written, the window opened when a test asks.
class TestWindowTest : public WindowTest {
  protected:
    // With the tiny fixture art, or with none (the test brings its own).
    explicit TestWindowTest(bool fixtureArt = true) {
        // Tests that pass false write their own art into the game folder.
        if (fixtureArt) {
            writeTestArt(game);
        }
    }

    // The test window, shown and active.
    TestWindow& openWindow() {
        // forms.get returns the window for this type; showActive shows it and makes it the active
        // window.
        TestWindow& w = forms.get<TestWindow>();
        showActive(w);
        return w;
    }
};

inline bool shows(const ui::PictureButton& button, ui::Face face) {
    // When a face has no file (an empty face path) and the button shows no picture, both paths are
    // empty and this is true.
    return button.picturePath() == button.facePath(face);
}

}  // namespace vh::testing
