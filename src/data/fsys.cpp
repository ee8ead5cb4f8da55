#include "data/fsys.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "data/errors.h"
#include "data/text.h"

namespace vh::fsys {
namespace fs = std::filesystem;
namespace {

struct SplitPath {
    bool absolute = false;
    std::vector<std::string_view> components;
};

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

// True when no ".." of the path climbs above the folder it starts from.
bool staysInside(std::string_view path) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || isSeparator(path[i])) {
            const std::string_view component = path.substr(start, i - start);
            if (component == "..") {
                if (--depth < 0) {
                    return false;
                }
            } else if (!component.empty() && component != ".") {
                ++depth;
            }
            start = i + 1;
        }
    }
    return true;
}

SplitPath split(std::string_view path) {
    if (!staysInside(path)) {
        throw PathOutsideFolder(std::string(path));
    }
    SplitPath out;
    out.absolute = !path.empty() && (path.front() == '/' || path.front() == '\\');
    std::size_t start = 0;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/' || path[i] == '\\') {
            if (i > start) {
                out.components.push_back(path.substr(start, i - start));
            }
            start = i + 1;
        }
    }
    return out;
}

// No name on disk holds a NUL byte, and the system calls would stop a name at it: such a path
// names nothing.
bool holdsNul(std::string_view path) {
    return path.find('\0') != std::string_view::npos;
}

// One entry of a folder being listed: its name as the disk spells it (UTF-8) and its type as
// the listing gives it. Only an entry whose type the listing leaves open (a link, or a file
// system that gives no types) costs a further look at the disk.
class ListedEntry {
  public:
    ListedEntry(int folderFd, const dirent& entry)
        : folderFd_(folderFd), name_(entry.d_name), type_(entry.d_type) {}

    std::string_view name() const { return name_; }
    bool isFile() const { return type() == DT_REG; }
    bool isFolder() const { return type() == DT_DIR; }

  private:
    unsigned char type() const {
        if (!resolved_ && (type_ == DT_LNK || type_ == DT_UNKNOWN)) {
            struct stat info {};
            type_ = ::fstatat(folderFd_, name_.data(), &info, 0) != 0 ? DT_UNKNOWN
                    : S_ISREG(info.st_mode)                           ? DT_REG
                    : S_ISDIR(info.st_mode)                           ? DT_DIR
                                                                      : DT_UNKNOWN;
            resolved_ = true;
        }
        return type_;
    }

    int folderFd_;
    std::string_view name_;
    mutable unsigned char type_;
    mutable bool resolved_ = false;
};

// Calls onEntry(ListedEntry) for every entry of the folder but "." and "..". False when the
// folder cannot be opened.
template <class OnEntry>
bool forEachEntry(const fs::path& folder, OnEntry&& onEntry) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return false;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..") {
            onEntry(ListedEntry(::dirfd(dir), *entry));
        }
    }
    ::closedir(dir);
    return true;
}

bool isAscii(std::string_view name) {
    unsigned char any = 0;
    for (const char c : name) {
        any |= static_cast<unsigned char>(c);
    }
    return any < 0x80;
}

// The Windows-1252 name of a listed entry; nothing when Windows-1252 cannot hold it. An ASCII
// name, by far the most common, is the same bytes in both.
std::optional<std::string> listedName(std::string_view utf8) {
    return isAscii(utf8) ? std::optional<std::string>(std::in_place, utf8) : text::fromUtf8(utf8);
}

bool entryExists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// The entry of the folder whose name folds equal to the component: exact first, then the first
// in listing order.
std::optional<fs::path> matchComponent(const fs::path& folder, std::string_view component) {
    const fs::path exact = folder / text::toUtf8(component);
    if (entryExists(exact)) {
        return exact;
    }
    std::optional<std::string> best;
    std::string bestOnDisk;
    forEachEntry(folder, [&](const ListedEntry& entry) {
        const std::string_view utf8 = entry.name();
        if (isAscii(utf8) && !text::equalFolded(utf8, component)) {
            return;  // the most common case, decided without a copy of the name
        }
        const auto name = listedName(utf8);
        if (name && text::equalFolded(*name, component) && (!best || listOrderLess(*name, *best))) {
            best = name;
            bestOnDisk = utf8;
        }
    });
    return best ? std::optional<fs::path>(folder / bestOnDisk) : std::nullopt;
}

std::optional<fs::path> resolveParts(const SplitPath& parts, std::size_t count) {
    fs::path current = parts.absolute ? fs::path("/") : fs::path(".");
    // A path spelled as on disk is by far the most common. When it names an entry, every
    // component of it matches exactly, which the walk below finds first: one look at the disk
    // instead of one for each component.
    if (count > 0) {
        fs::path exact = current;
        for (std::size_t i = 0; i < count; ++i) {
            exact /= text::toUtf8(parts.components[i]);
        }
        if (entryExists(exact)) {
            return exact;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        const auto next = matchComponent(current, parts.components[i]);
        if (!next) {
            return std::nullopt;
        }
        current = *next;
    }
    return current;
}

bool isFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

bool isFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

bool writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A fresh name for a temporary file beside the target: "." NAME ".tmp" pid "-" n, the form that
// removeLeftoverTemporaries knows.
fs::path temporaryName(const fs::path& folder, const std::string& targetName) {
    static unsigned counter = 0;
    return folder / ("." + targetName + ".tmp" + std::to_string(::getpid()) + "-" +
                     std::to_string(counter++));
}

// A new file beside the target that no one else uses: created with O_EXCL under a fresh name.
int createTemporary(const fs::path& folder, const std::string& targetName, fs::path& tempPath) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = temporaryName(folder, targetName);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// A file of a save, written in full to its temporary file, which waits to be renamed over the
// target.
struct PreparedFile {
    std::string path;  // as the caller named it
    fs::path target;
    fs::path temp;
};

// The user may write the existing file: its permissions, not those of the folder, decide, as a
// read-only file cannot be replaced on the game's own platform.
bool writable(const fs::path& target) {
    return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

PreparedFile prepareReplacement(std::string_view path, std::string_view bytes) {
    if (holdsNul(path)) {
        throw FileNotWritable(std::string(path), "no file can have this name");
    }
    const SplitPath parts = split(path);
    if (parts.components.empty()) {
        throw FileNotWritable(std::string(path), "no file name");
    }
    const auto folder = resolveParts(parts, parts.components.size() - 1);
    if (!folder || !isFolder(*folder)) {
        throw FileNotWritable(std::string(path), "folder not found");
    }
    const std::string_view name = parts.components.back();
    PreparedFile file{std::string(path),
                      matchComponent(*folder, name).value_or(*folder / text::toUtf8(name)),
                      {}};
    if (entryExists(file.target)) {
        if (!isFile(file.target)) {
            throw FileNotWritable(file.path, "not a file");
        }
        if (!writable(file.target)) {
            throw FileNotWritable(file.path, std::strerror(errno));
        }
    }

    const int fd = createTemporary(*folder, file.target.filename().string(), file.temp);
    if (fd < 0) {
        throw FileNotWritable(file.path, std::strerror(errno));
    }
    struct stat old {};
    if (::stat(file.target.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    }
    // Every write, then the sync: without it some file systems leave an empty target after a
    // power loss that follows the rename.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    int failure = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        ::unlink(file.temp.c_str());
        throw FileNotWritable(file.path, std::strerror(failure));
    }
    return file;
}

// Syncs the folder's entries, so that a rename in it is on disk. A file system that cannot sync
// a folder (EINVAL) has nothing to sync.
bool syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int failure = errno;
    ::close(fd);
    errno = failure;
    return synced;
}

// The whole file at the resolved path; `path` names it in errors.
std::string readNative(const fs::path& file, std::string_view path) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A file that is there but may not be read is not a missing file.
        const int failure = errno;
        if (failure == ENOENT || failure == ENOTDIR) {
            throw FileNotFound(std::string(path));
        }
        throw FileUnreadable(std::string(path), std::strerror(failure));
    }
    // The bytes go straight into a text sized by the file's size; the reads go on
    // to the end whatever the size said, as the file may change while it is read. Once a regular
    // file has given the size it had when opened, a read that gives less than it was asked for
    // has reached the end; before that a short read (a read is capped, and some file systems
    // give less) goes on.
    struct stat info {};
    const bool sized = ::fstat(fd, &info) == 0;
    const bool regular = sized && S_ISREG(info.st_mode);
    const std::size_t expected =
        sized && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
    std::string bytes(expected + 1, '\0');  // one byte more, so that the end shows at once
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            bytes.resize(2 * bytes.size() + 4096);
        }
        const std::size_t asked = bytes.size() - used;
        const ssize_t n = ::read(fd, bytes.data() + used, asked);
        if (n == 0) {
            break;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int failure = errno;
            ::close(fd);
            throw FileUnreadable(std::string(path), std::strerror(failure));
        }
        used += static_cast<std::size_t>(n);
        if (regular && used >= expected && static_cast<std::size_t>(n) < asked) {
            break;
        }
    }
    bytes.resize(used);
    ::close(fd);
    return bytes;
}

// Puts a prepared file in place: the rename over its target, then the sync of its folder.
void commit(const PreparedFile& file) {
    if (::rename(file.temp.c_str(), file.target.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(file.temp.c_str());
        throw FileNotWritable(file.path, reason);
    }
    if (!syncFolder(file.target.parent_path())) {
        throw FileNotWritable(
            file.path, std::string("its folder was not synced to disk: ") + std::strerror(errno));
    }
}

SaveSeam& saveSeam() {
    static SaveSeam seam;
    return seam;
}

// True when a test's seam fails the step; errno then tells why.
bool seamFails(SaveStep step, std::size_t file) {
    const int failure = saveSeam() ? saveSeam()(step, file) : 0;
    errno = failure;
    return failure != 0;
}

// One file of a replacement of several, as its journal names it: its folder, and the names in it
// of the target, of the temporary file with the new bytes and of the kept old version ("" when
// there was no old file).
struct JournalFile {
    fs::path folder;
    std::string target;
    std::string temp;
    std::string kept;

    fs::path at(const std::string& name) const { return folder / name; }
};

// The old file of a replacement kept under a temporary name beside it until the replacement is
// over: a second link to it, or a copy where the file system has no links. "" when there is no old
// file.
std::string keepOld(const PreparedFile& file) {
    if (!entryExists(file.target)) {
        return {};
    }
    const std::string name = file.target.filename().string();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path kept = temporaryName(file.target.parent_path(), name);
        if (::link(file.target.c_str(), kept.c_str()) == 0) {
            return kept.filename().string();
        }
        if (errno != EEXIST) {
            break;
        }
    }
    return prepareReplacement(file.path, readNative(file.target, file.path))
        .temp.filename()
        .string();
}

// The journal: three lines per file (target, temporary file, kept old version), each ended by a
// line feed. Throws FileNotWritable naming `path` for a name that a line cannot carry.
std::string journalBytes(const std::vector<JournalFile>& files, std::string_view path) {
    std::string bytes;
    for (const JournalFile& file : files) {
        for (const std::string* name : {&file.target, &file.temp, &file.kept}) {
            if (name->find('\n') != std::string::npos) {
                throw FileNotWritable(std::string(path), "no file can have this name");
            }
            bytes += *name + '\n';
        }
    }
    return bytes;
}

std::vector<JournalFile> parseJournal(std::string_view bytes, const std::vector<fs::path>& folders,
                                      std::string_view path) {
    std::vector<std::string> lines;
    for (std::size_t end = bytes.find('\n'); end != std::string_view::npos;
         end = bytes.find('\n')) {
        lines.emplace_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
    }
    const auto name = [](const std::string& line, bool mayBeEmpty) {
        return line.empty() ? mayBeEmpty
                            : line != "." && line != ".." && line.find('/') == std::string::npos;
    };
    std::vector<JournalFile> files;
    for (std::size_t i = 0;
         bytes.empty() && lines.size() == 3 * folders.size() && i < folders.size() &&
         name(lines[3 * i], false) && name(lines[3 * i + 1], false) && name(lines[3 * i + 2], true);
         ++i) {
        files.push_back({folders[i], lines[3 * i], lines[3 * i + 1], lines[3 * i + 2]});
    }
    if (files.empty() || files.size() != folders.size()) {
        throw FormatError(
            "not the journal of a save of " + std::to_string(folders.size()) + " files",
            std::string(path), 0);
    }
    return files;
}

// Renames each temporary file that is still there over its target, in order. The index of the
// file whose rename failed (errno tells why), or the number of files.
std::size_t putInPlace(const std::vector<JournalFile>& files) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        const JournalFile& file = files[i];
        if (entryExists(file.at(file.temp)) &&
            (seamFails(SaveStep::Rename, i) ||
             ::rename(file.at(file.temp).c_str(), file.at(file.target).c_str()) != 0)) {
            return i;
        }
    }
    return files.size();
}

// Syncs the folder of each file; the index of the first that failed, or the number of files.
std::size_t syncFolders(const std::vector<JournalFile>& files) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (seamFails(SaveStep::SyncFolder, i) || !syncFolder(files[i].folder)) {
            return i;
        }
    }
    return files.size();
}

// Every file back to its old version, in order: a file not yet put in place loses its temporary
// file; a file put in place gets its kept old version back, or goes when it had none. A step done
// already is passed over, so that a rollback that was cut off can run again. False when a step
// failed; the files after it are left as they are, so that the first file still tells whether
// the replacement is to be finished or undone.
bool putBack(const std::vector<JournalFile>& files) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        const JournalFile& file = files[i];
        const fs::path target = file.at(file.target);
        const fs::path temp = file.at(file.temp);
        int result = -1;  // a step that the seam fails
        if (!seamFails(SaveStep::PutBack, i)) {
            result = entryExists(temp)   ? ::unlink(temp.c_str())
                     : file.kept.empty() ? ::unlink(target.c_str())
                                         : ::rename(file.at(file.kept).c_str(), target.c_str());
        }
        if (result != 0 && errno != ENOENT) {
            return false;
        }
    }
    bool synced = true;
    for (const JournalFile& file : files) {
        synced = syncFolder(file.folder) && synced;
    }
    return synced;
}

// The replacement is over: its journal goes first (a kept version without a journal is a leftover
// temporary file), then the kept old versions.
void endReplacement(const std::vector<JournalFile>& files, const fs::path& journal) {
    ::unlink(journal.c_str());
    syncFolder(journal.parent_path());
    for (const JournalFile& file : files) {
        if (!file.kept.empty()) {
            ::unlink(file.at(file.kept).c_str());
        }
    }
}

// A name that temporaryName gives: "." NAME ".tmp" digits "-" digits.
bool isTemporaryName(std::string_view name) {
    const auto digits = [](std::string_view text) {
        return !text.empty() &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::size_t tmp = name.rfind(".tmp");
    if (name.empty() || name.front() != '.' || tmp == std::string_view::npos || tmp < 2) {
        return false;
    }
    const std::string_view number = name.substr(tmp + 4);
    const std::size_t dash = number.find('-');
    return dash != std::string_view::npos && digits(number.substr(0, dash)) &&
           digits(number.substr(dash + 1));
}

}  // namespace

void setSaveSeam(SaveSeam seam) {
    saveSeam() = std::move(seam);
}

std::string inFolder(std::string_view folder, std::string_view relative) {
    std::string path(folder);
    if (!path.empty() && !isSeparator(path.back())) {
        path += '\\';
    }
    path.append(relative);
    if (!staysInside(relative)) {
        throw PathOutsideFolder(path);
    }
    return path;
}

std::optional<fs::path> resolve(std::string_view path) {
    if (holdsNul(path)) {
        return std::nullopt;
    }
    const SplitPath parts = split(path);
    return resolveParts(parts, parts.components.size());
}

bool fileExists(std::string_view path) {
    const auto p = resolve(path);
    return p && isFile(*p);
}

bool folderExists(std::string_view path) {
    const auto p = resolve(path);
    return p && isFolder(*p);
}

std::string readFile(std::string_view path) {
    const auto p = resolve(path);
    if (!p || !isFile(*p)) {
        throw FileNotFound(std::string(path));
    }
    return readNative(*p, path);
}

void replaceFile(std::string_view path, std::string_view bytes) {
    commit(prepareReplacement(path, bytes));
}

void replaceFiles(std::initializer_list<FileBytes> files, std::string_view journal) {
    if (fileExists(journal)) {
        throw FileNotWritable(std::string(journal),
                              "an earlier save that was cut off is unsettled");
    }
    std::vector<PreparedFile> prepared;
    std::vector<JournalFile> names;
    PreparedFile journalFile;
    try {
        for (const FileBytes& file : files) {
            prepared.push_back(prepareReplacement(file.path, file.bytes));
        }
        for (const PreparedFile& file : prepared) {
            names.push_back({file.target.parent_path(),
                             file.target.filename().string(),
                             file.temp.filename().string(),
                             {}});
            names.back().kept = keepOld(file);
        }
        journalFile = prepareReplacement(journal, journalBytes(names, journal));
        commit(journalFile);
    } catch (...) {
        if (!journalFile.target.empty()) {
            ::unlink(journalFile.target.c_str());  // its rename was made but not synced
        }
        for (const JournalFile& file : names) {
            if (!file.kept.empty()) {
                ::unlink(file.at(file.kept).c_str());
            }
        }
        for (const PreparedFile& file : prepared) {
            ::unlink(file.temp.c_str());
        }
        throw;
    }
    // From here the journal tells how to finish or undo the replacement, should it be cut off.
    const auto fail = [&](std::size_t i, const std::string& reason) {
        if (putBack(names)) {
            endReplacement(names, journalFile.target);
        }
        throw FileNotWritable(prepared[i].path, reason);
    };
    if (const std::size_t i = putInPlace(names); i < names.size()) {
        fail(i, std::strerror(errno));
    }
    if (const std::size_t i = syncFolders(names); i < names.size()) {
        fail(i, std::string("its folder was not synced to disk: ") + std::strerror(errno));
    }
    endReplacement(names, journalFile.target);
}

bool settleReplacement(std::string_view journal, std::initializer_list<std::string_view> folders) {
    const auto journalPath = resolve(journal);
    if (!journalPath || !isFile(*journalPath)) {
        return false;
    }
    std::vector<fs::path> nativeFolders;
    for (const std::string_view folder : folders) {
        const auto native = resolve(folder);
        if (!native || !isFolder(*native)) {
            throw FolderNotFound(std::string(folder));
        }
        nativeFolders.push_back(*native);
    }
    const std::vector<JournalFile> files =
        parseJournal(readNative(*journalPath, journal), nativeFolders, journal);
    // The first file decides: once it is in place, the replacement is finished, else undone.
    const JournalFile& first = files.front();
    const bool firstInPlace = !entryExists(first.at(first.temp)) &&
                              entryExists(first.at(first.kept.empty() ? first.target : first.kept));
    const bool settled =
        firstInPlace ? putInPlace(files) == files.size() && syncFolders(files) == files.size()
                     : putBack(files);
    if (!settled) {
        throw FileNotWritable(std::string(journal), std::string("the save it names could not be ") +
                                                        (firstInPlace ? "finished: " : "undone: ") +
                                                        std::strerror(errno));
    }
    endReplacement(files, *journalPath);
    return true;
}

void removeLeftoverTemporaries(std::string_view folder) {
    for (const std::string& name : list(folder, ".*", Entries::Files)) {
        if (isTemporaryName(name)) {
            removeFile(inFolder(folder, name));
        }
    }
}

void removeFile(std::string_view path) {
    const auto p = resolve(path);
    if (!p || !isFile(*p)) {
        throw FileNotFound(std::string(path));
    }
    if (::unlink(p->c_str()) != 0) {
        throw FileNotWritable(std::string(path), std::strerror(errno));
    }
}

std::vector<std::string> list(std::string_view folder, std::string_view pattern, Entries entries) {
    const auto dir = resolve(folder);
    if (!dir || !isFolder(*dir)) {
        throw FolderNotFound(std::string(folder));
    }
    // Each name with its folded form, so that the sort folds every name once.
    std::vector<std::pair<std::string, std::string>> found;
    forEachEntry(*dir, [&](const ListedEntry& entry) {
        const std::string_view utf8 = entry.name();
        const bool ascii = isAscii(utf8);
        if (ascii && !matchesPattern(pattern, utf8)) {
            return;
        }
        if (!entry.isFile() && (entries == Entries::Files || !entry.isFolder())) {
            return;
        }
        // A name holding "\\" is left out: no game path can name it.
        auto name = listedName(utf8);
        if (name && name->find('\\') == std::string::npos &&
            (ascii || matchesPattern(pattern, *name))) {
            std::string folded = text::upper(*name);
            found.emplace_back(std::move(folded), std::move(*name));
        }
    });
    std::sort(found.begin(), found.end());
    std::vector<std::string> names;
    names.reserve(found.size());
    for (auto& [folded, name] : found) {
        names.push_back(std::move(name));
    }
    return names;
}

bool listOrderLess(std::string_view a, std::string_view b) {
    // The order of the pairs (folded name, name): list() sorts on them.
    return text::lessFolded(a, b) || (text::equalFolded(a, b) && a < b);
}

bool matchesPattern(std::string_view pattern, std::string_view name) {
    // Greedy match with one back-track point: the last "*" seen.
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starP = std::string_view::npos;
    std::size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' ||
                    text::upperByte(static_cast<unsigned char>(pattern[p])) ==
                        text::upperByte(static_cast<unsigned char>(name[n])))) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

std::optional<std::string> fromNative(const fs::path& folder) {
    auto s = text::fromUtf8(folder.string());
    if (s) {
        while (s->size() > 1 && (s->back() == '/' || s->back() == '\\')) {
            s->pop_back();
        }
    }
    return s;
}

}  // namespace vh::fsys
