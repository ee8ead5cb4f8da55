// The main window's commands on the demo game: Edit, Save, Cancel, Delete, New with its dialog,
// Quit and Campaign, and the decisions that keep files and slots safe.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/scenario_file.h"
#include "data/ui_texts.h"
#include "main_window_fixture.h"
#include "support/file_lines.h"
#include "ui/combo.h"
#include "ui/look.h"
#include "ui/name_rows.h"

namespace vh::testing {
namespace {

using Names = std::vector<std::string>;

// Adds window-driving helpers to the fixture, whose constructor gives each test a fresh copy of
// the demo game. The helpers act only through real clicks and key events, as a user would.
class MainWindowCommandsTest : public MainWindowTest {
  protected:
    // Clicks the row of the scenario and opens it for editing.
    void edit(FrmKMV& w, std::string_view scenario) {
        // A row scrolled out of view cannot be clicked, so showRow first presses the list's down
        // arrow until the row shows. If no row has the caption, rowOf records a failure and
        // returns row 1.
        click(showRow(w, rowOf(w, scenario)));
        click(*w.picEdit);
    }
    // Puts the text cursor at the end of the box and types.
    void typeAtEnd(FrmKMV& w, const ui::MultiLineTextBox* box, std::string_view keys) {
        click(*box);
        // Ctrl+End puts the cursor after all of the box's text wherever the click placed it. So in
        // the Save test the keys append to the description's last line.
        QTest::keyClick(w.windowHandle(), Qt::Key_End, Qt::ControlModifier);
        type(w, keys);
    }
    // New, the name typed into the dialog, OK.
    FrmNewDlg& openNew(FrmKMV& w) {
        click(*w.picNew);
        // ifLoaded gives nullptr when the registry holds no dialog. The && below keeps waitActive
        // from being called on a null pointer.
        FrmNewDlg* dialog = forms.ifLoaded<FrmNewDlg>();
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog != nullptr && waitActive(*dialog));
        return *dialog;
    }
    // The name is typed into the dialog's focused control without clicking the name box first. The
    // refusal test, by contrast, clears the box and clicks it before typing.
    void createNew(FrmKMV& w, std::string_view name) {
        FrmNewDlg& dialog = openNew(w);
        type(dialog, name);
        click(*dialog.picOK);
    }
    // Every file of the Scenarios folder with its bytes.
    std::map<std::string, std::string> scenarioFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(game.path() / "SCENARIOS")) {
            // Subfolders are skipped. A folder named like a scenario, as in the refused-save test,
            // therefore leaves the snapshot equal.
            if (entry.is_regular_file()) {
                files[entry.path().filename().string()] =
                    scenario(entry.path().filename().string());
            }
        }
        return files;
    }
};

// Checks the state that Edit and Create share: the list shrinks to a single disabled, selected row
// holding the entry's caption. Only lblCreating's caption and Save's state differ, and Save is
// enabled only in Edit.
void expectEditOrCreate(const FrmKMV& w, FrmKMV::Mode mode, std::string_view entry) {
    EXPECT_EQ(w.mode(), mode);
    // Asserted so that row 1 is never read when the list has no rows.
    ASSERT_EQ(w.lblScenName.ubound(), 1);
    EXPECT_EQ(w.lblScenName[1].caption(), entry);
    EXPECT_FALSE(w.lblScenName[1].isEnabled());
    EXPECT_EQ(ui::backColor(w.lblScenName[1]), QColor(ui::SelRowBackColor));
    EXPECT_TRUE(w.lblCreating->isVisible());
    EXPECT_EQ(w.lblCreating->caption(), mode == FrmKMV::Mode::Edit ? gStrEditMode : gStrCreateMode);
    EXPECT_TRUE(w.picCancel->isEnabled());
    EXPECT_TRUE(w.picEntities->isEnabled());
    EXPECT_FALSE(w.picEdit->isEnabled());
    EXPECT_FALSE(w.picDelete->isEnabled());
    EXPECT_EQ(w.picSave->isEnabled(), mode == FrmKMV::Mode::Edit);
    // New and the two map-name arrows must be disabled and also draw their Disabled bitmap.
    // showsFace compares the shown picture with the face's file pixel for pixel.
    for (const ui::PictureButton* off : {w.picNew, w.picMapNameL, w.picMapNameR}) {
        EXPECT_FALSE(off->isEnabled());
        EXPECT_TRUE(showsFace(*off, ui::Face::Disabled));
    }
    EXPECT_TRUE(w.txtFullDesc->isEnabled());
    EXPECT_TRUE(w.txtLoadingText->isEnabled());
}

// Shows that Save rewrites only what was typed. An unchanged save keeps the file's bytes, and
// typed text lands only on the lines of the boxes typed into.
TEST_F(MainWindowCommandsTest, EditAndSaveChangeOnlyTheTextLinesTyped) {
    const std::string original = scenario("ALARM.kmv");
    FrmKMV& w = start();
    edit(w, "ALARM");
    expectEditOrCreate(w, FrmKMV::Mode::Edit, "ALARM");
    EXPECT_EQ(model.gEditScenName, "ALARM");
    EXPECT_EQ(w.lblSuspectCnt->caption(), "1");
    EXPECT_EQ(w.lblHostageCnt->caption(), "1");
    EXPECT_FALSE(w.txtObjStrings->toPlainText().isEmpty());
    EXPECT_TRUE(entities()->isHidden());

    // The first Save comes straight after opening the file for editing. It must give back the
    // original bytes and leave Edit mode.
    click(*w.picSave);
    EXPECT_EQ(scenario("ALARM.kmv"), original) << "saved without a change: the same bytes";
    EXPECT_EQ(w.mode(), FrmKMV::Mode::Browse);

    edit(w, "ALARM");
    typeAtEnd(w, w.txtFullDesc, " Fast.");
    typeAtEnd(w, w.txtLoadingText, "!");
    click(*w.picSave);
    EXPECT_TRUE(messages.shown.empty());
    // The expected file is the original, split into lines, with only the two typed texts appended.
    // Any other byte that Save rewrote would fail the comparison at the end.
    std::vector<std::string> expected = text::splitLines(original);
    for (std::string& line : expected) {
        if (line.find("rescue the teller.") != std::string::npos) {
            line += " Fast.";
        }
        // The loading text sits on its own line: a tab, the key LoadingText, a tab, then the text.
        if (line == "\tLoadingText\tBank, drill 9") {
            line += "!";
        }
    }
    EXPECT_EQ(scenario("ALARM.kmv"), fileOf(expected));

    EXPECT_EQ(w.mode(), FrmKMV::Mode::Browse);
    for (const ui::PictureButton* off : {w.picEdit, w.picCancel, w.picEntities, w.picSave}) {
        EXPECT_FALSE(off->isEnabled());
    }
    for (const ui::PictureButton* on : {w.picNew, w.picMapNameL, w.picMapNameR}) {
        EXPECT_TRUE(on->isEnabled());
        EXPECT_TRUE(showsFace(*on, ui::Face::Normal));
    }
    EXPECT_TRUE(w.lblCreating->isHidden());
    EXPECT_FALSE(w.txtFullDesc->isEnabled());
    // After Save the whole list is back with ALARM at row 1, and the character index is back at 1.
    EXPECT_EQ(rowOf(w, "ALARM"), 1);
    EXPECT_EQ(model.gCurCharIdx, 1);
}

// A press on Edit dragged off it and released away is cancelled: Edit and Delete stay as they
// were, the preview stays; a press and release over Edit then opens the scenario.
TEST_F(MainWindowCommandsTest, EditPressedAndReleasedAwayIsCancelled) {
    FrmKMV& w = start();
    click(showRow(w, rowOf(w, "ALARM")));
    // Hovering first means the recorded faces are the ones Edit and Delete show under the mouse.
    // After the drag away they must be the same again.
    moveTo(*w.picEdit);
    const std::string editFace = w.picEdit->picturePath();
    const std::string deleteFace = w.picDelete->picturePath();
    press(*w.picEdit);
    dragTo(*w.picBackground, {400, 100});
    release(*w.picBackground, Qt::LeftButton, {400, 100});
    // Clicking a row puts the window in Preview. A press released away from Edit must not leave
    // that mode.
    EXPECT_EQ(w.mode(), FrmKMV::Mode::Preview);
    EXPECT_TRUE(w.picEdit->isEnabled());
    EXPECT_TRUE(w.picDelete->isEnabled());
    EXPECT_EQ(w.picEdit->picturePath(), editFace);
    EXPECT_EQ(w.picDelete->picturePath(), deleteFace);
    EXPECT_TRUE(w.lblCreating->isHidden());
    EXPECT_TRUE(messages.shown.empty());

    click(*w.picEdit);
    expectEditOrCreate(w, FrmKMV::Mode::Edit, "ALARM");
}

TEST_F(MainWindowCommandsTest, CancelDropsTheEditsAndReturnsToBrowse) {
    // Taken before the window starts, so the comparison after Cancel covers every scenario file.
    const auto before = scenarioFiles();
    FrmKMV& w = start();
    edit(w, "VAULT");
    typeAtEnd(w, w.txtFullDesc, "x");
    press(*w.picCancel);  // Cancel acts on the press
    EXPECT_EQ(w.mode(), FrmKMV::Mode::Browse);
    release(*w.picCancel);
    // The typed "x" must not reach VAULT's file, and no other file may change.
    EXPECT_EQ(scenarioFiles(), before);
    // The demo game lists 12 scenarios.
    EXPECT_EQ(rows(w).size(), 12u);
    EXPECT_TRUE(w.lblCreating->isHidden());
    EXPECT_TRUE(w.picNew->isEnabled());
    EXPECT_FALSE(w.txtFullDesc->isEnabled());
    EXPECT_TRUE(w.txtFullDesc->toPlainText().isEmpty());
    // Cancel also empties the model: slot 1 is free again and the suspect count falls to 0.
    EXPECT_FALSE(model.gSlots[1].inUse());
    EXPECT_EQ(model.gSuspectCount, 0);
}

TEST_F(MainWindowCommandsTest, DeleteRemovesTheClickedFileOnThePress) {
    FrmKMV& w = start();
    click(w.lblScenName[rowOf(w, "BACKDOOR")]);
    press(*w.picDelete);
    // Checked between press and release, which shows that the file is removed on the press.
    EXPECT_FALSE(scenarioExists("BACKDOOR.kmv"));
    release(*w.picDelete);
    EXPECT_EQ(rows(w).size(), 11u);
    // rows() counts from 0 while the list's labels count from 1, so [2] is the third row listed.
    EXPECT_EQ(rows(w)[2], "DOUBLE CROSS");
    EXPECT_FALSE(w.picDelete->isEnabled());
    EXPECT_TRUE(showsFace(*w.picDelete, ui::Face::Disabled));
    EXPECT_TRUE(scenarioExists("ALARM.kmv"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MainWindowCommandsTest, DeleteOfAFileAlreadyGoneRebuildsTheListSilently) {
    FrmKMV& w = start();
    click(w.lblScenName[1]);
    // The file vanishes behind the window's back, after its row was clicked. Delete must rebuild
    // the list from disk without a message.
    std::filesystem::remove(game.path() / "SCENARIOS" / "ALARM.kmv");
    click(*w.picDelete);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(rows(w).front(), "ARMORED CAR");
}

// Shows that a row stands for its file, not its caption. X_ALARM.kmv is listed under the caption
// ALARM, yet Edit, Save and Delete must touch only X_ALARM.kmv.
TEST_F(MainWindowCommandsTest, ListedNamesActOnTheirOwnFile) {
    const std::string alarm = scenario("ALARM.kmv");
    std::string other = alarm;
    other.replace(other.find("Bank drill 9"), 12, "Other drill");
    writeScenario("X_ALARM.kmv", other);
    FrmKMV& w = start();
    // Rows count from 1, so the last row's index equals the number of rows.
    const int last = static_cast<int>(rows(w).size());
    ASSERT_EQ(w.rowFile(last), "X_ALARM.kmv");
    click(showRow(w, last));
    click(*w.picEdit);
    expectEditOrCreate(w, FrmKMV::Mode::Edit, "ALARM");
    EXPECT_EQ(model.gEditScenName, "X_ALARM");
    EXPECT_EQ(text(*w.txtFullDesc).substr(0, 11), "Other drill");
    typeAtEnd(w, w.txtLoadingText, "?");
    click(*w.picSave);
    EXPECT_EQ(scenario("ALARM.kmv"), alarm);
    // The typed "?" changes the copy. The original ALARM.kmv is compared in full and must be
    // untouched.
    EXPECT_NE(scenario("X_ALARM.kmv"), other);
    EXPECT_NE(scenario("X_ALARM.kmv").find("Bank, drill 9?"), std::string::npos);

    click(showRow(w, last));
    click(*w.picDelete);
    EXPECT_FALSE(scenarioExists("X_ALARM.kmv"));
    EXPECT_EQ(scenario("ALARM.kmv"), alarm);
}

TEST_F(MainWindowCommandsTest, AFileThatCannotBeOpenedForEditingLeavesThePreview) {
    std::string tooMany = scenario("VAULT.kmv");
    // The copied text runs from the first character line's tab through its CRLF; the + 2 takes in
    // the CRLF. Inserting it 30 times before itself gives at least 31 character lines.
    const std::size_t line = tooMany.find("\tBGa_");
    const std::size_t end = tooMany.find("\r\n", line) + 2;
    const std::string character = tooMany.substr(line, end - line);
    for (int i = 0; i < 30; ++i) {
        tooMany.insert(line, character);
    }
    std::string noBracket = scenario("ALARM.kmv");
    // Removes the first ] after the Characters heading, so one character line is left without its
    // closing bracket.
    noBracket.erase(noBracket.find(']', noBracket.find("Characters")), 1);
    struct Case {
        const char* what;
        std::string file;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"more than 30 characters", "VAULT.kmv", tooMany},
        {"a character line without ]", "ALARM.kmv", noBracket},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeScenario(c.file, c.bytes);
        messages.shown.clear();
        FrmKMV& w = start();
        const Names listed = rows(w);
        const auto groups = model.gCellGroups.count();
        // A marker: if the failed open loaded any characters, slot 1's name would change. The
        // cell-group count is compared for the same reason.
        model.gSlots[1].Name = "Kept";
        // Drops ".kmv", whose 4 characters are taken off the end, to get the caption: "VAULT.kmv"
        // becomes "VAULT".
        edit(w, c.file.substr(0, c.file.size() - 4));
        EXPECT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(w.mode(), FrmKMV::Mode::Preview);
        EXPECT_EQ(rows(w), listed);
        EXPECT_TRUE(w.picEdit->isEnabled());
        EXPECT_TRUE(w.picDelete->isEnabled());
        EXPECT_TRUE(w.picNew->isEnabled());
        EXPECT_TRUE(w.lblCreating->isHidden());
        EXPECT_EQ(model.gSlots[1].Name, "Kept");
        EXPECT_EQ(model.gCellGroups.count(), groups);
        // Every form is unloaded and deferred deletions are processed now. Without this, the next
        // case's start() would find the old window still loaded.
        forms.unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MainWindowCommandsTest, AMissingCellGroupFileStopsEditAndNew) {
    FrmKMV& w = start();
    // Removed after start-up, so the list is built but Edit and New meet the missing file.
    std::filesystem::remove(game.path() / "scenshell" / "DATA" / "cellgroups_Bank.dat");
    // The message spells the path as the editor spells it, ScenShell\Data. On disk the folders are
    // spelled scenshell/DATA.
    const std::string told = std::string(gStrNoCellGroups) + "ScenShell\\Data\\cellgroups_Bank.dat";

    edit(w, "ALARM");
    EXPECT_EQ(messageTexts(), Names{told});
    EXPECT_EQ(w.mode(), FrmKMV::Mode::Preview);
    EXPECT_TRUE(w.picEdit->isEnabled());

    messages.shown.clear();
    createNew(w, "fresh");
    EXPECT_EQ(messageTexts(), Names{told});
    // A failed New closes the dialog as Cancel would, and the main window is enabled again.
    EXPECT_EQ(forms.ifLoaded<FrmNewDlg>(), nullptr) << "the dialog closes as Cancel would";
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(w.mode(), FrmKMV::Mode::Preview);
    EXPECT_TRUE(w.picNew->isEnabled());
}

// A mission text longer than its box holds, on a line without a space: the preview shows it cut
// and names the file; Edit refuses it and changes nothing.
TEST_F(MainWindowCommandsTest, ATextLongerThanItsBoxIsShownCutAndCannotBeEdited) {
    const std::string original = scenario("ALARM.kmv");
    // Any length over kMaxLength makes the text longer than the box can hold.
    const std::string tooLong(ui::MultiLineTextBox::kMaxLength + 4465, 'x');
    struct Case {
        std::string_view box;
        std::string_view line;  // the line that takes the long text
        // Points to the box that must show the long text cut.
        ui::MultiLineTextBox* FrmKMV::*cut;
        // When it is not empty, it is the loading text expected intact while the description is
        // cut.
        std::string kept;  // what the other box shows
    };
    const Case cases[] = {
        {gStrFullDescBox, "\tBank drill 9: a gunman holds a teller.", &FrmKMV::txtFullDesc,
         "Bank, drill 9"},
        {gStrLoadingTextBox, "\tLoadingText\tBank, drill 9", &FrmKMV::txtLoadingText, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        std::string bytes = original;
        const std::size_t at = bytes.find(c.line);
        ASSERT_NE(at, std::string::npos);
        const std::size_t end = bytes.find("\r\n", at);
        // Keeps the line up to and including its last tab, then puts the long text after it. For
        // the description line rfind gives 0, so the prefix is just "\t". For the loading line the
        // prefix is "\tLoadingText\t". The CRLF at end is kept.
        bytes.replace(at, end - at,
                      std::string(c.line.substr(0, c.line.rfind('\t') + 1)) + tooLong);
        writeScenario("ALARM.kmv", bytes);
        messages.shown.clear();

        FrmKMV& w = start();
        click(showRow(w, rowOf(w, "ALARM")));
        EXPECT_EQ(messageTexts(), Names{std::string(gStrTextCutStart) + std::string(c.box) +
                                        std::string(gStrTextCutEnd) + "Scenarios\\ALARM.kmv"});
        // The box shows only the first kMaxLength characters of the text.
        EXPECT_EQ(text(*(w.*c.cut)), tooLong.substr(0, ui::MultiLineTextBox::kMaxLength));
        // In the second case the loading text is the text cut, so there is nothing intact to
        // check.
        if (!c.kept.empty()) {
            EXPECT_EQ(text(*w.txtLoadingText), c.kept);
        }

        messages.shown.clear();
        click(*w.picEdit);
        EXPECT_EQ(messageTexts(), Names{std::string(gStrTextTooLongStart) + std::string(c.box) +
                                        std::string(gStrTextTooLongEnd) + "Scenarios\\ALARM.kmv"});
        EXPECT_EQ(w.mode(), FrmKMV::Mode::Preview);
        EXPECT_TRUE(w.picEdit->isEnabled());
        EXPECT_TRUE(w.picDelete->isEnabled());
        EXPECT_TRUE(w.picNew->isEnabled());
        EXPECT_TRUE(w.lblCreating->isHidden());
        EXPECT_FALSE(w.txtFullDesc->isEnabled());
        EXPECT_GT(rows(w).size(), 1u) << "the list is whole";
        // The refused Edit writes nothing: the file still holds the long text as written.
        EXPECT_EQ(scenario("ALARM.kmv"), bytes);
        forms.unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A line without a space that the box holds is shown whole and edited; typing or pasting past
// what the box holds inserts nothing, and the text saved is the text shown.
TEST_F(MainWindowCommandsTest, TypingOrPastingPastWhatTheBoxHoldsInsertsNothing) {
    // Leaves room for exactly 5 more characters in the box.
    const std::string line(ui::MultiLineTextBox::kMaxLength - 5, 'x');
    std::string bytes = scenario("ALARM.kmv");
    const std::size_t at = bytes.find("Bank drill 9:");
    // The replacement starts after the line's leading tab, so only the description text becomes
    // the run of x's.
    bytes.replace(at, bytes.find("\r\n", at) - at, line);
    writeScenario("ALARM.kmv", bytes);

    FrmKMV& w = start();
    click(showRow(w, rowOf(w, "ALARM")));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(text(*w.txtFullDesc), line);
    click(*w.picEdit);
    ASSERT_EQ(w.mode(), FrmKMV::Mode::Edit);

    typeAtEnd(w, w.txtFullDesc, "abc");
    const auto paste = [&](const char* pasted) {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(pasted));
        QTest::keyClick(w.windowHandle(), Qt::Key_V, Qt::ControlModifier);
    };
    // "abc" took 3 of the 5 free places, leaving 2. A 3-character paste does not fit, so none of
    // it is inserted.
    paste("def");
    EXPECT_EQ(text(*w.txtFullDesc), line + "abc") << "a paste past the end: nothing of it";
    // "de" fills the box to exactly kMaxLength, so the typed "f" and the Return both add nothing.
    paste("de");
    type(w, "f");
    QTest::keyClick(w.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(text(*w.txtFullDesc), line + "abcde") << "full: no key, no line break";
    // The selection takes "de". Pasting "yz" over it keeps the length at the maximum, Backspace
    // removes "z", and "!" then fits: the text ends in "abcy!".
    QTest::keyClick(w.windowHandle(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(w.windowHandle(), Qt::Key_Left, Qt::ShiftModifier);
    paste("yz");
    QTest::keyClick(w.windowHandle(), Qt::Key_Backspace);
    type(w, "!");
    EXPECT_EQ(text(*w.txtFullDesc), line + "abcy!") << "in place of a selection";

    click(*w.picSave);
    EXPECT_TRUE(messages.shown.empty());
    // Read back through the file reader in Full mode, so the description is checked as a later
    // load would see it.
    const ScenarioRead read = sReadScenarioDat(scenario("ALARM.kmv"), "ALARM.kmv", ReadMode::Full);
    EXPECT_EQ(read.FullDesc, line + "abcy!");
}

TEST_F(MainWindowCommandsTest, NewNamesACreatedScenarioInCapitals) {
    FrmKMV& w = start();
    click(w.lblScenName[1]);
    FrmNewDlg& dialog = openNew(w);
    EXPECT_FALSE(w.isEnabled());
    EXPECT_EQ(dialog.lblNewDlg->caption(), gStrNewScenPrompt);

    struct Refusal {
        const char* typed;
        std::string_view message;
    };
    // "a.b" and "   " are refused as illegal names. "AlArM" is refused as existing, because ALARM
    // exists and the comparison ignores letter case.
    for (const Refusal& r : {Refusal{"a.b", gStrIllegalName}, Refusal{"   ", gStrIllegalName},
                             Refusal{"AlArM", gStrScenExists}}) {
        SCOPED_TRACE(r.typed);
        // Clearing and then clicking the box gives it the focus, so each refusal types into an
        // empty name box.
        dialog.txtNewScenName->clear();
        click(*dialog.txtNewScenName);
        type(dialog, r.typed);
        messages.shown.clear();
        click(*dialog.picOK);
        EXPECT_EQ(messageTexts(), Names{std::string(r.message)});
        // After a refusal the same dialog stays loaded, the typed text stays in it, and the main
        // window stays disabled.
        ASSERT_EQ(forms.ifLoaded<FrmNewDlg>(), &dialog);
        EXPECT_EQ(dialog.txtNewScenName->text().toStdString(), r.typed);
        EXPECT_FALSE(w.isEnabled());
        EXPECT_EQ(model.gEditScenName, "");
    }

    dialog.txtNewScenName->clear();
    click(*dialog.txtNewScenName);
    type(dialog, "night run");
    click(*dialog.picOK);
    EXPECT_EQ(forms.ifLoaded<FrmNewDlg>(), nullptr);
    EXPECT_TRUE(w.isEnabled());
    // The typed "night run" becomes the entry NIGHT RUN.
    expectEditOrCreate(w, FrmKMV::Mode::Create, "NIGHT RUN");
    EXPECT_EQ(model.gEditScenName, "NIGHT RUN");
    EXPECT_TRUE(w.txtFullDesc->toPlainText().isEmpty());
    EXPECT_EQ(w.lblSuspectCnt->caption(), "");
    // A created scenario starts with one hostage in slot 1 and slot 2 free. Cell group 1's two
    // start selections are set to 1.
    EXPECT_TRUE(model.gSlots[1].inUse()) << "row 1 is a new hostage";
    EXPECT_TRUE(isHostageClass(model.gSlots[1].Class));
    EXPECT_FALSE(model.gSlots[2].inUse());
    EXPECT_EQ(model.gCellGroups[1].VornStartSel, 1);
    EXPECT_EQ(model.gCellGroups[1].E2StartSel, 1);
}

TEST_F(MainWindowCommandsTest, TheDialogsCancelChangesNothing) {
    FrmKMV& w = start();
    FrmNewDlg& dialog = openNew(w);
    type(dialog, "abc");
    click(*dialog.picCancel);
    EXPECT_EQ(forms.ifLoaded<FrmNewDlg>(), nullptr);
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(w.mode(), FrmKMV::Mode::Browse);
    EXPECT_EQ(rows(w).size(), 12u);
    EXPECT_TRUE(w.picNew->isEnabled());
}

TEST_F(MainWindowCommandsTest, ACreatedScenarioIsSavedAfterMissionAndReadsBack) {
    FrmKMV& w = start();
    createNew(w, "fresh");
    // In Create, Save stays disabled until the mission is shown. The mission also fills the counts
    // and objective strings.
    EXPECT_FALSE(w.picSave->isEnabled());
    typeAtEnd(w, w.txtFullDesc, "Hold the lobby.");
    w.sShowMission();
    EXPECT_TRUE(w.picSave->isEnabled());
    EXPECT_TRUE(showsFace(*w.picSave, ui::Face::Normal));
    EXPECT_EQ(w.lblHostageCnt->caption(), "1");
    EXPECT_FALSE(w.txtObjStrings->toPlainText().isEmpty());
    click(*w.picSave);
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_TRUE(scenarioExists("FRESH.kmv"));
    const ScenarioRead read = sReadScenarioDat(scenario("FRESH.kmv"), "FRESH.kmv", ReadMode::Full);
    EXPECT_EQ(read.FullDesc, "Hold the lobby.");
    // The saved file holds one character: the hostage that Create made.
    EXPECT_EQ(read.Characters.size(), 1u);
    EXPECT_EQ(w.mode(), FrmKMV::Mode::Browse);
    EXPECT_NO_FATAL_FAILURE(rowOf(w, "FRESH"));
}

// A click gives a box the focus and the keys; Tab moves on from box to box; a read-only box takes
// no keys; a click on a disabled box gives it nothing.
TEST_F(MainWindowCommandsTest, TextBoxesTakeClicksAndTab) {
    FrmKMV& w = start();
    // The click comes before Create, while the box is still disabled, so the box must not take the
    // focus.
    click(*w.txtFullDesc);
    EXPECT_FALSE(w.txtFullDesc->hasFocus()) << "disabled";
    createNew(w, "typed");
    // The window is made active again after the dialog closes, so the key events reach it.
    showActive(w);

    click(*w.txtFullDesc);
    EXPECT_TRUE(w.txtFullDesc->hasFocus());
    EXPECT_EQ(w.activeControl().active(), w.txtFullDesc);
    QTest::keyClick(w.windowHandle(), Qt::Key_Tab);
    EXPECT_TRUE(w.txtLoadingText->hasFocus());
    EXPECT_EQ(w.activeControl().active(), w.txtLoadingText);
    type(w, "ab");
    QTest::keyClick(w.windowHandle(), Qt::Key_Tab);
    EXPECT_TRUE(w.txtObjStrings->hasFocus());
    type(w, "cd");
    EXPECT_EQ(text(*w.txtFullDesc), "");
    EXPECT_EQ(text(*w.txtLoadingText), "ab");
    // The read-only objective box ignores "cd" even though Tab gave it the focus.
    EXPECT_EQ(text(*w.txtObjStrings), "") << "read-only";
}

// A wheel turned over a box does not take the focus from the box being typed in.
TEST_F(MainWindowCommandsTest, AWheelOverATextBoxLeavesTheFocusWhereItIs) {
    FrmKMV& w = start();
    createNew(w, "wheeled");
    showActive(w);
    click(*w.txtLoadingText);
    ASSERT_TRUE(w.txtLoadingText->hasFocus());

    const QWidget& under = *w.txtFullDesc;
    // The wheel is aimed at the description box's centre, in window coordinates, while the loading
    // box has the focus. A delta of -120 is one notch turned downward.
    const QPoint local = under.mapTo(&w, under.rect().center());
    QWheelEvent wheel(local, w.mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // As the system delivers it (sendEvent would mark it as sent by the program).
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // notify on the window handle carries the spontaneous event along the same path as one from
    // the system.
    QCoreApplication::instance()->notify(w.windowHandle(), &wheel);

    EXPECT_TRUE(w.txtLoadingText->hasFocus());
    EXPECT_EQ(w.activeControl().active(), w.txtLoadingText);
    type(w, "x");
    EXPECT_EQ(text(*w.txtLoadingText), "x");
    EXPECT_EQ(text(*w.txtFullDesc), "");
}

TEST_F(MainWindowCommandsTest, CreateModeDisablesEditAndDelete) {
    FrmKMV& w = start();
    click(w.lblScenName[1]);
    ASSERT_TRUE(w.picEdit->isEnabled());
    createNew(w, "other");
    EXPECT_FALSE(w.picEdit->isEnabled());
    EXPECT_FALSE(w.picDelete->isEnabled());
    // Delete is disabled in Create, so ALARM, selected before New, must survive the click.
    click(*w.picDelete);
    EXPECT_TRUE(scenarioExists("ALARM.kmv"));
}

TEST_F(MainWindowCommandsTest, MissionOutsideEditAndCreateLeavesSaveDisabled) {
    FrmKMV& w = start();
    // Called first in Browse and then in Preview. In neither mode may it enable Save or fill the
    // suspect count.
    w.sShowMission();
    EXPECT_FALSE(w.picSave->isEnabled());
    click(w.lblScenName[1]);
    w.sShowMission();
    EXPECT_FALSE(w.picSave->isEnabled());
    EXPECT_EQ(w.lblSuspectCnt->caption(), "");
}

TEST_F(MainWindowCommandsTest, ACharacterOfAnEarlierScenarioIsNeverSavedWithTheNext) {
    FrmKMV& w = start();
    edit(w, "VAULT");
    // VAULT fills at least six slots, which the next window's save must not carry over.
    EXPECT_TRUE(model.gSlots[6].inUse());
    forms.unloadAll();  // the campaign list's way back: a new main window
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmKMV& again = start();
    edit(again, "ALARM");
    click(*again.picSave);
    const ScenarioRead read = sReadScenarioDat(scenario("ALARM.kmv"), "ALARM.kmv", ReadMode::Full);
    // ALARM's own suspect and hostage make the 2 characters. Any character left over from VAULT
    // would raise the count.
    EXPECT_EQ(read.Characters.size(), 2u);
}

TEST_F(MainWindowCommandsTest, ARefusedOrFailedSaveWritesNothingAndKeepsTheWork) {
    enum class Fault { Duplicate, MissionText, FolderInTheWay };
    struct RefusedSave {
        const char* what;
        Fault fault;
        std::string message;
        // A pointer to member, so one case table can name either text box.
        ui::MultiLineTextBox* FrmKMV::*box = nullptr;  // a mission text: the box typed into
        const char* typed = "";
    };
    // Builds the refusal text from the name of the box and the word found in it.
    const auto refusal = [](std::string_view box, std::string_view word) {
        return std::string(gStrMissionTextStart) + std::string(box) +
               std::string(gStrMissionTextMiddle) + std::string(word) +
               std::string(gStrMissionTextEnd);
    };
    // The reported word is in capitals whatever case was typed. " mapname" is refused for MAPNAME,
    // and " C:\new" and " \Notes" are both refused for \N.
    const std::vector<RefusedSave> cases = {
        {"two rows of one name", Fault::Duplicate, std::string(gStrDuplicateChars)},
        {"a loading text that reads as a map line", Fault::MissionText,
         refusal(gStrLoadingTextBox, "MAPNAME"), &FrmKMV::txtLoadingText, " mapname"},
        {"a description with a backslash and n", Fault::MissionText,
         refusal(gStrFullDescBox, "\\N"), &FrmKMV::txtFullDesc, " C:\\new"},
        {"a loading text with a backslash and N", Fault::MissionText,
         refusal(gStrLoadingTextBox, "\\N"), &FrmKMV::txtLoadingText, " \\Notes"},
        {"a folder where the file goes", Fault::FolderInTheWay,
         "The file Scenarios\\BLOCKED.kmv could not be written: not a file. Nothing has been "
         "changed."},
    };
    for (const RefusedSave& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = scenarioFiles();
        FrmKMV& w = start();
        switch (c.fault) {
            case Fault::Duplicate:
                edit(w, "ALARM");
                // Giving slot 2 the name of slot 1 makes two rows of one name.
                model.gSlots[2].Name = model.gSlots[1].Name;
                break;
            case Fault::MissionText:
                edit(w, "ALARM");
                typeAtEnd(w, w.*c.box, c.typed);
                break;
            case Fault::FolderInTheWay:
                createNew(w, "blocked");
                // The folder is made after Create, where Save will write BLOCKED.kmv. Showing the
                // mission enables Save.
                game.mkdir("SCENARIOS/BLOCKED.kmv");
                w.sShowMission();
                break;
        }
        // Recorded so the check after Save proves the refusal kept Edit or Create.
        const FrmKMV::Mode mode = w.mode();
        messages.shown.clear();
        click(*w.picSave);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, c.message);
        // The BLOCKED.kmv folder is skipped by the snapshot, so no case may add or change any
        // file.
        EXPECT_EQ(scenarioFiles(), before);
        EXPECT_EQ(w.mode(), mode);
        EXPECT_TRUE(w.picSave->isEnabled());
        EXPECT_TRUE(w.lblCreating->isVisible());

        // Answers Yes to the save question that Quit asks.
        messages.answers = {true};
        click(*w.picQuit);
        // The first refusal was not cleared, so the total is 3: that refusal, the question, and
        // the refusal again.
        EXPECT_EQ(messages.shown.size(), 3u) << "the question, then the refusal again";
        EXPECT_EQ(forms.ifLoaded<FrmKMV>(), &w) << "the work stays open";
        EXPECT_NE(entities(), nullptr);
        forms.unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Removes the folder so that no later case meets it.
        std::filesystem::remove_all(game.path() / "SCENARIOS" / "BLOCKED.kmv");
    }
}

TEST_F(MainWindowCommandsTest, QuitInBrowseClosesEveryWindowWithoutAQuestion) {
    FrmKMV& w = start();
    click(*w.picQuit);
    EXPECT_TRUE(messages.shown.empty());
    // Every window is unloaded.
    EXPECT_EQ(forms.loadedCount(), 0u);
}

TEST_F(MainWindowCommandsTest, QuitWhileEditingAsksAndSavesOnYes) {
    const std::string original = scenario("ALARM.kmv");
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        // Each round starts again from the original bytes, so the Yes round compares against an
        // untouched file.
        writeScenario("ALARM.kmv", original);
        FrmKMV& w = start();
        edit(w, "ALARM");
        typeAtEnd(w, w.txtLoadingText, "!");
        messages.shown.clear();
        messages.answers = {yes};
        click(*w.picQuit);
        EXPECT_EQ(messageTexts(), Names{std::string(gStrSaveSession)});
        EXPECT_EQ(forms.loadedCount(), 0u);
        // The file differs from the original exactly when Yes was answered.
        EXPECT_EQ(scenario("ALARM.kmv") != original, yes);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MainWindowCommandsTest, TheCloseBoxActsAsQuitExceptUnderTheDialog) {
    FrmKMV& w = start();
    FrmNewDlg& dialog = openNew(w);
    // Closing while the New dialog is open is ignored, and the main window stays loaded.
    w.close();
    EXPECT_EQ(forms.ifLoaded<FrmKMV>(), &w);
    click(*dialog.picCancel);
    edit(w, "ALARM");
    // Answering No closes every window and leaves the file as it was.
    messages.answers = {false};
    w.close();
    EXPECT_EQ(messageTexts(), Names{std::string(gStrSaveSession)});
    EXPECT_EQ(forms.loadedCount(), 0u);
}

TEST_F(MainWindowCommandsTest, CampaignWithoutAnyScenarioTellsTheUser) {
    // With no Scenarios folder at all, the list has nothing to offer.
    std::filesystem::remove_all(game.path() / "SCENARIOS");
    FrmKMV& w = start();
    click(*w.picCampaign);
    EXPECT_EQ(messageTexts(), Names{std::string(gStrNeedScenario)});
    // The message is shown and the main window stays loaded.
    EXPECT_EQ(forms.ifLoaded<FrmKMV>(), &w);
}

}  // namespace
}  // namespace vh::testing
