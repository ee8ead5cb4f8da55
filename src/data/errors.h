// Typed errors of the core. Every reader, writer and file operation reports failure with one of
// these; the windows turn them into a message and leave the model as it was.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace vh {

// The text with its first letter made a capital (ASCII), as a sentence begins.
inline std::string sentenceCase(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

// The text with its first letter made small (ASCII), as a clause after a colon goes on. A word
// of capitals ("EOF") stays.
inline std::string clauseCase(std::string text) {
    const bool word =
        text.size() > 1 && text[0] >= 'A' && text[0] <= 'Z' && !(text[1] >= 'A' && text[1] <= 'Z');
    if (word) {
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    }
    return text;
}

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

    // What went wrong, as the user reads it: one or two plain sentences that name the file as
    // `shown` (the file as the user knows it) and the line where they are known.
    virtual std::string cause(const std::string& shown) const {
        std::string text = sentenceCase(what());
        if (!shown.empty()) {
            text += " (" + shown + (line_ > 0 ? ", line " + std::to_string(line_) : "") + ")";
        }
        return text + ".";
    }

  private:
    std::string file_;
    int line_;
};

// A file that should exist does not (or a folder, where FolderNotFound is not thrown).
class FileNotFound : public CoreError {
  public:
    explicit FileNotFound(const std::string& file) : CoreError("file not found", file) {}
    std::string cause(const std::string& shown) const override {
        return "The file " + shown + " could not be found.";
    }

  protected:
    FileNotFound(const std::string& what, const std::string& file) : CoreError(what, file) {}
};

// A folder that should exist does not.
class FolderNotFound : public FileNotFound {
  public:
    explicit FolderNotFound(const std::string& folder) : FileNotFound("folder not found", folder) {}
    std::string cause(const std::string& shown) const override {
        return "The folder " + shown + " could not be found.";
    }
};

// A file that could not be reached as the action needed; `reason` says why where known (the
// system's words).
class FileAccessError : public CoreError {
  public:
    const std::string& reason() const { return reason_; }
    std::string cause(const std::string& shown) const override {
        return "The file " + shown + " could not be " + done_ +
               (reason_.empty() ? "" : ": " + clauseCase(reason_)) + ".";
    }

  protected:
    // `done`: what could not be done to the file ("read", "written").
    FileAccessError(const std::string& done, const std::string& file, const std::string& reason)
        : CoreError("file cannot be " + done + (reason.empty() ? "" : ": " + reason), file),
          done_(done),
          reason_(reason) {}

  private:
    std::string done_;
    std::string reason_;
};

// A file that exists but could not be opened or read.
class FileUnreadable : public FileAccessError {
  public:
    explicit FileUnreadable(const std::string& file, const std::string& reason = {})
        : FileAccessError("read", file, reason) {}
};

// A file could not be written, replaced or deleted. The old file, if any, is whole.
class FileNotWritable : public FileAccessError {
  public:
    explicit FileNotWritable(const std::string& file, const std::string& reason = {})
        : FileAccessError("written", file, reason) {}
};

// A path whose ".." would leave the folder it starts from: the editor touches only files under
// the game folder.
class PathOutsideFolder : public CoreError {
  public:
    explicit PathOutsideFolder(const std::string& file)
        : CoreError("a path that leaves its folder", file) {}
    std::string cause(const std::string& shown) const override {
        return "The path " + shown + " leads out of the folder it starts from.";
    }
};

// The contents of a file do not follow its format.
class FormatError : public CoreError {
  public:
    FormatError(const std::string& what, std::string file, int line)
        : CoreError(what, std::move(file), line) {}
    std::string cause(const std::string& shown) const override {
        const std::string where =
            line() > 0 ? "Line " + std::to_string(line()) + " of " + shown : shown;
        return where + " cannot be read: " + what() + ".";
    }
};

// A file that ends inside a record or a section: what it holds is cut short. The description
// says what was cut short and where it begins ("line 12, a character line, stops before its
// health"); `line` is that line.
class FileEndsTooSoon : public FormatError {
  public:
    FileEndsTooSoon(const std::string& what, std::string file, int line)
        : FormatError(what, std::move(file), line) {}
    std::string cause(const std::string& shown) const override {
        return "The file " + shown + " ends too soon: " + what() + ".";
    }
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
