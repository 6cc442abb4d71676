/*
 * Compresses and expands whole buffers by running zlib in a loop: input goes in by slices, and
 * output is collected through a fixed 64 KiB buffer. Both directions return their bytes only if
 * the stream reached its proper end.
 */
#include "engine/net/gzip.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

#include <fmt/format.h>

namespace engine {
namespace {
constexpr int kGzipWindow = 15 + 16;  // deflate window bits, plus 16: gzip header and trailer
// zlib counts in uInt; feed large buffers in slices.
constexpr std::size_t kSlice = 1u << 30;
}  // namespace

std::string Gzip::Compress(std::string_view bytes, int level) {
    z_stream zs{};
    if (level < -1 || level > 9) level = Z_DEFAULT_COMPRESSION;
    if (deflateInit2(&zs, level, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    std::string out;
    std::size_t inPos = 0;
    char buf[64 * 1024];
    int rc;
    do {
        if (zs.avail_in == 0 && inPos < bytes.size()) {
            // avail_in is narrower than size_t on 64-bit systems, so 2.5 GiB goes in as slices of
            // 1, 1 and 0.5 GiB.
            std::size_t chunk = std::min(bytes.size() - inPos, kSlice);
            zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + inPos));
            zs.avail_in = static_cast<uInt>(chunk);
            inPos += chunk;
        }
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        // Z_FINISH may be passed only once the last slice has been handed over. deflate then
        // answers Z_OK while output remains, and Z_STREAM_END after the trailer is written.
        rc = deflate(&zs, inPos == bytes.size() ? Z_FINISH : Z_NO_FLUSH);
        out.append(buf, sizeof buf - zs.avail_out);
    } while (rc == Z_OK || rc == Z_BUF_ERROR);
    deflateEnd(&zs);
    return rc == Z_STREAM_END ? out : std::string();
}

GzipResult Gzip::Decompress(std::string_view gz, std::size_t maxOutput) {
    GzipResult r;
    // Every gzip member starts with these two bytes; checking them first gives foreign data a
    // clearer message than zlib's.
    if (gz.size() < 2 || static_cast<unsigned char>(gz[0]) != 0x1f || static_cast<unsigned char>(gz[1]) != 0x8b) {
        r.error = gz.empty() ? "empty input" : "not gzip data (no gzip header)";
        return r;
    }
    z_stream zs{};
    if (inflateInit2(&zs, kGzipWindow) != Z_OK) {
        r.error = "zlib could not start";
        return r;
    }
    std::string out;
    std::size_t inPos = 0;
    char buf[64 * 1024];
    int rc = Z_OK;
    for (;;) {
        if (zs.avail_in == 0 && inPos < gz.size()) {
            std::size_t chunk = std::min(gz.size() - inPos, kSlice);
            zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.data() + inPos));
            zs.avail_in = static_cast<uInt>(chunk);
            inPos += chunk;
        }
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        std::size_t produced = sizeof buf - zs.avail_out;
        // The limit is tested before appending, so out never grows past maxOutput; exactly
        // maxOutput bytes are still accepted.
        if (out.size() + produced > maxOutput) {
            r.error = fmt::format("decompressed data larger than {} bytes", maxOutput);
            break;
        }
        out.append(buf, produced);
        if (rc == Z_STREAM_END) {
            // Another member may follow; anything else after the end is damage.
            if (zs.avail_in == 0 && inPos == gz.size()) {
                r.ok = true;
                break;
            }
            // The reset keeps next_in and avail_in, so the next member is read from where the last
            // one ended, and its output is appended to the same text.
            if (inflateReset(&zs) != Z_OK) {
                r.error = "zlib could not restart";
                break;
            }
            continue;
        }
        if (rc == Z_OK) continue;
        // Z_BUF_ERROR means no progress was possible. With all input used up, the stream's end can
        // no longer come.
        if (rc == Z_BUF_ERROR && zs.avail_in == 0 && inPos == gz.size()) {
            r.error = "gzip data cut off";
            break;
        }
        if (rc == Z_BUF_ERROR) continue;
        r.error = fmt::format("damaged gzip data ({})", zs.msg ? zs.msg : "error " + std::to_string(rc));
        break;
    }
    inflateEnd(&zs);
    if (r.ok) r.bytes = std::move(out);
    return r;
}

}  // namespace engine
