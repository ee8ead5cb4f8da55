// Every path of the editor goes through here. A path is Windows-1252 text as the model spells it,
// with "\" or "/" between its components ("…/game\ScenShell\Data\MapList.dat"); a leading "/"
// makes it absolute. Each component is matched exactly first and then without regard to letter
// case, so "ScenShell\Data\" finds "scenshell/data/". Names on disk are UTF-8; names that
// Windows-1252 cannot hold are invisible to the editor.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vh::fsys {

// No path leaves the folder it starts from: every function here throws PathOutsideFolder for a
// path whose ".." components climb above its start (the working folder for a relative path).

// The path of `relative` inside `folder`: the two joined by "\". Throws PathOutsideFolder when
// a ".." of `relative` would leave `folder`. Every name that a file or the user gives (a
// campaign's stored scenario name, a scenario or campaign name) joins its folder through here.
std::string inFolder(std::string_view folder, std::string_view relative);

// The entry on disk that the path names, or nothing when some component has no match.
// Where two entries of a folder fold equal, an exact match wins, else the first in listing order.
std::optional<std::filesystem::path> resolve(std::string_view path);

bool fileExists(std::string_view path);
bool folderExists(std::string_view path);

// The whole file. Throws FileNotFound (also for a folder), or FileUnreadable with the system's
// reason when the file is there but cannot be opened or read.
std::string readFile(std::string_view path);

// Replaces the file with the bytes, or creates it: the bytes go to a temporary file in the same
// folder, every write, the sync to disk and the close are checked, a rename puts it over the
// target, and the folder is synced so that the rename survives a power loss. A target that exists
// in another letter case is replaced under its own name. A target the user may not write is
// refused. On any failure before the rename the temporary file is removed, the old file stays
// whole and FileNotWritable is thrown. The folder must exist.
void replaceFile(std::string_view path, std::string_view bytes);

// One file of a save that writes several.
struct FileBytes {
    std::string_view path;
    std::string_view bytes;
};

// Replaces the files as one: afterwards every file holds its new bytes, or every file its old
// ones. Every temporary file is written, synced and closed first, so a failure up to there (a
// folder that is read-only or full, a target the user may not write) leaves every old file whole.
// Then each old file is kept under a temporary name beside it (a second link to it, or a copy),
// and the journal, a small file at `journal`, names the files, their temporary files and the kept
// old versions; only then are the temporary files renamed over their targets, in order, and their
// folders synced. When a rename or a sync fails, every old file is put back and FileNotWritable
// names the file that failed. Once all is in place the journal and the kept versions go. A
// replacement cut off in between (a crash, a kill) leaves its journal for settleReplacement. A
// journal that is still there refuses a new replacement (FileNotWritable naming it).
void replaceFiles(std::initializer_list<FileBytes> files, std::string_view journal);

// Puts right a replacement of several files that was cut off: when its first file was put in
// place, the other files are put in place too; otherwise every file gets its old version back.
// Then the journal and the kept old versions go. `folders` are the folders of the files, in the
// order replaceFiles had them. False when there is no journal. Throws FileNotWritable naming the
// journal when a step fails (the journal stays, to be settled another time), FormatError for a
// journal that is not one, FolderNotFound for a missing folder.
bool settleReplacement(std::string_view journal, std::initializer_list<std::string_view> folders);

// Removes every temporary file of a replacement that a save cut off left in the folder: the files
// named "." NAME ".tmp" pid "-" n. Only while no save runs on the folder. Throws FolderNotFound
// when the folder is missing, FileNotWritable when a file stays.
void removeLeftoverTemporaries(std::string_view folder);

// A test's hold on the steps of replaceFiles and settleReplacement that put files in place:
// called before each rename of a temporary file over its target, each sync of a file's folder and
// each file's step of putting its old version back, with the index of the file; an errno it
// returns fails the step as the system would, and it may end the process there. The program sets
// none.
enum class SaveStep { Rename, SyncFolder, PutBack };
using SaveSeam = std::function<int(SaveStep step, std::size_t file)>;
void setSaveSeam(SaveSeam seam);

// Deletes the file. Throws FileNotFound when there is none, FileNotWritable when it stays.
void removeFile(std::string_view path);

enum class Entries { Files, FilesAndFolders };

// The names (Windows-1252) in the folder that match the pattern ("*" any run, "?" any one
// character, letter case ignored), in listing order. A name holding "\" is left out: no path of
// the editor can name it, as "\" separates names. Throws FolderNotFound when the folder is
// missing.
std::vector<std::string> list(std::string_view folder, std::string_view pattern, Entries entries);

// The one listing order on every machine: names compared with letter case folded, then byte by
// byte.
bool listOrderLess(std::string_view a, std::string_view b);

// "*" and "?" against a name, letter case ignored.
bool matchesPattern(std::string_view pattern, std::string_view name);

// The path of the folder as a model path: Windows-1252, without a trailing separator. Nothing
// when a component cannot be held in Windows-1252.
std::optional<std::string> fromNative(const std::filesystem::path& folder);

}  // namespace vh::fsys
