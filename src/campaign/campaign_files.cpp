#include "campaign/campaign_files.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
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

// The three characters that a file cannot carry in a text, as a table by byte. The test reads
// every character without a branch: a save tests tens of thousands of texts.
class RefusedChars {
  public:
    constexpr RefusedChars(char a, char b, char c) {
        refused_[static_cast<unsigned char>(a)] = 1;
        refused_[static_cast<unsigned char>(b)] = 1;
        refused_[static_cast<unsigned char>(c)] = 1;
    }
    bool anyIn(std::string_view text) const {
        unsigned char found = 0;
        for (const char ch : text) {
            found |= refused_[static_cast<unsigned char>(ch)];
        }
        return found != 0;
    }

  private:
    std::array<unsigned char, 256> refused_{};
};

constexpr RefusedChars kRefusedInText('"', '\r', '\n');   // nothing escapes a quote or a line end
constexpr RefusedChars kRefusedInGame('\t', '\r', '\n');  // TAB separates a row line's fields

[[noreturn]] void refuseText(std::string_view field, int e, int r, std::string_view file) {
    throw TextRefused("the " + std::string(field) + " of campaign row " + rowName(e, r) +
                          " holds a character that its file cannot carry",
                      std::string(file));
}

// Refuses a text that holds one of the characters the file cannot carry.
void checkText(std::string_view text, const RefusedChars& refused, std::string_view field, int e,
               int r, std::string_view file) {
    if (refused.anyIn(text)) {
        refuseText(field, e, r, file);
    }
}

// Writes piece after piece through a plain pointer, after the file's bytes made room for them: a
// save writes tens of thousands of short fields.
class Cursor {
  public:
    // The most characters of an int in plain or print form.
    static constexpr std::size_t kNumberRoom = 12;

    explicit Cursor(char* at) : at_(at) {}
    char* at() const { return at_; }

    Cursor& operator<<(char c) {
        *at_++ = c;
        return *this;
    }
    Cursor& operator<<(std::string_view text) {
        std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
        return *this;
    }
    // Plain form: the digits, with "-" in front of a negative number.
    Cursor& plain(int number) {
        at_ = std::to_chars(at_, at_ + kNumberRoom, number).ptr;
        return *this;
    }
    // Print form: a space (a "-" for a negative number), the digits and a space.
    Cursor& print(int number) {
        if (number >= 0) {
            *at_++ = ' ';
        }
        return plain(number) << ' ';
    }

  private:
    char* at_;
};

// The bytes of a file being built.
class FileBytes {
  public:
    // Starts with room for the bytes the file is expected to take.
    explicit FileBytes(std::size_t expected) : bytes_(expected, '\0') {}

    // A cursor at the end of the bytes, with room for n more.
    Cursor room(std::size_t n) {
        if (bytes_.size() - used_ < n) {
            bytes_.resize(std::max(2 * bytes_.size(), used_ + n));
        }
        return Cursor(bytes_.data() + used_);
    }
    // The bytes end where the cursor stands.
    void done(const Cursor& cursor) {
        used_ = static_cast<std::size_t>(cursor.at() - bytes_.data());
    }

    std::string take() && {
        bytes_.resize(used_);
        return std::move(bytes_);
    }

  private:
    std::string bytes_;
    std::size_t used_ = 0;
};

// The editor's file: the start record and every row in use, field by field.
class TextFileWriter {
  public:
    TextFileWriter(std::size_t rows, std::string_view file)
        : bytes_(rows * kExpectedRecord), file_(file) {}

    void visit(int e, int r, const CampaignRow& row) {
        if (!row.inUse() && (e != 0 || r != 0)) {
            return;
        }
        const std::array<std::string_view, 6> texts{row.Map,   row.Scen,    row.Condition,
                                                    row.Media, row.NextMap, row.NextScen};
        std::size_t room = kFixedRoom;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (kRefusedInText.anyIn(texts[i])) {
                static constexpr std::array<std::string_view, 6> kNames{
                    "map", "scenario", "condition", "media text", "next map", "next scenario"};
                refuseText(kNames[i], e, r, file_);
            }
            room += texts[i].size();
        }
        Cursor out = bytes_.room(room);
        out.plain(e);
        text(out, row.Map);
        text(out, row.Scen);
        text(out, row.Condition);
        out << ',';
        out.plain(row.Parent) << ',';
        out.plain(row.RowNo) << ',' << (row.Enabled ? kTrue : kFalse) << ',';
        out.plain(row.Priority);
        text(out, row.Media);
        text(out, row.NextMap);
        text(out, row.NextScen);
        out << ',';
        out.plain(row.NextEntry) << kLineEnd;
        bytes_.done(out);
    }
    std::string take() && { return std::move(bytes_).take(); }

  private:
    // Room for a record without its texts: six numbers, commas, quotes, the flag, the line end.
    static constexpr std::size_t kFixedRoom = 6 * Cursor::kNumberRoom + 11 + 12 + 7 + 2;
    static constexpr std::size_t kExpectedRecord = 128;

    static void text(Cursor& out, std::string_view value) { out << ',' << '"' << value << '"'; }

    FileBytes bytes_;
    std::string_view file_;
};

// The game's file: the start block, then per entry the header at row 0 or 1 (number, "{" and,
// for row 1, the scenario), a line per enabled row, and "}" after the entry's last row when a
// header was written.
class GameFileWriter {
  public:
    GameFileWriter(std::size_t rows, std::string_view file)
        : bytes_(rows * kExpectedRow), file_(file) {}

    void visit(int e, int r, const CampaignRow& row) {
        if (e != entry_) {
            closeBlock();
            entry_ = e;
        }
        const bool start = e == 0 && r == 0;
        if (!row.Enabled && !start) {
            return;
        }
        Cursor out = bytes_.room(row.Scen.size() + row.Condition.size() + kFixedRoom);
        if (r == 0 || r == 1) {
            out.print(e) << kLineEnd << '{' << kLineEnd;
            blockOpen_ = true;
            if (e != 0 && r != 0) {
                checkText(row.Scen, kRefusedInGame, "scenario", e, r, file_);
                out << row.Scen << kLineEnd;
            }
        }
        if (start) {
            out << "[NONE]"sv;
            out.print(row.NextEntry) << kLineEnd;
        } else {
            checkText(row.Condition, kRefusedInGame, "condition", e, r, file_);
            out.plain(row.Priority) << '\t' << row.Condition << "\t[NONE]\t"sv;
            if (row.NextMap == gStrCampSuccess) {
                out << "[WIN]"sv;
            } else if (row.NextMap == gStrCampFailure) {
                out << "[LOSE]"sv;
            } else {
                out.plain(row.NextEntry);
            }
            out << kLineEnd;
        }
        bytes_.done(out);
    }
    std::string take() && {
        closeBlock();
        return std::move(bytes_).take();
    }

  private:
    // Room for a row's lines without its scenario and condition.
    static constexpr std::size_t kFixedRoom = 4 * Cursor::kNumberRoom + 32;
    static constexpr std::size_t kExpectedRow = 64;

    void closeBlock() {
        if (blockOpen_) {
            Cursor out = bytes_.room(3);
            out << '}' << kLineEnd;
            bytes_.done(out);
            blockOpen_ = false;
        }
    }

    FileBytes bytes_;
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

class RecordParser {
  public:
    RecordParser(std::string_view file, int lineNo) : file_(file), lineNo_(lineNo) {}

    CampaignRecord parse(std::string_view line) const {
        const RecordFields fields = splitRecord(line, file_, lineNo_);
        if (fields.count != kRecordFields) {
            fail("a campaign record has " + std::to_string(fields.count) + " fields instead of " +
                 std::to_string(kRecordFields));
        }
        const std::array<Field, kRecordFields>& f = fields.kept;
        CampaignRecord record;
        record.entry = number(f[0], "entry number");
        CampaignRow& row = record.row;
        row.Map = text(f[1]);
        row.Scen = text(f[2]);
        row.Condition = text(f[3]);
        row.Parent = number(f[4], "parent entry");
        row.RowNo = number(f[5], "row number");
        row.Enabled = flag(f[6]);
        row.Priority = number(f[7], "priority");
        row.Media = text(f[8]);
        row.NextMap = text(f[9]);
        row.NextScen = text(f[10]);
        row.NextEntry = number(f[11], "next entry");
        if (record.entry < 0 || record.entry > kLastCampEntry) {
            fail("the entry number " + std::to_string(record.entry) + " lies outside 0 to " +
                 std::to_string(kLastCampEntry));
        }
        if (row.RowNo < 0 || row.RowNo > kLastCampRow) {
            fail("the row number " + std::to_string(row.RowNo) + " lies outside 0 to " +
                 std::to_string(kLastCampRow));
        }
        return record;
    }

  private:
    [[noreturn]] void fail(const std::string& what) const {
        throw FormatError(what, std::string(file_), lineNo_);
    }

    static std::string text(const Field& field) { return std::string(field.text); }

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
};

bool blankLine(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

std::string campaignsFolder(const Model& model) {
    return model.gDataDir + "Campaigns";
}

std::string gameCampaignsFolder(const Model& model) {
    return model.gProgramDir + "\\Campaigns";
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

std::vector<CampaignRecord> readCampText(std::string_view bytes, std::string_view file) {
    std::vector<CampaignRecord> records;
    records.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    text::LineReader reader(bytes);
    while (const auto line = reader.next()) {
        if (!blankLine(*line)) {
            records.push_back(RecordParser(file, reader.lineNumber()).parse(*line));
        }
    }
    return records;
}

void storeCampRecords(const std::vector<CampaignRecord>& records, CampaignRows& rows) {
    for (const CampaignRecord& record : records) {
        rows.row(record.entry, record.row.RowNo) = record.row;
    }
}

void storeCampRecords(std::vector<CampaignRecord>&& records, CampaignRows& rows) {
    for (CampaignRecord& record : records) {
        rows.row(record.entry, record.row.RowNo) = std::move(record.row);
    }
    records.clear();
}

std::string campaignTextPath(const Model& model, std::string_view name) {
    return fsys::inFolder(campaignsFolder(model), std::string(name) + ".txt");
}

std::string campaignGamePath(const Model& model, std::string_view name) {
    return fsys::inFolder(gameCampaignsFolder(model), std::string(name) + ".dat");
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
    std::vector<CampaignRecord> records =
        readCampText(readGameFile(model, path), model.gameRelative(path));
    freshCampaignTables(model);
    storeCampRecords(std::move(records), model.gCampRows);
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
                throw FileNotFound(folder);
            }
        }
        // Both files are written before either replaces its old file: the two stay in step.
        fsys::replaceFiles({{textPath, bytes.text}, {gamePath, bytes.game}});
    });
    eraseCampaign(model);
}

}  // namespace vh
