#include "campaign/campaign_files.h"

#include <array>
#include <charconv>

#include "data/errors.h"
#include "data/fsys.h"
#include "data/model.h"
#include "data/text.h"
#include "data/tokens.h"
#include "data/ui_texts.h"

namespace vh {
namespace {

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

// Refuses a text that holds one of the characters the file cannot carry.
void checkText(std::string_view text, std::string_view refused, std::string_view field, int e,
               int r, std::string_view file) {
    if (text.find_first_of(refused) != std::string_view::npos) {
        throw TextRefused("the " + std::string(field) + " of campaign row " + rowName(e, r) +
                              " holds a character that the file " + std::string(file) +
                              " cannot carry",
                          std::string(file));
    }
}

// Plain form: the digits, with "-" in front of a negative number.
void appendPlain(std::string& out, int number) {
    std::array<char, 16> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    out.append(digits.data(), result.ptr);
}

// Print form: a space (a "-" for a negative number), the digits and a space.
void appendPrint(std::string& out, int number) {
    if (number >= 0) {
        out += ' ';
    }
    appendPlain(out, number);
    out += ' ';
}

class TextRecordWriter {
  public:
    TextRecordWriter(std::string& out, std::string_view file) : out_(out), file_(file) {}

    void record(int e, int r, const CampaignRow& row) {
        e_ = e;
        r_ = r;
        appendPlain(out_, e);
        text(row.Map, "map");
        text(row.Scen, "scenario");
        text(row.Condition, "condition");
        number(row.Parent);
        number(row.RowNo);
        out_ += ',';
        out_ += row.Enabled ? kTrue : kFalse;
        number(row.Priority);
        text(row.Media, "media text");
        text(row.NextMap, "next map");
        text(row.NextScen, "next scenario");
        number(row.NextEntry);
        out_ += kLineEnd;
    }

  private:
    void text(std::string_view value, std::string_view field) {
        checkText(value, "\"\r\n", field, e_, r_, file_);
        out_ += ",\"";
        out_ += value;
        out_ += '"';
    }
    void number(int value) {
        out_ += ',';
        appendPlain(out_, value);
    }

    std::string& out_;
    std::string_view file_;
    int e_ = 0;
    int r_ = 0;
};

// One record line split at the commas that stand outside double quotes.
struct Field {
    std::string_view text;  // without its quotes; an unquoted field without surrounding spaces
    bool quoted = false;
};

std::vector<Field> splitRecord(std::string_view line, std::string_view file, int lineNo) {
    std::vector<Field> fields;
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
        fields.push_back(field);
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
        const std::vector<Field> f = splitRecord(line, file_, lineNo_);
        if (f.size() != kRecordFields) {
            fail("a campaign record has " + std::to_string(f.size()) + " fields instead of " +
                 std::to_string(kRecordFields));
        }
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
    std::string out;
    out.reserve((rows.size() + 1) * 96);
    TextRecordWriter writer(out, file);
    forEachWithStart(rows, [&writer](int e, int r, const CampaignRow& row) {
        if (row.inUse() || (e == 0 && r == 0)) {
            writer.record(e, r, row);
        }
    });
    return out;
}

std::string sSaveCampDat(const CampaignRows& rows, std::string_view file) {
    std::string out;
    out.reserve((rows.size() + 4) * 48);
    int entry = -1;
    bool blockOpen = false;
    const auto closeBlock = [&] {
        if (blockOpen) {
            out += "}";
            out += kLineEnd;
            blockOpen = false;
        }
    };
    forEachWithStart(rows, [&](int e, int r, const CampaignRow& row) {
        if (e != entry) {
            closeBlock();
            entry = e;
        }
        const bool start = e == 0 && r == 0;
        if (!row.Enabled && !start) {
            return;
        }
        if (r == 0 || r == 1) {
            appendPrint(out, e);
            out += kLineEnd;
            out += "{";
            out += kLineEnd;
            blockOpen = true;
            if (e != 0 && r != 0) {
                checkText(row.Scen, "\t\r\n", "scenario", e, r, file);
                out += row.Scen;
                out += kLineEnd;
            }
        }
        if (start) {
            out += "[NONE]";
            appendPrint(out, row.NextEntry);
            out += kLineEnd;
            return;
        }
        checkText(row.Condition, "\t\r\n", "condition", e, r, file);
        appendPlain(out, row.Priority);
        out += '\t';
        out += row.Condition;
        out += "\t[NONE]\t";
        if (row.NextMap == gStrCampSuccess) {
            out += "[WIN]";
        } else if (row.NextMap == gStrCampFailure) {
            out += "[LOSE]";
        } else {
            appendPlain(out, row.NextEntry);
        }
        out += kLineEnd;
    });
    closeBlock();
    return out;
}

std::vector<CampaignRecord> readCampText(std::string_view bytes, std::string_view file) {
    std::vector<CampaignRecord> records;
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

std::string campaignTextPath(const Model& model, std::string_view name) {
    return campaignsFolder(model) + "\\" + std::string(name) + ".txt";
}

std::string campaignGamePath(const Model& model, std::string_view name) {
    return gameCampaignsFolder(model) + "\\" + std::string(name) + ".dat";
}

void sGetCampData(Model& model, std::string_view open_campaign) {
    const std::string path = campaignTextPath(model, open_campaign);
    storeCampRecords(readCampText(fsys::readFile(path), path), model.gCampRows);
}

void saveCampaign(Model& model) {
    const std::string& name = model.gCampaign.gCampaignName;
    const std::string textPath = campaignTextPath(model, name);
    const std::string gamePath = campaignGamePath(model, name);
    const std::string textBytes = sSaveCampText(model.gCampRows, textPath);
    const std::string gameBytes = sSaveCampDat(model.gCampRows, gamePath);
    for (const std::string& folder : {campaignsFolder(model), gameCampaignsFolder(model)}) {
        if (!fsys::folderExists(folder)) {
            throw FileNotFound(folder);
        }
    }
    fsys::replaceFile(textPath, textBytes);
    fsys::replaceFile(gamePath, gameBytes);
    eraseCampaign(model);
}

}  // namespace vh
