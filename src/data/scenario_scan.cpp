#include "data/scenario_scan.h"

#ifdef __linux__
#include <sched.h>
#endif

#include <algorithm>
#include <array>
#include <cstddef>
#include <system_error>

#include "data/errors.h"
#include "data/fsys.h"
#include "data/text.h"
#include "data/tokens.h"

namespace vh {

namespace {

constexpr std::string_view kMapKey = "MapName";

bool holdsMapKey(std::string_view line) {
    constexpr std::string_view key = "mapname";
    if (line.size() < key.size()) {
        return false;
    }
    for (std::size_t i = 0; i + key.size() <= line.size(); ++i) {
        std::size_t k = 0;
        while (k < key.size() && (static_cast<unsigned char>(line[i + k]) | 0x20) == key[k]) {
            ++k;
        }
        if (k == key.size()) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::string_view> sScanMapName(std::string_view line) {
    if (!holdsMapKey(line)) {
        return std::nullopt;
    }
    // The key and one character after it; where "MapName" is not spelled exactly, the first 7.
    const std::size_t exact = line.find(kMapKey);
    const std::size_t drop = (exact == std::string_view::npos ? 0 : exact + 1) + kMapKey.size();
    std::string_view value = drop >= line.size() ? std::string_view{} : line.substr(drop);
    if (const std::size_t tab = value.rfind('\t'); tab != std::string_view::npos) {
        value.remove_prefix(tab + 1);
    }
    return trimSpaces(value);
}

std::string_view sListedScenName(std::string_view fileName) {
    if (const std::size_t underscore = fileName.find('_'); underscore != std::string_view::npos) {
        fileName.remove_prefix(underscore + 1);
    }
    return fileName.substr(0, fileName.find('.'));
}

std::string ScannedScenario::BaseName() const {
    return FileName.substr(0, FileName.rfind('.'));
}

bool ScannedScenario::namesMap(std::string_view map) const {
    for (const auto& value : MapValues) {
        if (value == map) {
            return true;
        }
    }
    return false;
}

namespace {

// The line of the bytes that holds the byte at `at`, without its line end (as LineReader cuts
// it), and where the next line starts.
std::string_view lineAround(std::string_view bytes, std::size_t at, std::size_t& next) {
    const std::size_t lf = bytes.rfind('\n', at);
    const std::size_t start = lf == std::string_view::npos ? 0 : lf + 1;
    std::size_t end = bytes.find('\n', at);
    next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end == std::string_view::npos) {
        end = bytes.size();
    } else if (end > start && bytes[end - 1] == '\r') {
        --end;
    }
    return bytes.substr(start, end - start);
}

// The last line of the bytes, as LineReader gives it last; nothing for empty bytes.
std::optional<std::string_view> lastLine(std::string_view bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    const bool ended = bytes.back() == '\n';  // the final line end gives no extra line
    const std::string_view body = ended ? bytes.substr(0, bytes.size() - 1) : bytes;
    const std::size_t lf = body.rfind('\n');
    std::string_view line = lf == std::string_view::npos ? body : body.substr(lf + 1);
    if (ended && !line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

// Finds "mapname" with letter case ignored. Folding bit 0x20 compares letters only, and the key
// is letters only. The bytes are looked at a block at a time for an "m" with a "p" two bytes on,
// a test the compiler makes on many bytes at once; only a block that holds one is looked into.
class MapKeySearch {
  public:
    // The position of the first find at or after `from`, or npos.
    static std::size_t find(std::string_view bytes, std::size_t from) {
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        const std::size_t n = bytes.size();
        std::size_t at = from;
        while (at + kBlock + kKey.size() <= n) {
            unsigned char hits = 0;
            for (std::size_t k = 0; k < kBlock; ++k) {
                hits |= static_cast<unsigned char>(((data[at + k] | 0x20u) == 'm') &
                                                   ((data[at + k + 2] | 0x20u) == 'p'));
            }
            if (hits != 0) {
                for (std::size_t k = 0; k < kBlock; ++k) {
                    if (keyAt(data + at + k)) {
                        return at + k;
                    }
                }
            }
            at += kBlock;
        }
        for (; at + kKey.size() <= n; ++at) {
            if (keyAt(data + at)) {
                return at;
            }
        }
        return std::string_view::npos;
    }

  private:
    static constexpr std::string_view kKey = "mapname";
    static constexpr std::size_t kBlock = 32;

    static bool keyAt(const unsigned char* p) {
        for (std::size_t k = 0; k < kKey.size(); ++k) {
            if ((p[k] | 0x20u) != static_cast<unsigned char>(kKey[k])) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace

ScannedScenario sScanScenarioBytes(std::string fileName, std::string_view bytes) {
    ScannedScenario file;
    file.ListedName = sListedScenName(fileName);
    file.FileName = std::move(fileName);
    // Only the lines that hold the key matter, and a file has few of them: the key is searched
    // in the whole file, and only the lines around the finds are cut.
    std::size_t from = 0;
    for (std::size_t at = MapKeySearch::find(bytes, from); at != std::string_view::npos;
         at = MapKeySearch::find(bytes, from)) {
        const std::string_view line = lineAround(bytes, at, from);
        if (!CommentLine(line)) {
            if (const auto value = sScanMapName(line)) {
                file.MapValues.emplace_back(*value);
            }
        }
    }
    const auto last = lastLine(bytes);
    file.EndsInComment = last && CommentLine(*last);
    return file;
}

namespace {
constexpr std::size_t kBatch = 32;  // the files a thread takes at once

// The threads of a process share one table of open files, and every open and close takes its
// lock: threads that open files by the thousand wait on each other there. A helper takes a table
// of its own, a copy (the folder it reads from stays open in it); whatever it opens it closes.
// Locks on files are not touched: the kernel ties a file lock to the table that took it, or to
// the open file itself, never to a copy. Where this is refused the helper uses the shared table.
void ownFileTable() {
#ifdef __linux__
    ::unshare(CLONE_FILES);
#endif
}
}  // namespace

SharedScan::SharedScan(std::string scenariosDir, KeepBytes keep)
    : dir_(std::move(scenariosDir)), keep_(std::move(keep)) {}

SharedScan::~SharedScan() {
    std::call_once(listed_, [] {});  // a listing under way ends first: it may begin threads
    std::vector<std::thread> threads;
    {
        const std::lock_guard lock(mutex_);
        threads.swap(threads_);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

void SharedScan::begin() {
    const std::lock_guard lock(mutex_);
    startHelper();
}

bool SharedScan::startHelper() {
    try {
        threads_.emplace_back([this] {
            list();
            ownFileTable();
            help();
        });
        return true;
    } catch (const std::system_error&) {
        return false;  // no thread to be had: take() scans what no helper has begun
    }
}

void SharedScan::list() {
    std::call_once(listed_, [this] {
        try {
            files_.emplace(dir_, "*.kmv");
        } catch (const FileNotFound&) {
            return;  // no folder: no files
        } catch (...) {
            const std::lock_guard lock(mutex_);
            fault_ = std::current_exception();
            return;
        }
        // Scanning waits mostly on opening and reading files: a few threads help, one for each
        // so many files.
        constexpr std::size_t kFilesPerThread = 256;
        constexpr std::size_t kMostThreads = 3;
        const std::size_t count = files_->names().size();
        scanned_.resize(count);
        kept_.resize(keep_ ? count : 0);
        batches_ = (count + kBatch - 1) / kBatch;
        const std::size_t helpers = std::min<std::size_t>(
            {count / kFilesPerThread, kMostThreads, std::thread::hardware_concurrency()});
        const std::lock_guard lock(mutex_);
        std::size_t started = 0;
        while (started < helpers && startHelper()) {
            ++started;
        }
    });
}

void SharedScan::help() {
    list();
    std::string bytes;  // one buffer for every file this thread reads
    for (std::size_t batch = nextBatch_++; batch < batches_; batch = nextBatch_++) {
        scanBatch(batch, bytes);
    }
}

bool SharedScan::helpOnce() {
    list();
    const std::size_t batch = nextBatch_++;
    if (batch >= batches_) {
        return false;
    }
    std::string bytes;
    scanBatch(batch, bytes);
    return true;
}

void SharedScan::scanBatch(std::size_t batch, std::string& bytes) {
    std::exception_ptr fault;
    try {
        const std::size_t end = std::min(scanned_.size(), (batch + 1) * kBatch);
        for (std::size_t i = batch * kBatch; i < end; ++i) {
            if (files_->readInto(i, bytes)) {
                scanned_[i] = sScanScenarioBytes(files_->names()[i], bytes);
                if (keep_ && keep_(*scanned_[i])) {
                    kept_[i] = bytes;
                }
            }
        }
    } catch (...) {
        fault = std::current_exception();
    }
    const std::lock_guard lock(mutex_);
    if (fault && !fault_) {
        fault_ = fault;
    }
    if (++scannedBatches_ == batches_) {
        allScanned_.notify_all();
    }
}

std::vector<ScannedScenario> SharedScan::take() {
    std::vector<KeptBytes> kept;
    return take(kept);
}

std::vector<ScannedScenario> SharedScan::take(std::vector<KeptBytes>& kept) {
    kept.clear();
    help();
    {
        std::unique_lock lock(mutex_);
        allScanned_.wait(lock, [this] { return scannedBatches_ == batches_; });
        if (fault_) {
            std::rethrow_exception(fault_);
        }
    }
    std::vector<ScannedScenario> scan;
    scan.reserve(scanned_.size());
    for (std::size_t i = 0; i < scanned_.size(); ++i) {
        if (scanned_[i]) {
            if (i < kept_.size() && kept_[i]) {
                kept.push_back({scanned_[i]->FileName, std::move(*kept_[i])});
            }
            scan.push_back(std::move(*scanned_[i]));
        }
    }
    return scan;
}

std::vector<ScannedScenario> sScanScenarios(std::string_view scenariosDir) {
    SharedScan scan{std::string(scenariosDir)};
    return scan.take();
}

std::vector<ScannedScenario> sScanScenarios(std::string_view scenariosDir, const KeepBytes& keep,
                                            std::vector<KeptBytes>& kept) {
    SharedScan scan{std::string(scenariosDir), keep};
    return scan.take(kept);
}

std::vector<const ScannedScenario*> scenariosOfMap(const std::vector<ScannedScenario>& scan,
                                                   std::string_view map) {
    std::vector<const ScannedScenario*> files;
    if (map.empty()) {
        return files;
    }
    for (const auto& file : scan) {
        if (!file.EndsInComment && file.namesMap(map)) {
            files.push_back(&file);
        }
    }
    return files;
}

}  // namespace vh
