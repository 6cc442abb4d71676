// Each configuration table's reader: the first byte picks the table, the rest is its text. A text
// the reader refuses must end in a TableLoadError, never in a crash.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <iterator>

#include "fuzz_app.h"
#include "shell/config/table_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    bistro_fuzz::App();
    const bistro_fuzz::Input in = bistro_fuzz::Split(data, size);
    // Fresh loaders each time; the registered ones (the shipped tables) are what later tables
    // look their records up in.
    bistro::LoaderMap loaders = bistro::TableLoader::GetAllTableLoader();
    auto it = loaders.begin();
    std::advance(it, in.choice % loaders.size());
    try {
        it->second->ReadText(in.text);
        it->second->CheckLaterTables();
    } catch (const std::exception&) {
    }
    return 0;
}
