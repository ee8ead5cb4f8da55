// The scan of the scenario files: which map each file names and the name it is listed under.
// The main window lists a map's scenarios from it, the campaign screens their maps and
// scenarios; all of them read the Scenarios folder through this one scan.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

// The map value of a line of a scenario file, or nothing when the line does not hold the map key.
// A line holds the key when it contains "mapname" in any letter case. Its value: the text after
// the key spelled exactly "MapName" and one more character (after the first 7 characters when
// the key is spelled otherwise), then only what follows its last TAB, without leading and
// trailing spaces. A line that ends with the key gives the empty value. The writer's line TAB
// "MapName" TAB map gives the map. The view points into the line.
std::optional<std::string_view> sScanMapName(std::string_view line);

// The name a scenario file is listed under: the text after the first "_" of the file name (all
// of it when there is none) up to the next ".". X.kmv lists as X, X_Y.kmv as Y, A.B_C.kmv as C.
// The view points into the name.
std::string_view sListedScenName(std::string_view fileName);

// One scenario file as the scan saw it.
struct ScannedScenario {
    std::string FileName;                // the name in the folder, "A_B.kmv"
    std::string ListedName;              // sListedScenName(FileName)
    std::vector<std::string> MapValues;  // the value of each key line, in file order
    // The file's last line is a comment line: the skip over comment lines runs into its end.
    bool EndsInComment = false;

    // The file name without its extension (the text before its last "."), as a save names it.
    std::string BaseName() const;
    // Some key line's value equals the map exactly, letter case counting.
    bool namesMap(std::string_view map) const;
};

// The scan of one scenario file's bytes.
ScannedScenario sScanScenarioBytes(std::string fileName, std::string_view bytes);

// Reads every "*.kmv" file of the folder once, in the folder's listing order, skipping comment
// lines (a line holding "{" or "//"). A missing folder gives no files; a file that cannot be
// read is left out. `scenariosDir` is the folder as the model holds it (gScenariosDir).
std::vector<ScannedScenario> sScanScenarios(std::string_view scenariosDir);

// The files the main window lists for the map, in scan order: each file at most once, when some
// key line names the map and the comment skip does not run into the file's end. An empty map
// lists nothing.
std::vector<const ScannedScenario*> scenariosOfMap(const std::vector<ScannedScenario>& scan,
                                                   std::string_view map);

}  // namespace vh
