// gzip: any input decompresses or is refused with a reason, within the output limit; what it gives
// compresses and decompresses back to itself.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/net/gzip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const engine::GzipResult result = engine::Gzip::Decompress(input, 1u << 20);
    if (result.ok) {
        if (result.bytes.size() > (1u << 20)) __builtin_trap();
        const engine::GzipResult again = engine::Gzip::Decompress(engine::Gzip::Compress(result.bytes));
        if (!again.ok || again.bytes != result.bytes) __builtin_trap();
    } else if (result.error.empty()) {
        __builtin_trap();
    }
    return 0;
}
