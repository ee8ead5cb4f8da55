// The new-name check on any typed text: an accepted name is upper case, as long as the text, is
// accepted again as it is, and names one file inside its folder.
#include "data/fsys.h"
#include "data/new_name.h"
#include "data/text.h"
#include "fuzz_input.h"

using vh::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view typed = vh::fuzz::bytesOf(data, size);
    const auto name = vh::sCheckNewName(typed);
    if (!name) {
        return 0;
    }
    require(name->size() == typed.size() && *name == vh::text::upper(typed),
            "the name is not the text in upper case");
    require(vh::sCheckNewName(*name) == name, "an accepted name is refused or changed");
    require(name->find_first_of(std::string_view("/\\\0", 3)) == std::string::npos &&
                name->find("..") == std::string::npos,
            "a name that is not one file of its folder");
    require(vh::fsys::matchesPattern("*", *name) && vh::fsys::matchesPattern(*name, *name),
            "a name that does not match itself");
    return 0;
}
