// The interface texts: every text the editor shows or writes that is not part of a window's
// design. Spaces at the ends are part of the texts; lines joined from them rely on it.
#pragma once

#include <string_view>

namespace vh {

// Heads the loading text of a scenario.
inline constexpr std::string_view gStrLoadingText = "Loading Text:";
// The type list of each character row holds these three in this order, so an item's index is its
// type (0, 1, 2). gStrNone is also written as both gun fields of a hostage.
inline constexpr std::string_view gStrSuspect = "Suspect";
inline constexpr std::string_view gStrHostage = "Hostage";
inline constexpr std::string_view gStrNone = "None";
// Arrest, Neutralize and Rescue, like None and Primary below, are also stored as a character's
// objective. The entities screen matches a stored objective against the same words, so a changed
// text here no longer selects its objective radio.
inline constexpr std::string_view gStrArrest = "Arrest";
inline constexpr std::string_view gStrNeutralize = "Neutralize";
inline constexpr std::string_view gStrRescue = "Rescue";
// Joined with text between them, as in "Arrest and evacuate " + "3" + " known suspects", the end
// spaces keep the words apart.
inline constexpr std::string_view gStrArrestEvac = "Arrest and evacuate ";
inline constexpr std::string_view gStrKnownSuspects = " known suspects";
inline constexpr std::string_view gStrRescueEvac = "Rescue and evacuate ";
inline constexpr std::string_view gStrKnownHostages = " known hostages";
// Shown while an existing scenario is open, as gStrCreateMode is while a new one is made.
inline constexpr std::string_view gStrEditMode = "-- Edit Mode --";
inline constexpr std::string_view gStrDuplicateChars =
    "Duplicate characters detected. Please check the character name list and remove duplicates.";
// The caption above the health value in the entities screen's panel.
inline constexpr std::string_view gStrHealth = "HEALTH";
// The captions of the starting-behavior toggles. The entities screen sets them again each time it
// shows a character.
inline constexpr std::string_view gStrGuard = "Guard";
inline constexpr std::string_view gStrStay = "Stay";
inline constexpr std::string_view gStrWander = "Wander";
inline constexpr std::string_view gStrFlee = "Flee";
inline constexpr std::string_view gStrHunt = "Hunt";
inline constexpr std::string_view gStrAttack = "Attack";
inline constexpr std::string_view gStrNoDrawGun = "Don't Draw Gun";
inline constexpr std::string_view gStrNewScenPrompt = "Enter New Scenario Name:";
inline constexpr std::string_view gStrScenExists =
    "A scenario already exists with that name. Please select another name.";
inline constexpr std::string_view gStrScenNameEmpty =
    "You must have at least one character in the name to create a scenario.";
inline constexpr std::string_view gStrCreateMode = "-- Create Mode --";
inline constexpr std::string_view gStrCustomScenario = "Custom Scenario";
// Captions of the gun and ammunition lists in the character panel.
inline constexpr std::string_view gStrPriGun = "Pri.Gun";
inline constexpr std::string_view gStrPriAmmo = "Primary Ammo %";
inline constexpr std::string_view gStrSecGun = "Sec.Gun";
inline constexpr std::string_view gStrSecAmmo = "Second Ammo %";
inline constexpr std::string_view gStrStartBehavior = "Starting Behavior";
inline constexpr std::string_view gStrSuccessful = "SUCCESSFUL";
inline constexpr std::string_view gStrFailed = "FAILED";
inline constexpr std::string_view gStrNewCampPrompt = "Enter New Campaign Name:";
inline constexpr std::string_view gStrCampExists =
    "A campaign already exists with that name. Please select another name.";
inline constexpr std::string_view gStrCampNameEmpty =
    "You must have at least one character in the name to create a campaign.";
// Shown when a name entered for a file keeps no usable character.
inline constexpr std::string_view gStrIllegalName =
    "Illegal characters or no valid characters found in file name. Please restrict the file name "
    "to letters, numbers and spaces.";
inline constexpr std::string_view gStrNeedScenario =
    "You must have at least one Scenario to create a Campaign.";
// Primary is both a caption of the objective radios and a stored objective of a hostage. Civilian
// is only a caption.
inline constexpr std::string_view gStrPrimary = "Primary";
inline constexpr std::string_view gStrCivilian = "Civilian";
inline constexpr std::string_view gStrCampSuccess = "Campaign--Success";
inline constexpr std::string_view gStrCampFailure = "Campaign--Failure";
inline constexpr std::string_view gStrSaveSession =
    "You have not saved your current session. Do you wish to save now?";

// The editor's own messages beside those texts. A text ending in ": " is followed by the file it
// names, relative to the game folder.
inline constexpr std::string_view gStrDataFileUnreadable =
    "This data file is missing or cannot be read. The editor goes on without what it holds: ";
// Shown when a listed scenario file is gone; the file's name follows the text.
inline constexpr std::string_view gStrScenarioGone =
    "This scenario file is no longer there. The list has been read again: ";
inline constexpr std::string_view gStrDeleteFailed =
    "This scenario file could not be deleted and is kept: ";
// One text for three cases: the file is missing, cannot be read, or holds no cell group.
inline constexpr std::string_view gStrNoCellGroups =
    "The cell groups of this map could not be read: the file is missing, cannot be read or holds "
    "no cell group: ";
// Save refuses a mission text that would be misread: "<start><box><middle><word><end>".
inline constexpr std::string_view gStrMissionTextStart = "The scenario was not saved. The ";
// With the box "description" and the word X, the message reads: The scenario was not saved. The
// description holds the text "X" (in any letter case), and so on.
inline constexpr std::string_view gStrMissionTextMiddle = " holds the text \"";
inline constexpr std::string_view gStrMissionTextEnd =
    "\" (in any letter case), which the scenario file cannot carry in it. Please change it.";
// The box names put between the start text and the middle or end text of the mission-text
// messages.
inline constexpr std::string_view gStrFullDescBox = "description";
inline constexpr std::string_view gStrLoadingTextBox = "loading text";
// A mission text longer than its box holds: "<start><box><end><file>".
inline constexpr std::string_view gStrTextCutStart = "The ";
// After the box name: "The loading text of this scenario is longer than its box holds …", followed
// by the file name.
inline constexpr std::string_view gStrTextCutEnd =
    " of this scenario is longer than its box holds (65,535 characters). It is shown cut, and the "
    "scenario cannot be edited: ";
inline constexpr std::string_view gStrTextTooLongStart =
    "This scenario cannot be edited, and nothing has been changed. Its ";
// The limit named here is 65,535 characters, as in gStrTextCutEnd.
inline constexpr std::string_view gStrTextTooLongEnd =
    " is longer than its box holds (65,535 characters): ";
// The entry screen reads at most 49 objective lines of a scenario.
inline constexpr std::string_view gStrTooManyObjectives =
    "This scenario has more than 49 objectives. Only the first 49 are used in the campaign.";

}  // namespace vh
