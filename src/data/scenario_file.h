// The scenario file Scenarios\<NAME>.kmv: its writer, its reader, and the check of the mission
// texts that the file cannot carry.
//
// The file is five sections, always all five and in this order: Mission_Info, Objectives,
// VORN_Start, Terr_Start, Characters. A section is its name alone on a line, a line "{", its entry
// lines (each beginning with a TAB, fields separated by TABs) and a line "}". Every line ends in
// CR LF, the last one too.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/errors.h"
#include "data/model.h"
#include "data/objectives.h"

namespace vh {

// What the main window holds of the scenario: the shown map (lblMapName) and the two mission texts
// as the text boxes hold them (Windows-1252; a line break is CR LF, a lone LF or a lone CR).
struct MissionTexts {
    std::string MapName;
    std::string FullDesc;     // txtFullDesc
    std::string LoadingText;  // txtLoadingText
};

// ---------------------------------------------------------------------------------------------
// Writing

// A mission text that would be lost or misread when the file is read back.
class MissionTextRefused : public TextRefused {
  public:
    enum class Which { FullDesc, LoadingText };
    MissionTextRefused(Which which, std::string word);
    Which which() const { return which_; }
    // The word of the text that the readers of the file take for something else.
    const std::string& word() const { return word_; }

  private:
    Which which_;
    std::string word_;
};

// A character that cannot be written: the reader would not get one of its fields back.
class CharacterFieldRefused : public TextRefused {
  public:
    CharacterFieldRefused(std::size_t slot, std::string field, const std::string& why);
    std::size_t slot() const { return slot_; }
    const std::string& field() const { return field_; }  // "Skin", "PriGun", ...

  private:
    std::size_t slot_;
    std::string field_;
};

// One of the fields 1 to 9 is empty: the reader, which takes runs of TABs as one separator,
// would shift every later field.
class EmptyFieldRefused : public CharacterFieldRefused {
  public:
    EmptyFieldRefused(std::size_t slot, std::string field);
};

// One of the fields 1 to 9 other than the name, or a start cell ("StartCells"), holds a comma,
// which the file writes as a TAB: the reader would take it for two fields and shift every later
// one, or for two cells.
class CommaFieldRefused : public CharacterFieldRefused {
  public:
    CommaFieldRefused(std::size_t slot, std::string field);
};

// A cell group that the file cannot carry: its line, written into a start set, or one of its
// cells, written as a character's start cell, holds "{" or "//", and the readers of the file take
// that line for a comment; or one of its cells that a character starts on holds a comma, which
// the file writes as a TAB. file() names the map's cell-group file.
class CellGroupRefused : public TextRefused {
  public:
    CellGroupRefused(std::string group, std::string mark, std::string file);
    const std::string& group() const { return group_; }
    const std::string& mark() const { return mark_; }  // "{", "//" or ","

  private:
    std::string group_;
    std::string mark_;
};

// Throws MissionTextRefused when a text holds a word that makes its line something else for the
// readers of the file (letter case ignored): a loading text with "{" or "//" (a comment line),
// "mapname", "shortname", "loadingtext" or "[fulldesc]"; a description with one of the last four;
// either with a backslash followed by "n" ("\N"), which the readers take for a line break. A
// "mapname" would also list the file under a second map. Save calls it before it writes.
void sCheckMissionTexts(const MissionTexts& texts);

// The text rule: the one line of the file that carries a mission text. Every line break becomes
// "\n", every TAB a space, the ends lose their spaces; an empty text is "Custom Scenario".
std::string missionTextLine(std::string_view text);

// The character line of slot `slot` without its leading TAB: the fields Skin, Key, "[Name]",
// Objective, PriGun, PriAmmo, SecGun, SecAmmo, Health, the eight flags and the number 0 in number
// form (" 0 "), each followed by a TAB, then each start cell followed by two TABs. A slot without
// start cells is written with the first cell of cell group 1. Every comma and every CR LF of a
// field becomes a TAB. Throws EmptyFieldRefused, and CommaFieldRefused for a comma outside the
// name (the name keeps the comma rule: it is read back between its brackets).
std::string sBuildCharLine(const Model& model, std::size_t slot);

// The bytes of the whole file for the scenario that the model and the windows hold: the slots in
// use (objective lines from slots 1 to 50, character lines from slots 1 to 40, the rescue and
// neutralize counts from the slots it writes, whatever the last recount showed), the start sets
// from the cell groups' flags. Throws CharacterFieldRefused, CellGroupRefused (naming the
// cell-group file of texts.MapName), and BoundExceeded for more than 30 characters: the file
// could not be read back.
std::string sBuildScenarioFile(const Model& model, const MissionTexts& texts);

// The scenario file of the name: gScenariosDir & name & ".kmv". A name whose ".." would leave the
// Scenarios folder (a name stored in a campaign file, say) throws PathOutsideFolder.
std::string scenarioPath(const Model& model, std::string_view name);

// Checks the texts, builds the file and replaces gScenariosDir & gEditScenName & ".kmv" with it
// whole; a failure throws (naming the file relative to the game folder) and leaves the old file
// and the model as they were. After the write the
// model holds what the writer used: the start sets' group names (gVornStartGroups,
// gE2StartGroups), each written slot's CharLine, and the start cell given to a slot without one.
void sSaveScenario(Model& model, const MissionTexts& texts);

// ---------------------------------------------------------------------------------------------
// Reading

// A preview reads Mission_Info and Objectives only and never fails on a damaged file: it gives
// what it could read. A full read reads all five sections and throws FormatError (naming the file
// and the line) for a section without its "}" line, a character line without "]", a health that
// is not a whole number (digits only) or a flag that is not a number, and BoundExceeded for more
// than 30 character lines.
enum class ReadMode { Preview, Full };

inline constexpr std::size_t kObjectiveLines = 100;  // objective lines kept; later ones are unused

struct ObjectiveLine {
    std::string Verb;
    std::string Count;
};

// A scenario file as read, before anything changes.
struct ScenarioRead {
    ReadMode Mode = ReadMode::Preview;
    // The texts for the text boxes, line breaks as CR LF; nothing when the file has no such line
    // (the text box keeps its text).
    std::optional<std::string> FullDesc;
    std::optional<std::string> LoadingText;
    std::vector<ObjectiveLine> Objectives;
    // Full read only: the group names of the two start sets and the characters in line order.
    // A character has no StartGroups yet: they follow from the current cell groups (sRoom).
    std::vector<std::string> VornStartGroups;
    std::vector<std::string> E2StartGroups;
    std::vector<CharacterSlot> Characters;
};

// Parses the bytes of a scenario file; `fileName` names it in errors.
ScenarioRead sReadScenarioDat(std::string_view bytes, std::string_view fileName, ReadMode mode);

// Reads the file at `path` through the file layer and parses it; errors name the file relative
// to the game folder.
ScenarioRead sReadScenarioFile(const Model& model, std::string_view path, ReadMode mode);

// The start groups of a character: the names of the cell groups, in their order, that share at
// least one cell with its start cells (exact comparison), each group once.
Table<std::string> sRoom(const Table<CellGroup>& groups, const Table<std::string>& startCells);

// Puts what was read into the model and recounts the objectives (kReaderLineBreak), in both
// modes. The objective lines go into gScnObjVerb and gScnObjCount. A full read also empties the
// names of slots 1 to 40 and the start lists of slots 1 to 50, puts the characters into slots
// 1, 2, ... with their start groups, refills the start sets' group names and sets the start-set
// flag of every cell group that a start set names (the others keep theirs). The screens then show
// the texts, the recount and, when characters were read, the rows with row 1 open.
ObjectiveRecount applyScenarioRead(Model& model, const ScenarioRead& read);

}  // namespace vh
