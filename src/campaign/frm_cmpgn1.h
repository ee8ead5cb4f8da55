// The campaign entry screen: one entry of the campaign being edited, its map and scenario, and an
// outcome row for each way its scenario can end (success, failure, the success and the failure of
// each objective line). Each row has a lock toggle, a priority list and a route: a map list, a
// scenario list and a Next arrow to the entry the row leads to, or an end of the campaign.
//
// The campaign list's Next opens it (openFirstEntry) and disables the list; Main, back at the
// first entry and the window's close box store the rows and give the list back with its Save.
// Every move to an entry is checked first (campaign_entry.h): a failed check shows its message
// and changes nothing.
#pragma once

#include <QFrame>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/campaign_entry.h"
#include "ui/control_array.h"
#include "ui/form.h"

namespace vh::ui {
class Combo;
class Label;
class PagedRowList;
class PictureBox;
class PictureButton;
class TextBox;
class WindowRegistry;
}  // namespace vh::ui

namespace vh {

// A message naming scenarios stored in the campaign that are no longer listed, one a line as
// "<scenario> on <map>", between its lead and its tail.
std::string goneScenariosMessage(std::string_view lead, const std::vector<StoredScenario>& gone,
                                 std::string_view tail);
// The message of a build whose rows' routes name such scenarios.
inline constexpr std::string_view kRouteScenariosGoneLead =
    "Rows of this entry lead to scenarios that are no longer listed:";
inline constexpr std::string_view kRouteScenariosGoneTail =
    "These rows show another scenario in their place, which is stored when you leave this entry.";

// Back from an entry recorded as reached from itself (a file edited elsewhere) stays on it.
inline constexpr std::string_view kBackToItself =
    "This entry is recorded as reached from itself, so Back cannot leave it. Main returns to the "
    "campaign list.";

// The rows' Next buttons, element i for row i (0: the template). They are no control array, but
// each is made with its row: asking for the button of a row not made yet makes that row.
class RowButtons {
  public:
    explicit RowButtons(std::function<void(int)> makeRowsUpTo)
        : makeRowsUpTo_(std::move(makeRowsUpTo)) {}

    // Throws std::out_of_range for a row the entry does not have.
    QPointer<ui::PictureButton>& operator[](std::size_t i) {
        if (i >= buttons_.size()) {
            makeRowsUpTo_(static_cast<int>(i));
        }
        return buttons_.at(i);
    }
    // The buttons made (the template's included).
    std::size_t size() const { return buttons_.size(); }
    // The button of the next row, as that row is made.
    void add(ui::PictureButton* button) { buttons_.emplace_back(button); }
    // Only the first `count` buttons stay.
    void keep(std::size_t count) { buttons_.resize(count); }

  private:
    std::vector<QPointer<ui::PictureButton>> buttons_;
    std::function<void(int)> makeRowsUpTo_;
};

// The frame of an outcome row: a box with its caption at the top left.
class ObjectiveFrame : public QFrame {
    Q_OBJECT
  public:
    explicit ObjectiveFrame(QWidget* parent);
    void setCaption(const std::string& caption);
    const std::string& caption() const { return caption_; }
    void copyLookFrom(const ObjectiveFrame& other);

  private:
    ui::Label* captionLabel_;
    std::string caption_;
};

class FrmCmpgn1 : public ui::Form {
    Q_OBJECT
  public:
    explicit FrmCmpgn1(ui::WindowRegistry& forms);

    // --- Controls
    ui::PictureBox* picBackground;
    ui::Label* lblCampName;
    ui::Label* lblMissionName;   // the entry's map
    ui::Label* lblScenarioName;  // the entry's scenario
    ui::PictureButton* picLastCampNum;
    ui::PictureButton* picMain;
    ui::PictureButton* picObjLstUp;
    ui::PictureButton* picObjLstDown;
    QWidget* Line3;
    QWidget* Line4;
    // The rows' arrays; element 0 is the hidden template, rows 1 to R are the entry's. A row's
    // controls are made as it comes into view or when one of them is asked for.
    ui::ControlArray<ObjectiveFrame> frmObjective;
    ui::ControlArray<ui::Combo> cmbMapList;
    ui::ControlArray<ui::Combo> cmbScenList;
    RowButtons picNext{[this](int upTo) { frmObjective[upTo]; }};
    ui::ControlArray<ui::TextBox> txtMediaFile;  // in the hidden template frame: never seen
    ui::ControlArray<QWidget> Line1;
    ui::ControlArray<QWidget> Line2;
    ui::ControlArray<ui::PictureBox> picEnable;
    ui::ControlArray<ui::Combo> cmbPriority;
    ui::PagedRowList* objectiveRows;

    // --- Load and build
    // The window's pictures and the move of its controls into the background.
    void Form_Load();
    // Next on the campaign list: checks entry 1 of the list's start route, then writes the start
    // record (the list's sStartFirstEntry), shows entry 1 and disables the list. False, with the
    // check's message, when the check failed; then nothing has changed and the window is gone.
    bool openFirstEntry();
    // The rows of the shown entry (R).
    int lastRow() const { return frmObjective.ubound(); }

    // Row num's controls, placed with the frame's Top at `top` and shown, with its caption.
    void sDrawObjFrame(int num, const std::string& info, int top);
    // The scenario list of the map that row num's map list shows.
    void sGetScenarios(int num);
    void cmbMapList_Click(int Index);
    // What the rows of a build show (element r - 1 for row r), kept for the rows made later.
    void sLoadCampData(std::vector<ShownRow> shown);
    // Row i's controls show what the tables hold for it: its lists filled and selected (no
    // handler runs), its picture and its states.
    void sLoadCampData(int i);
    // The rows' controls back into the tables.
    void sSaveEntries();
    void cmbPriority_Click(int Index);
    void picEnable_Click(int Index);
    void picBackground_MouseMove();

    // --- Navigation
    void picNext_Click(int Index);
    void picLastCampNum_Click();
    void picMain_Click();

  protected:
    // The window system's close request acts as Main.
    void closeBox() override;

  private:
    // Calls `each` on every control array of the rows, the frames last (they hold the others).
    template <class Each>
    void forEachRowArray(Each&& each) {
        each(cmbMapList);
        each(cmbScenList);
        each(cmbPriority);
        each(txtMediaFile);
        each(Line1);
        each(Line2);
        each(picEnable);
        each(frmObjective);
    }
    // The Top of the next row's frame, under the last row made; the next row made in its place.
    int nextRowTop() const;
    void buildNextRow();
    // Shows the planned entry in place of the shown one: the rows built afresh at the top.
    void sReloadEntryForm(EntryPlan plan);
    // A move: the check, then the rows of the entry left stored, then the entry shown.
    void moveToEntry(int entry, int prev, std::string map, std::string scen);
    // The rows stored, the list given back with Save, the window unloaded.
    void closeScreen();
    void unloadRows();
    // The enable rule of an enabled row: its scenario list and Next only for a map, not an end.
    void enableRoute(int row, bool enabled);

    EntryPlan build_;  // the scan, the objectives and the map items of the shown entry
    // What the rows of the shown entry are made from.
    std::vector<ShownRow> shown_;
    std::vector<std::string> captions_;
    std::optional<RouteLists> routes_;
};

}  // namespace vh
