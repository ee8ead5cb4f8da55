#include "data/campaign_files.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "data/errors.h"
#include "data/fsys.h"
#include "data/game_file.h"
#include "data/model.h"
#include "data/text.h"
#include "data/tokens.h"
#include "data/ui_texts.h"

namespace vh {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kTrue = "#TRUE#";
constexpr std::string_view kFalse = "#FALSE#";
constexpr std::size_t kRecordFields = 12;

// Calls visit(entry, row, element) for the start record (0, 0), written or not, and then for
// every other element, in (entry, row) order.
template <class Visit>
void forEachWithStart(const CampaignRows& rows, Visit&& visit) {
    visit(0, 0, rows.get(0, 0));
    rows.forEach([&visit](int e, int r, const CampaignRow& row) {
        if (e != 0 || r != 0) {
            visit(e, r, row);
        }
    });
}

std::string rowName(int e, int r) {
    return "(" + std::to_string(e) + ", " + std::to_string(r) + ")";
}

// The characters that a file cannot carry in a text.
constexpr std::string_view kRefusedInText = "\"\r\n";  // nothing escapes a quote or a line end
constexpr std::string_view kRefusedInGame = "\t\r\n";  // TAB separates a row line's fields

[[noreturn]] void refuseText(std::string_view field, int e, int r, std::string_view file) {
    throw TextRefused("the " + std::string(field) + " of campaign row " + rowName(e, r) +
                          " holds a character that its file cannot carry",
                      std::string(file));
}

// Refuses a text that holds one of the characters the file cannot carry.
void checkText(std::string_view text, std::string_view refused, std::string_view field, int e,
               int r, std::string_view file) {
    if (text.find_first_of(refused) != std::string_view::npos) {
        refuseText(field, e, r, file);
    }
}

// Appends the pieces of a file to its bytes.
class Bytes {
  public:
    // Room reserved for the bytes the file is expected to take; nothing is written into it.
    explicit Bytes(std::size_t expected) { bytes_.reserve(expected); }

    Bytes& operator<<(char c) {
        bytes_.push_back(c);
        return *this;
    }
    Bytes& operator<<(std::string_view text) {
        bytes_.append(text);
        return *this;
    }
    // Plain form: the digits, with "-" in front of a negative number.
    Bytes& plain(int number) {
        char digits[12];
        bytes_.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
        return *this;
    }
    // Print form: a space (a "-" for a negative number), the digits and a space.
    Bytes& print(int number) {
        if (number >= 0) {
            bytes_.push_back(' ');
        }
        return plain(number) << ' ';
    }

    std::string take() && { return std::move(bytes_); }

  private:
    std::string bytes_;
};

// The editor's file: the start record and every row in use, field by field.
class TextFileWriter {
  public:
    TextFileWriter(std::size_t rows, std::string_view file)
        : out_(rows * kExpectedRecord), file_(file) {}

    void visit(int e, int r, const CampaignRow& row) {
        if (!row.inUse() && (e != 0 || r != 0)) {
            return;
        }
        out_.plain(e);
        text(row.Map, "map", e, r);
        text(row.Scen, "scenario", e, r);
        text(row.Condition, "condition", e, r);
        out_ << ',';
        out_.plain(row.Parent) << ',';
        out_.plain(row.RowNo) << ',' << (row.Enabled ? kTrue : kFalse) << ',';
        out_.plain(row.Priority);
        text(row.Media, "media text", e, r);
        text(row.NextMap, "next map", e, r);
        text(row.NextScen, "next scenario", e, r);
        out_ << ',';
        out_.plain(row.NextEntry) << kLineEnd;
    }
    std::string take() && { return std::move(out_).take(); }

  private:
    // A record of a campaign as the editor makes it takes about this many bytes.
    static constexpr std::size_t kExpectedRecord = 112;

    // A text field in its quotes, after the test that the file can carry it.
    void text(std::string_view value, std::string_view field, int e, int r) {
        checkText(value, kRefusedInText, field, e, r, file_);
        out_ << ",\""sv << value << '"';
    }

    Bytes out_;
    std::string_view file_;
};

// The game's file: the start block, then per entry the header at row 0 or 1 (number, "{" and,
// for row 1, the scenario), a line per enabled row, and "}" after the entry's last row when a
// header was written.
class GameFileWriter {
  public:
    GameFileWriter(std::size_t rows, std::string_view file)
        : out_(rows * kExpectedRow), file_(file) {}

    void visit(int e, int r, const CampaignRow& row) {
        if (e != entry_) {
            closeBlock();
            entry_ = e;
        }
        const bool start = e == 0 && r == 0;
        if (!row.Enabled && !start) {
            return;
        }
        if (r == 0 || r == 1) {
            out_.print(e) << kLineEnd << '{' << kLineEnd;
            blockOpen_ = true;
            if (e != 0 && r != 0) {
                checkText(row.Scen, kRefusedInGame, "scenario", e, r, file_);
                out_ << row.Scen << kLineEnd;
            }
        }
        if (start) {
            out_ << "[NONE]"sv;
            out_.print(row.NextEntry) << kLineEnd;
            return;
        }
        checkText(row.Condition, kRefusedInGame, "condition", e, r, file_);
        out_.plain(row.Priority) << '\t' << row.Condition << "\t[NONE]\t"sv;
        if (row.NextMap == gStrCampSuccess) {
            out_ << "[WIN]"sv;
        } else if (row.NextMap == gStrCampFailure) {
            out_ << "[LOSE]"sv;
        } else {
            out_.plain(row.NextEntry);
        }
        out_ << kLineEnd;
    }
    std::string take() && {
        closeBlock();
        return std::move(out_).take();
    }

  private:
    // A row of a campaign as the editor makes it takes at most about this many bytes.
    static constexpr std::size_t kExpectedRow = 48;

    void closeBlock() {
        if (blockOpen_) {
            out_ << '}' << kLineEnd;
            blockOpen_ = false;
        }
    }

    Bytes out_;
    std::string_view file_;
    int entry_ = -1;
    bool blockOpen_ = false;
};

// One record line split at the commas that stand outside double quotes.
struct Field {
    std::string_view text;  // without its quotes; an unquoted field without surrounding spaces
    bool quoted = false;
};

// The fields of one record line: the first kRecordFields kept, all of them counted.
struct RecordFields {
    std::array<Field, kRecordFields> kept{};
    std::size_t count = 0;
};

RecordFields splitRecord(std::string_view line, std::string_view file, int lineNo) {
    RecordFields fields;
    std::size_t pos = 0;
    for (;;) {
        while (pos < line.size() && line[pos] == ' ') {
            ++pos;
        }
        Field field;
        if (pos < line.size() && line[pos] == '"') {
            const std::size_t close = line.find('"', pos + 1);
            if (close == std::string_view::npos) {
                throw FormatError("a text in the campaign record has no closing double quote",
                                  std::string(file), lineNo);
            }
            field = {line.substr(pos + 1, close - pos - 1), true};
            pos = close + 1;
            while (pos < line.size() && line[pos] == ' ') {
                ++pos;
            }
            if (pos < line.size() && line[pos] != ',') {
                throw FormatError("a text in the campaign record is followed by more than a comma",
                                  std::string(file), lineNo);
            }
        } else {
            const std::size_t comma = std::min(line.find(',', pos), line.size());
            field = {trimSpaces(line.substr(pos, comma - pos)), false};
            pos = comma;
        }
        if (fields.count < kRecordFields) {
            fields.kept[fields.count] = field;
        }
        ++fields.count;
        if (pos >= line.size()) {
            return fields;
        }
        ++pos;  // the comma
    }
}

// One record line, read field by field.
class RecordParser {
  public:
    // `cut`: the line is the last of the file and no line end follows it, so a record that
    // stops short there was cut off with the file.
    RecordParser(std::string_view file, int lineNo, bool cut)
        : file_(file), lineNo_(lineNo), cut_(cut) {}

    // The entry that the record names, and its row; the fields that are not texts are checked in
    // the order they stand in.
    std::pair<int, CampaignRow> parse(std::string_view line) const {
        RecordFields fields;
        try {
            fields = splitRecord(line, file_, lineNo_);
        } catch (const FormatError&) {
            if (!cut_) {
                throw;
            }
            endsTooSoon("inside a text");
        }
        if (fields.count < kRecordFields && cut_) {
            endsTooSoon("after " + std::to_string(fields.count) + " of its " +
                        std::to_string(kRecordFields) + " fields");
        }
        if (fields.count != kRecordFields) {
            fail("a campaign record has " + std::to_string(fields.count) +
                 (fields.count == 1 ? " field" : " fields") + " instead of " +
                 std::to_string(kRecordFields));
        }
        const std::array<Field, kRecordFields>& f = fields.kept;
        const int entry = number(f[0], "entry number");
        CampaignRow row;
        row.Parent = number(f[4], "parent entry");
        row.RowNo = number(f[5], "row number");
        row.Enabled = flag(f[6]);
        row.Priority = number(f[7], "priority");
        row.NextEntry = number(f[11], "next entry");
        if (entry < 0 || entry > kLastCampEntry) {
            fail("the entry number " + std::to_string(entry) + " lies outside 0 to " +
                 std::to_string(kLastCampEntry));
        }
        if (row.RowNo < 0 || row.RowNo > kLastCampRow) {
            fail("the row number " + std::to_string(row.RowNo) + " lies outside 0 to " +
                 std::to_string(kLastCampRow));
        }
        row.Map = f[1].text;
        row.Scen = f[2].text;
        row.Condition = f[3].text;
        row.Media = f[8].text;
        row.NextMap = f[9].text;
        row.NextScen = f[10].text;
        return {entry, std::move(row)};
    }

  private:
    [[noreturn]] void fail(const std::string& what) const {
        throw FormatError(what, std::string(file_), lineNo_);
    }

    [[noreturn]] void endsTooSoon(const std::string& where) const {
        throw FileEndsTooSoon(
            "line " + std::to_string(lineNo_) + ", a campaign record, stops " + where,
            std::string(file_), lineNo_);
    }

    int number(const Field& field, std::string_view what) const {
        const std::string_view digits = field.text;
        int value = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (field.quoted || digits.empty() || ec != std::errc{} ||
            end != digits.data() + digits.size() || value < -32768 || value > 32767) {
            fail("the " + std::string(what) + " \"" + std::string(digits) +
                 "\" is not a whole number from -32768 to 32767");
        }
        return value;
    }

    bool flag(const Field& field) const {
        if (!field.quoted && field.text == kTrue) {
            return true;
        }
        if (!field.quoted && field.text == kFalse) {
            return false;
        }
        fail("the flag \"" + std::string(field.text) + "\" is neither #TRUE# nor #FALSE#");
    }

    std::string_view file_;
    int lineNo_;
    bool cut_;
};

// True when the line just read is the last of the bytes and no line end follows it.
bool cutAtTheEnd(std::string_view bytes, const text::LineReader& reader) {
    return reader.atEnd() && !bytes.ends_with('\n');
}

bool blankLine(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// The journal of a campaign save while it puts its two files in place.
std::string campaignSaveJournal(const Model& model) {
    return campaignsFolder(model) + "\\.campaign-save";
}

}  // namespace

std::string sSaveCampText(const CampaignRows& rows, std::string_view file) {
    TextFileWriter text(rows.size() + 1, file);
    forEachWithStart(rows, [&](int e, int r, const CampaignRow& row) { text.visit(e, r, row); });
    return std::move(text).take();
}

std::string sSaveCampDat(const CampaignRows& rows, std::string_view file) {
    GameFileWriter game(rows.size() + 1, file);
    forEachWithStart(rows, [&](int e, int r, const CampaignRow& row) { game.visit(e, r, row); });
    return std::move(game).take();
}

CampaignFileBytes buildCampaignFiles(const CampaignRows& rows, std::string_view textFile,
                                     std::string_view gameFile) {
    const std::size_t count = rows.size() + 1;
    TextFileWriter text(count, textFile);
    GameFileWriter game(count, gameFile);
    forEachWithStart(rows, [&](int e, int r, const CampaignRow& row) {
        text.visit(e, r, row);
        game.visit(e, r, row);
    });
    return {std::move(text).take(), std::move(game).take()};
}

CampaignRows readCampRows(std::string_view bytes, std::string_view file) {
    CampaignRows rows;
    text::LineReader reader(bytes);
    while (const auto line = reader.next()) {
        if (!blankLine(*line)) {
            auto [entry, row] =
                RecordParser(file, reader.lineNumber(), cutAtTheEnd(bytes, reader)).parse(*line);
            rows.row(entry, row.RowNo) = std::move(row);
        }
    }
    return rows;
}

std::string campaignsFolder(const Model& model) {
    return model.gDataDir + "Campaigns";
}

std::string gameCampaignsFolder(const Model& model) {
    return model.gProgramDir + "\\Campaigns";
}

std::string campaignTextPath(const Model& model, std::string_view name) {
    return fsys::inFolder(campaignsFolder(model), std::string(name) + ".txt");
}

std::string campaignGamePath(const Model& model, std::string_view name) {
    return fsys::inFolder(gameCampaignsFolder(model), std::string(name) + ".dat");
}

std::vector<std::string> campaignNames(const Model& model) {
    const std::string folder = campaignsFolder(model);
    std::vector<std::string> names;
    if (!fsys::folderExists(folder)) {
        return names;
    }
    for (const std::string& file : fsys::list(folder, "*", fsys::Entries::Files)) {
        if (file.front() != '.') {
            names.push_back(file.substr(0, file.find('.')));
        }
    }
    return names;
}

bool campaignNameTaken(const Model& model, std::string_view name) {
    for (const std::string& file : fsys::list(campaignsFolder(model), "*", fsys::Entries::Files)) {
        if (file.size() > 4 &&
            text::equalFolded(std::string_view(file).substr(0, file.size() - 4), name)) {
            return true;
        }
    }
    return fsys::fileExists(campaignGamePath(model, name));
}

void sGetCampData(Model& model, std::string_view open_campaign) {
    const std::string path =
        inGameFolder(model, [&] { return campaignTextPath(model, open_campaign); });
    freshCampaignTables(model, readCampRows(readGameFile(model, path), model.gameRelative(path)));
}

bool settleCampaignSave(const Model& model) {
    return inGameFolder(model, [&] {
        return fsys::settleReplacement(campaignSaveJournal(model),
                                       {campaignsFolder(model), gameCampaignsFolder(model)});
    });
}

void saveCampaign(Model& model) {
    const std::string& name = model.gCampaign.gCampaignName;
    const std::string textPath = inGameFolder(model, [&] { return campaignTextPath(model, name); });
    const std::string gamePath = inGameFolder(model, [&] { return campaignGamePath(model, name); });
    const CampaignFileBytes bytes = buildCampaignFiles(
        model.gCampRows, model.gameRelative(textPath), model.gameRelative(gamePath));
    inGameFolder(model, [&] {
        for (const std::string& folder : {campaignsFolder(model), gameCampaignsFolder(model)}) {
            if (!fsys::folderExists(folder)) {
                throw FolderNotFound(folder);
            }
        }
        // Both files are written before either replaces its old file, and they replace them as
        // one: the two stay a pair.
        settleCampaignSave(model);
        fsys::replaceFiles({{textPath, bytes.text}, {gamePath, bytes.game}},
                           campaignSaveJournal(model));
    });
    eraseCampaign(model);
}

}  // namespace vh
