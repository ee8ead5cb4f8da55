// The campaign editor's file on any bytes, with a write-read-write oracle: when the writer accepts
// the rows that the reader gives, the file it writes reads back and is written again byte for
// byte. The game's file is built from the same rows, alone and beside the editor's file, with the
// same bytes.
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

// The rows of the file, or nothing when the reader refuses it.
std::optional<vh::CampaignRows> read(std::string_view bytes) {
    try {
        return vh::readCampRows(bytes, kFile);
    } catch (const vh::FormatError&) {
        return std::nullopt;
    }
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
