// The two files of a campaign NAME.
//
// The editor's file ScenShell\Data\Campaigns\<NAME>.txt holds one record per line, twelve fields
// separated by commas: entry, "Map", "Scen", "Condition", Parent, RowNo, #TRUE# or #FALSE#,
// Priority, "Media", "NextMap", "NextScen", NextEntry. The start record (0, 0) comes first, always;
// then every row in use, in (entry, row) order. A campaign just created has an empty file.
//
// The game's file Campaigns\<NAME>.dat holds the start block (" 0 ", "{", "[NONE]" and the first
// entry's number, "}"), then a block per entry whose row 1 is enabled: the entry's number, "{",
// the entry's scenario, one line per enabled row (Priority TAB Condition TAB [NONE] TAB target),
// "}". The editor writes it and never reads it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/campaign_tables.h"

namespace vh {

class Model;

// The bytes of the editor's file of the rows. Throws TextRefused, naming `file`, when a text that
// the file takes holds a double quote, CR or LF: nothing escapes them, so the file would not read
// back.
std::string sSaveCampText(const CampaignRows& rows, std::string_view file);

// The bytes of the game's file of the rows. Throws TextRefused, naming `file`, when a scenario or
// condition that the file takes holds a TAB, CR or LF.
std::string sSaveCampDat(const CampaignRows& rows, std::string_view file);

// Both files in one visit of the rows, as a save builds them.
struct CampaignFileBytes {
    std::string text;  // the editor's file
    std::string game;  // the game's file
};
CampaignFileBytes buildCampaignFiles(const CampaignRows& rows, std::string_view textFile,
                                     std::string_view gameFile);

// Parses the whole editor's file into a table of its own: each record stored into the element
// it names, (entry, RowNo), which it replaces whole, so a later record for the same element
// replaces an earlier one; blank lines are skipped. Throws FormatError naming `file` and the line:
// a record without exactly twelve fields, an unterminated quote, a flag other than #TRUE# or
// #FALSE#, a number that is not an integer from -32768 to 32767, an entry outside 0..9999 or a row
// outside 0..100.
CampaignRows readCampRows(std::string_view bytes, std::string_view file);

// The editor's campaign folder, gDataDir & "Campaigns", and the game's, the program's folder &
// "\Campaigns".
std::string campaignsFolder(const Model& model);
std::string gameCampaignsFolder(const Model& model);

// gDataDir & "Campaigns\" & name & ".txt" and the program's folder & "\Campaigns\" & name & ".dat".
// A name whose ".." would leave its folder throws PathOutsideFolder.
std::string campaignTextPath(const Model& model, std::string_view name);
std::string campaignGamePath(const Model& model, std::string_view name);

// The campaign list's rows: for each normal file of the editor's campaign folder, in listing
// order, its name before the first "." (the whole name when it has none). A file whose name
// begins with "." names no campaign (".txt", a hidden file, a save's temporary file) and is left
// out. None when the folder is missing.
std::vector<std::string> campaignNames(const Model& model);

// The new-campaign dialog's existence test: true when a file of the editor's campaign folder,
// without its last four characters (a campaign's ".txt"), is the name in any letter case (so
// NOTES.doc takes NOTES; a file name of four characters or fewer takes none), or when the game's
// campaign file <name>.dat exists in any letter case (its first save would overwrite it). Throws
// FolderNotFound when the editor's campaign folder is missing.
bool campaignNameTaken(const Model& model, std::string_view name);

// Edit on the campaign list: reads the editor's file of the campaign open_campaign. Only when the
// whole file parsed do the tables start fresh (freshCampaignTables) and take its records, so no
// row of another campaign stays. Throws FileNotFound, FileUnreadable or FormatError, and then
// the tables are as they were.
void sGetCampData(Model& model, std::string_view open_campaign);

// A campaign save that was cut off (a crash, a kill) while it put its two files in place is
// finished when the editor's file was in place, else undone, so the two files are a pair again.
// False when no save was cut off. Throws FileNotWritable (the save stays to be settled) or
// FolderNotFound naming a missing folder, relative to the game folder.
bool settleCampaignSave(const Model& model);

// The campaign save, one transaction: both files of gCampaignName are built, both folders are
// checked (the program creates no folder), both files are written in full and only then put in
// place of the old ones, and only then is the campaign erased. On any error (TextRefused,
// FolderNotFound naming the missing folder, FileNotWritable naming the file, each relative to the
// game folder) nothing is erased and both old files are whole: a failure while the files are put
// in place puts the old ones back. A save cut off meanwhile is settled by settleCampaignSave.
void saveCampaign(Model& model);

}  // namespace vh
