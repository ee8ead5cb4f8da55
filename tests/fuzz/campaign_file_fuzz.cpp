// The campaign editor's file on any bytes, with a write-read-write oracle: what the reader
// accepts is stored into the rows (the reader straight into a table gives the same rows); when the
// writer accepts them, the file it writes reads back and is written again byte for byte. The game's
// file is built from the same rows, alone and beside the editor's file, with the same bytes.
#include <optional>
#include <string>
#include <utility>

#include "data/campaign_files.h"
#include "data/errors.h"
#include "fuzz_input.h"

using vh::fuzz::require;

namespace {

constexpr std::string_view kFile = "ScenShell\\Data\\Campaigns\\X.txt";
constexpr std::string_view kGameFile = "Campaigns\\X.dat";

// The rows of the file read record by record; read straight into a table it gives the same rows,
// or is refused as well.
std::optional<vh::CampaignRows> read(std::string_view bytes) {
    std::optional<vh::CampaignRows> rows(std::in_place);
    try {
        vh::storeCampRecords(vh::readCampText(bytes, kFile), *rows);
    } catch (const vh::FormatError&) {
        rows.reset();
    }
    std::optional<vh::CampaignRows> table;
    try {
        table = vh::readCampRows(bytes, kFile);
    } catch (const vh::FormatError&) {
    }
    require(rows == table, "the file read into a table differs from its records");
    return rows;
}

std::optional<std::string> save(const vh::CampaignRows& rows) {
    try {
        return vh::sSaveCampText(rows, kFile);
    } catch (const vh::TextRefused&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto rows = read(vh::fuzz::bytesOf(data, size));
    if (!rows) {
        return 0;
    }
    std::optional<std::string> game;
    try {
        game = vh::sSaveCampDat(*rows, kGameFile);
    } catch (const vh::TextRefused&) {
    }
    const auto written = save(*rows);
    if (written && game) {
        const vh::CampaignFileBytes both = vh::buildCampaignFiles(*rows, kFile, kGameFile);
        require(both.text == *written && both.game == *game,
                "both files built together differ from each built alone");
    }
    if (!written) {
        return 0;
    }
    const auto again = read(*written);
    require(again.has_value(), "the reader refuses what the writer wrote");
    const auto rewritten = save(*again);
    require(rewritten.has_value(), "the writer refuses what it wrote");
    require(*rewritten == *written, "a saved campaign does not come back byte for byte");
    return 0;
}
