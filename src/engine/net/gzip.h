// Gzip (RFC 1952) compression of bytes in memory, through zlib. Bytes travel in std::string.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

struct GzipResult {
    bool ok = false;
    std::string bytes;
    std::string error;  // why decompression failed; empty when ok
};

class Gzip {
public:
    // Refuses to inflate past this many bytes, so a hostile input cannot fill memory.
    static constexpr std::size_t kDefaultMaxOutput = 256u << 20;

    // level: 0 (store) to 9 (smallest); -1 zlib's default. Answers nothing (an empty text, never
    // valid gzip) only when zlib itself cannot run.
    static std::string Compress(std::string_view bytes, int level = -1);
    // Accepts one or more gzip members in a row. Damaged, cut-off or non-gzip input answers an
    // error, never a partial result.
    static GzipResult Decompress(std::string_view gz, std::size_t maxOutput = kDefaultMaxOutput);
};

}  // namespace engine
