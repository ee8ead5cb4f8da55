// The line rules and tokenizers of every text file the editor reads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vh {

// The text the cell tokenizer leaves in the line once its last word has been taken.
inline constexpr std::string_view kKillSub = "killSub";

// Takes the word before the first space of the line and leaves the trimmed rest in the line.
// With no space left the word is the whole line and the line keeps it, so asking again gives
// the last word again: readers of fixed-format lines rely on that.
std::string sGetToken(std::string& line);

// As sGetToken, but with no space left the line becomes "killSub", which ends a cell list.
// The main window's start-cell parser is this same function.
std::string sGetCellToken(std::string& line);

// The same two tokenizers over a view of the line, for readers that cut many lines: the token
// and the rest are views into the line's own text (or into kKillSub), so nothing is copied.
std::string_view sGetToken(std::string_view& line);
std::string_view sGetCellToken(std::string_view& line);

// A line that holds "{" or "//" anywhere.
bool CommentLine(std::string_view line);

// Every TAB becomes one space; the length stays.
void applyTabRule(std::string& line);

// Leading and trailing spaces (only the space character) removed.
std::string_view trimSpaces(std::string_view line);
void applyTrimRule(std::string& line);

}  // namespace vh
