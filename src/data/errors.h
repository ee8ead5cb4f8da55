// Typed errors of the core. Every reader, writer and file operation reports failure with one of
// these; the windows turn them into a message and leave the model as it was.
#pragma once

#include <stdexcept>
#include <string>

namespace vh {

// Base of every error the core raises. `file` names the file once, relative to the game folder
// (the functions that know the game folder make it so; see inGameFolder in game_file.h); the
// description never repeats it. `line` is 1-based, 0 when no line applies.
class CoreError : public std::runtime_error {
  public:
    CoreError(const std::string& what, std::string file, int line = 0)
        : std::runtime_error(what), file_(std::move(file)), line_(line) {}
    const std::string& file() const { return file_; }
    int line() const { return line_; }
    // Names the file as the user knows it, where the layer that raised the error did not.
    void renameFile(std::string file) { file_ = std::move(file); }

  private:
    std::string file_;
    int line_;
};

// A file or folder that should exist does not.
class FileNotFound : public CoreError {
  public:
    explicit FileNotFound(const std::string& file) : CoreError("file not found", file) {}
};

// A file that exists could not be opened or read; the reason is the system's.
class FileUnreadable : public CoreError {
  public:
    explicit FileUnreadable(const std::string& file, const std::string& reason = {})
        : CoreError("file cannot be read" + (reason.empty() ? "" : ": " + reason), file) {}
};

// A file could not be written, replaced or deleted. The old file, if any, is whole.
class FileNotWritable : public CoreError {
  public:
    explicit FileNotWritable(const std::string& file, const std::string& reason = {})
        : CoreError("file cannot be written" + (reason.empty() ? "" : ": " + reason), file) {}
};

// A path whose ".." would leave the folder it starts from: the editor touches only files under
// the game folder.
class PathOutsideFolder : public CoreError {
  public:
    explicit PathOutsideFolder(const std::string& file)
        : CoreError("a path that leaves its folder", file) {}
};

// The contents of a file do not follow its format.
class FormatError : public CoreError {
  public:
    FormatError(const std::string& what, std::string file, int line)
        : CoreError(what, std::move(file), line) {}
};

// A value goes past a bound that a screen or a file format fixes.
class BoundExceeded : public CoreError {
  public:
    explicit BoundExceeded(const std::string& what, std::string file = {}, int line = 0)
        : CoreError(what, std::move(file), line) {}
};

// A text that the file format cannot carry (it would be lost or misread on reading back).
class TextRefused : public CoreError {
  public:
    explicit TextRefused(const std::string& what, std::string file = {})
        : CoreError(what, std::move(file)) {}
};

}  // namespace vh
