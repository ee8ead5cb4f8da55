// Every picture button of the six windows: its family, design box, rules and first state. A
// window builds each of its buttons from its row here and wires only its command:
//     picEdit = new PictureButton(this, model(), buttons::frmKMV::picEdit);
#pragma once

#include <array>

#include "ui/picture_button.h"

namespace vh::ui::buttons {

// Each first state pairs a face with a flag. Every arrow row gets kStartsNormal from arrow(), and
// 17 of the 27 command rows pass it.
inline constexpr FirstState kStartsNormal{Face::Normal, true};
// Every row that starts disabled uses this: frmKMV's Entities, and Save, Edit, Delete and Cancel
// in frmKMV and frmCmpgn. All of them have a disabled face.
inline constexpr FirstState kStartsDisabled{Face::Disabled, false};
// It has the same flag as kStartsDisabled but shows the normal face. Its only user is
// frmCmpgn::picNext, which is built with kNoDisabledFace.
inline constexpr FirstState kNormalFaceDisabled{Face::Normal, false};  // no disabled face

// Passed to command() as disabledFace, so each row states here whether its button has a disabled
// face. arrow() always passes kNoDisabledFace.
inline constexpr bool kWithDisabledFace = true;
inline constexpr bool kNoDisabledFace = false;

// The rules of the buttons that differ from the common rule.
namespace rules {
// Default-initialised. Every rule set below names only the fields it changes, so by the
// designated-initialiser rule its other fields take the same member defaults that kCommon has.
inline constexpr ButtonRules kCommon{};
// Edit: a disabled Edit keeps its face when the focus leaves; its MouseUp disables it (and the
// window's MouseUp handler Delete), and the Click that follows opens the edit mode.
inline constexpr ButtonRules kEdit{.lostFocus = LostFocusFace::NormalWhileEnabled,
                                   .mouseUp = MouseUpFace::DisableButton};
// Main window's Delete acts on the press; its MouseUp shows the disabled face.
inline constexpr ButtonRules kMainDelete{.gotFocus = GotFocusFace::HoverWhileEnabled,
                                         .lostFocus = LostFocusFace::NormalWhileEnabled,
                                         .mouseUp = MouseUpFace::DisabledFace};
// Main window's Cancel acts on the press and has no MouseUp.
inline constexpr ButtonRules kMainCancel{.lostFocus = LostFocusFace::NormalWhileEnabled,
                                         .mouseUp = MouseUpFace::None};
// Only the lost-focus rule differs from kCommon.
inline constexpr ButtonRules kMainSave{.lostFocus = LostFocusFace::NormalOrDisabled};
// Campaign list's Delete and Cancel act on the Click and show their pressed face themselves.
inline constexpr ButtonRules kCampaignDelete{.gotFocus = GotFocusFace::HoverWhileEnabled,
                                             .lostFocus = LostFocusFace::NormalWhileEnabled,
                                             .mouseDown = MouseDownFace::None,
                                             .mouseUp = MouseUpFace::DisabledFace};
// It differs from kMainCancel only in having mouseDown set to None.
inline constexpr ButtonRules kCampaignCancel{.lostFocus = LostFocusFace::NormalWhileEnabled,
                                             .mouseDown = MouseDownFace::None,
                                             .mouseUp = MouseUpFace::None};
// Campaign list's Save: its MouseUp is the save and loads no face.
inline constexpr ButtonRules kCampaignSave{.lostFocus = LostFocusFace::NormalUnlessJustSaved,
                                           .mouseUp = MouseUpFace::None};
// Name dialogs' OK and Cancel give the focus back to the name box when they lose it.
inline constexpr ButtonRules kDialog{.lostFocus = LostFocusFace::NormalThenFocusBack};
}  // namespace rules

// Builds a command row. A row that passes no rules gets kCommon. The pressed base is left at its
// member default, because command rows pass none.
constexpr ButtonDesign command(std::string_view window, std::string_view name, ArtFolder folder,
                               std::string_view base, bool disabledFace, twips::Box box,
                               FirstState first, ButtonRules buttonRules = rules::kCommon) {
    // The aggregate takes the rules before the first state, the reverse of this function's
    // parameter order, so the two change places here.
    return {window, name, folder, base, FaceKind::Command, disabledFace, box, buttonRules, first};
}

// Arrow rows are fixed to the Entities folder, no disabled face, the common rules and a normal
// start. Only the name, base, box and optional pressed base vary.
constexpr ButtonDesign arrow(std::string_view window, std::string_view name, std::string_view base,
                             twips::Box box, std::string_view pressedBase = {}) {
    return {window,          name, ArtFolder::Entities, base,          FaceKind::Arrow,
            kNoDisabledFace, box,  rules::kCommon,      kStartsNormal, pressedBase};
}

// Shared by the up arrows of all four windows that have them. The trailing underscore is part of
// the base.
inline constexpr std::string_view kUpArrow = "Up_Arrow_";
inline constexpr std::string_view kDownArrow = "Down_Arrow_";

namespace frmKMV {
// Every row in this namespace passes this name as its window. frmKMV holds twelve of the 39 rows.
constexpr std::string_view kWindow = "frmKMV";
inline constexpr ButtonDesign picEntities =
    command(kWindow, "picEntities", ArtFolder::Missions, "Scn_entity_button", kWithDisabledFace,
            {2040, 8115, 1455, 435}, kStartsDisabled);
inline constexpr ButtonDesign picCampaign =
    command(kWindow, "picCampaign", ArtFolder::Missions, "CE_Cpn_button", kNoDisabledFace,
            {3615, 8085, 1365, 435}, kStartsNormal);
// New, Save and Quit lie 1440 apart in the first box number (7275, 8715, 10155) and share 1335 and
// 435 in the last two. frmCmpgn repeats the same step from 7260.
inline constexpr ButtonDesign picNew =
    command(kWindow, "picNew", ArtFolder::Missions, "Scn_new_button", kWithDisabledFace,
            {7275, 8115, 1335, 435}, kStartsNormal);
// Save starts disabled under kMainSave. frmCmpgn's Save uses kCampaignSave instead.
inline constexpr ButtonDesign picSave =
    command(kWindow, "picSave", ArtFolder::Missions, "Scn_save_button", kWithDisabledFace,
            {8715, 8115, 1335, 435}, kStartsDisabled, rules::kMainSave);
inline constexpr ButtonDesign picQuit =
    command(kWindow, "picQuit", ArtFolder::Missions, "Scn_quit_button", kNoDisabledFace,
            {10155, 8115, 1335, 435}, kStartsNormal);
// Edit, Delete and Cancel keep their last two box numbers in frmCmpgn (705 and 195, 735 and 195,
// 720 and 210). Their rules differ between the two windows except for Edit's kEdit.
inline constexpr ButtonDesign picEdit =
    command(kWindow, "picEdit", ArtFolder::Missions, "Scn_EDIT_button", kWithDisabledFace,
            {8670, 4740, 705, 195}, kStartsDisabled, rules::kEdit);
inline constexpr ButtonDesign picDelete =
    command(kWindow, "picDelete", ArtFolder::Missions, "Scn_delete_button", kWithDisabledFace,
            {9465, 4740, 735, 195}, kStartsDisabled, rules::kMainDelete);
inline constexpr ButtonDesign picCancel =
    command(kWindow, "picCancel", ArtFolder::Missions, "Scn_CANCEL_button", kWithDisabledFace,
            {10290, 4770, 720, 210}, kStartsDisabled, rules::kMainCancel);
// The map-name arrows are command rows with a disabled face, not arrow() rows, so they draw on the
// Missions folder. Their first box numbers are 300 apart (4500, 4800).
inline constexpr ButtonDesign picMapNameL =
    command(kWindow, "picMapNameL", ArtFolder::Missions, "Scn_left_arrow", kWithDisabledFace,
            {4500, 1500, 255, 255}, kStartsNormal);
inline constexpr ButtonDesign picMapNameR =
    command(kWindow, "picMapNameR", ArtFolder::Missions, "Scn_right_arrow", kWithDisabledFace,
            {4800, 1500, 255, 255}, kStartsNormal);
// The list arrows share their first box number, and their second numbers lie 285 apart (4320,
// 4605). frmCmpgn uses the same step (3945, 4230).
inline constexpr ButtonDesign picScenLstUp =
    arrow(kWindow, "picScenLstUp", kUpArrow, {11175, 4320, 150, 165});
inline constexpr ButtonDesign picScenLstDown =
    arrow(kWindow, "picScenLstDown", kDownArrow, {11175, 4605, 150, 165});
}  // namespace frmKMV

namespace frmCmpgn {
// This window has nine rows. Edit, Delete, Cancel, New, Save and Quit reuse frmKMV's art bases.
constexpr std::string_view kWindow = "frmCmpgn";
inline constexpr ButtonDesign picEdit =
    command(kWindow, "picEdit", ArtFolder::Missions, "Scn_EDIT_button", kWithDisabledFace,
            {4290, 4185, 705, 195}, kStartsDisabled, rules::kEdit);
// kCampaignDelete differs from frmKMV's kMainDelete by setting mouseDown to None.
inline constexpr ButtonDesign picDelete =
    command(kWindow, "picDelete", ArtFolder::Missions, "Scn_delete_button", kWithDisabledFace,
            {5085, 4185, 735, 195}, kStartsDisabled, rules::kCampaignDelete);
inline constexpr ButtonDesign picCancel =
    command(kWindow, "picCancel", ArtFolder::Missions, "Scn_CANCEL_button", kWithDisabledFace,
            {5910, 4185, 720, 210}, kStartsDisabled, rules::kCampaignCancel);
inline constexpr ButtonDesign picScenLstUp =
    arrow(kWindow, "picScenLstUp", kUpArrow, {6795, 3945, 150, 165});
inline constexpr ButtonDesign picScenLstDown =
    arrow(kWindow, "picScenLstDown", kDownArrow, {6795, 4230, 150, 165});
// It reuses the right-arrow base of frmKMV's picMapNameR but has no disabled face, so
// kNormalFaceDisabled starts it disabled on its normal face. The last two box numbers are 135 and
// 255, against picMapNameR's 255 and 255.
inline constexpr ButtonDesign picNext =
    command(kWindow, "picNext", ArtFolder::Missions, "Scn_right_arrow", kNoDisabledFace,
            {7755, 5340, 135, 255}, kNormalFaceDisabled);
inline constexpr ButtonDesign picNew =
    command(kWindow, "picNew", ArtFolder::Missions, "Scn_new_button", kWithDisabledFace,
            {7260, 8100, 1335, 435}, kStartsNormal);
// This is the only row with kCampaignSave, whose lost-focus rule is NormalUnlessJustSaved.
inline constexpr ButtonDesign picSave =
    command(kWindow, "picSave", ArtFolder::Missions, "Scn_save_button", kWithDisabledFace,
            {8700, 8100, 1335, 435}, kStartsDisabled, rules::kCampaignSave);
inline constexpr ButtonDesign picQuit =
    command(kWindow, "picQuit", ArtFolder::Missions, "Scn_quit_button", kNoDisabledFace,
            {10140, 8100, 1335, 435}, kStartsNormal);
}  // namespace frmCmpgn

namespace frmNewDlg {
// Both name dialogs take OK and Cancel from the ScenShell folder, with no disabled face and the
// kDialog rules. Only the boxes differ between frmNewDlg and frmNewCamp.
constexpr std::string_view kWindow = "frmNewDlg";
inline constexpr ButtonDesign picOK =
    command(kWindow, "picOK", ArtFolder::ScenShell, "Scn_OK_button", kNoDisabledFace,
            {405, 1100, 885, 300}, kStartsNormal, rules::kDialog);
// Cancel's first box number lies 1380 past OK's (405 to 1785). frmNewCamp keeps the same step (420
// to 1800).
inline constexpr ButtonDesign picCancel =
    command(kWindow, "picCancel", ArtFolder::ScenShell, "Scn_Cancel_button", kNoDisabledFace,
            {1785, 1100, 885, 300}, kStartsNormal, rules::kDialog);
}  // namespace frmNewDlg

namespace frmNewCamp {
constexpr std::string_view kWindow = "frmNewCamp";
inline constexpr ButtonDesign picOK =
    command(kWindow, "picOK", ArtFolder::ScenShell, "Scn_OK_button", kNoDisabledFace,
            {420, 1020, 885, 300}, kStartsNormal, rules::kDialog);
inline constexpr ButtonDesign picCancel =
    command(kWindow, "picCancel", ArtFolder::ScenShell, "Scn_Cancel_button", kNoDisabledFace,
            {1800, 1020, 885, 300}, kStartsNormal, rules::kDialog);
}  // namespace frmNewCamp

namespace frmCmpgn1 {
// This window has five rows. picMain is the only row in the table drawn from the Ce folder.
constexpr std::string_view kWindow = "frmCmpgn1";
inline constexpr ButtonDesign picMain =
    command(kWindow, "picMain", ArtFolder::Ce, "CE_Setup_button", kNoDisabledFace,
            {8700, 8100, 375, 315}, kStartsNormal);
// It uses Scn_left_arrow with no disabled face, unlike frmKMV's picMapNameL, which has one.
inline constexpr ButtonDesign picLastCampNum =
    command(kWindow, "picLastCampNum", ArtFolder::Missions, "Scn_left_arrow", kNoDisabledFace,
            {960, 900, 435, 315}, kStartsNormal);
// Element 0 of the row array; the box lies in the row frame template.
inline constexpr ButtonDesign picNext =
    command(kWindow, "picNext", ArtFolder::Missions, "Scn_right_arrow", kNoDisabledFace,
            {5895, 480, 375, 315}, kStartsNormal);
// The object-list arrows share 11160 and lie 285 apart (7485, 7770), the same step as the other
// list arrows.
inline constexpr ButtonDesign picObjLstUp =
    arrow(kWindow, "picObjLstUp", kUpArrow, {11160, 7485, 150, 165});
inline constexpr ButtonDesign picObjLstDown =
    arrow(kWindow, "picObjLstDown", kDownArrow, {11160, 7770, 150, 165});
}  // namespace frmCmpgn1

namespace frmEntities {
// This window has nine rows: three command rows and six arrows in three up and down pairs.
constexpr std::string_view kWindow = "frmEntities";
inline constexpr ButtonDesign picFrmMissions =
    command(kWindow, "picFrmMissions", ArtFolder::Missions, "Scn_mission_button", kNoDisabledFace,
            {405, 8100, 1485, 405}, kStartsNormal);
// picAll and picNone are command rows drawn from the Entities folder, which otherwise only arrow()
// rows use.
inline constexpr ButtonDesign picAll =
    command(kWindow, "picAll", ArtFolder::Entities, "Scn_all_button", kNoDisabledFace,
            {9855, 8145, 195, 135}, kStartsNormal);
inline constexpr ButtonDesign picNone =
    command(kWindow, "picNone", ArtFolder::Entities, "Scn_none_button", kNoDisabledFace,
            {10650, 8145, 195, 135}, kStartsNormal);
// Its pressed face is spelled "up_Arrow_down.bmp": the same file by the letter-case rule.
inline constexpr ButtonDesign picCmbUp =
    arrow(kWindow, "picCmbUp", kUpArrow, {3750, 7545, 285, 255}, "up_Arrow_");
inline constexpr ButtonDesign picCmbDown =
    arrow(kWindow, "picCmbDown", kDownArrow, {3750, 7845, 285, 225});
// Unlike picCmbUp, the arrows from here on pass no pressed base, so they take arrow()'s empty
// default.
inline constexpr ButtonDesign picCharsUp =
    arrow(kWindow, "picCharsUp", kUpArrow, {8070, 7905, 285, 225});
inline constexpr ButtonDesign picCharsDown =
    arrow(kWindow, "picCharsDown", kDownArrow, {8070, 8175, 285, 255});
inline constexpr ButtonDesign picCellUp =
    arrow(kWindow, "picCellUp", kUpArrow, {11415, 7515, 180, 150});
inline constexpr ButtonDesign picCellDown =
    arrow(kWindow, "picCellDown", kDownArrow, {11415, 7800, 195, 150});
}  // namespace frmEntities

// The 39 buttons, window by window.
inline constexpr std::array<const ButtonDesign*, 39> kAll = {
    &frmKMV::picEntities,
    &frmKMV::picCampaign,
    &frmKMV::picNew,
    &frmKMV::picSave,
    &frmKMV::picQuit,
    &frmKMV::picEdit,
    &frmKMV::picDelete,
    &frmKMV::picCancel,
    &frmKMV::picMapNameL,
    &frmKMV::picMapNameR,
    &frmKMV::picScenLstUp,
    &frmKMV::picScenLstDown,
    &frmCmpgn::picEdit,
    &frmCmpgn::picDelete,
    &frmCmpgn::picCancel,
    &frmCmpgn::picScenLstUp,
    &frmCmpgn::picScenLstDown,
    &frmCmpgn::picNext,
    &frmCmpgn::picNew,
    &frmCmpgn::picSave,
    &frmCmpgn::picQuit,
    &frmNewDlg::picOK,
    &frmNewDlg::picCancel,
    &frmNewCamp::picOK,
    &frmNewCamp::picCancel,
    &frmCmpgn1::picMain,
    &frmCmpgn1::picLastCampNum,
    &frmCmpgn1::picNext,
    &frmCmpgn1::picObjLstUp,
    &frmCmpgn1::picObjLstDown,
    &frmEntities::picFrmMissions,
    &frmEntities::picAll,
    &frmEntities::picNone,
    &frmEntities::picCmbUp,
    &frmEntities::picCmbDown,
    &frmEntities::picCharsUp,
    &frmEntities::picCharsDown,
    &frmEntities::picCellUp,
    &frmEntities::picCellDown,
};

}  // namespace vh::ui::buttons
