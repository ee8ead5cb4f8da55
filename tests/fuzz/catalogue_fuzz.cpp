// The character catalogue reader on any bytes: it never fails, and what it gives holds together.
#include "data/catalogue.h"
#include "fuzz_input.h"

using vh::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const vh::Catalogue catalogue = vh::parseCatalogue(vh::fuzz::bytesOf(data, size));
    // Counts of entries whose class is a suspect or a hostage, set against the catalogue's name
    // lists below.
    std::size_t suspects = 0;
    std::size_t hostages = 0;
    for (const vh::CatalogueEntry& entry : catalogue.entries) {
        require(!entry.Key.empty() && entry.Key.find_first_of(" \t") == std::string::npos,
                "a key that is empty or holds a separator");
        // The class must be the one sGetCharClass derives from the entry's skin.
        require(entry.Class == vh::sGetCharClass(entry.Skin), "a class that is not its skin's");
        require(entry.Name.find('\t') == std::string::npos, "a name with a TAB");
        suspects += vh::isSuspectClass(entry.Class) ? 1 : 0;
        hostages += vh::isHostageClass(entry.Class) ? 1 : 0;
    }
    // Only the counts are compared: each list must hold as many names as there are entries of its
    // kind; which names they hold is not checked.
    require(
        catalogue.suspectNames.count() == suspects && catalogue.hostageNames.count() == hostages,
        "the name lists do not follow the classes");
    return 0;
}
