// The two gun list readers on any bytes: they never fail, and every gun has an id.
#include "data/gun_lists.h"
#include "fuzz_input.h"

using vh::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = vh::fuzz::bytesOf(data, size);
    for (const vh::GunList list : {vh::GunList::Primary, vh::GunList::Secondary}) {
        for (const vh::GunEntry& gun : vh::parseGunList(bytes, list)) {
            require(!gun.Id.empty() && gun.Id.find_first_of(" \t") == std::string::npos,
                    "a gun id that is empty or holds a separator");
            require(!gun.Desc.empty() && gun.Desc.find('\t') == std::string::npos,
                    "an empty description or one with a TAB");
        }
    }
    return 0;
}
