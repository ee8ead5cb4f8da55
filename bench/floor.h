// The plain loops that the floors of the ratios are made of: the least work a correct program
// must do on the same bytes. A file is read with plain system calls, its lines and words are cut
// by hand, and what a reader keeps is stored; a file is written as a safe save must write it (a
// temporary file, synced, renamed over the target, the folder synced). Nothing here calls the
// editor's own readers or writers.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/fsys.h"

namespace vh::bench::plain {

// The file on disk that a model path names, found once before the timing starts.
inline std::filesystem::path nativePath(std::string_view modelPath) {
    const auto path = fsys::resolve(modelPath);
    if (!path) {
        throw std::runtime_error("no file " + std::string(modelPath));
    }
    return *path;
}

// The whole file: one open, one fstat, reads straight into the string.
inline std::string readPlain(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    return bytes;
}

// Calls onLine(line) for each line (CR LF or LF cut off) while it returns true.
template <class OnLine>
void forEachLine(std::string_view bytes, OnLine&& onLine) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (at < end) {
        const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
        const char* lf = found ? static_cast<const char*>(found) : end;
        const char* stop = lf > at && lf != end && lf[-1] == '\r' ? lf - 1 : lf;
        if (!onLine(std::string_view(at, static_cast<std::size_t>(stop - at)))) {
            return;
        }
        at = lf + 1;
    }
}

inline bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The words of a line, separated by runs of spaces and TABs.
class Words {
  public:
    explicit Words(std::string_view line) : rest_(line) {}

    // The next word; empty when none is left.
    std::string_view next() {
        skipBlanks();
        std::size_t n = 0;
        while (n < rest_.size() && !isBlank(rest_[n])) {
            ++n;
        }
        const std::string_view word = rest_.substr(0, n);
        rest_.remove_prefix(n);
        return word;
    }
    // What follows the words taken, without blanks at its ends.
    std::string_view rest() {
        skipBlanks();
        while (!rest_.empty() && isBlank(rest_.back())) {
            rest_.remove_suffix(1);
        }
        return rest_;
    }

  private:
    void skipBlanks() {
        while (!rest_.empty() && isBlank(rest_.front())) {
            rest_.remove_prefix(1);
        }
    }
    std::string_view rest_;
};

// The fields of a line separated by TABs, empty fields passed over.
class TabFields {
  public:
    explicit TabFields(std::string_view line) : rest_(line) {}

    // The next field; empty when none is left.
    std::string_view next() {
        while (!rest_.empty() && rest_.front() == '\t') {
            rest_.remove_prefix(1);
        }
        const std::size_t tab = std::min(rest_.find('\t'), rest_.size());
        const std::string_view field = rest_.substr(0, tab);
        rest_.remove_prefix(tab);
        return field;
    }

  private:
    std::string_view rest_;
};

inline bool commentLine(std::string_view line) {
    return line.find('{') != line.npos || line.find("//") != line.npos;
}

// Appends a field and the TABs after it, every comma of the field written as a TAB, so that the
// field's bytes are visited once.
inline void appendField(std::string& out, std::string_view field, std::size_t tabs) {
    const std::size_t at = out.size();
    out.append(field);
    for (char* c = out.data() + at; c != out.data() + out.size(); ++c) {
        *c = *c == ',' ? '\t' : *c;
    }
    out.append(tabs, '\t');
}

// The save a correct program must make: a temporary file beside the target, written, synced and
// closed, renamed over the target, then the folder synced.
inline void replacePlain(const std::filesystem::path& target, std::string_view bytes) {
    const std::filesystem::path temp = target.parent_path() / ("." + target.filename().string());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), target.c_str()) != 0) {
        throw std::runtime_error("cannot write " + target.string());
    }
    const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

}  // namespace vh::bench::plain
