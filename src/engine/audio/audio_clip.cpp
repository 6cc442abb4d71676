/*
 * Works out a sound's duration, sample rate and channel count from header bytes, decoding no
 * audio. ReadAudioFileInfo loads a bounded part of the file and passes it to ReadOggInfo or
 * ReadWavInfo, which work on the bytes alone and never touch the disk. Failures come back through
 * Fail as an info with ok left false, and ReadAudioFileInfo puts the file's path before the
 * reader's reason.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>
#include <fstream>

#include <fmt/format.h>

namespace engine {

namespace {
// Little-endian whatever the host's byte order: 44 AC 00 00 gives 44100. There is no bounds check,
// so callers must know that four bytes exist from at on.
uint32_t U32(const std::vector<uint8_t>& b, std::size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 | static_cast<uint32_t>(b[at + 2]) << 16 |
           static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t U16(const std::vector<uint8_t>& b, std::size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
// Checks the bounds itself, so it answers false near the end of the buffer instead of reading past
// it.
bool Tag(const std::vector<uint8_t>& b, std::size_t at, const char* tag) {
    return at + 4 <= b.size() && std::memcmp(b.data() + at, tag, 4) == 0;
}
AudioFileInfo Fail(std::string why) {
    AudioFileInfo info;
    info.error = std::move(why);
    return info;
}
}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Make(std::string name, float duration) {
    auto c = std::make_shared<AudioClip>();
    c->path = name;
    c->name = std::move(name);
    // The comparison also turns a NaN into 0, not just a negative length.
    c->duration = duration > 0 ? duration : 0;
    return c;
}

AudioFileInfo ReadWavInfo(const std::vector<uint8_t>& b, uint64_t fileSize) {
    // Covers the default of 0 too. With fileSize at least b.size(), and body never past b.size()
    // in the loop, fileSize - body below cannot wrap.
    if (fileSize < b.size()) fileSize = b.size();
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return Fail("not a RIFF/WAVE file");
    uint32_t byteRate = 0;
    int channels = 0, rate = 0;
    bool haveFmt = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        uint32_t len = U32(b, at + 4);
        std::size_t body = at + 8;
        if (Tag(b, at, "fmt ")) {
            // Sixteen bytes take in the furthest field read here, the byte rate at body + 8 to
            // body + 11.
            if (len < 16 || body + 16 > b.size()) return Fail("the fmt chunk is too short");
            channels = U16(b, body + 2);
            rate = static_cast<int>(U32(b, body + 4));
            byteRate = U32(b, body + 8);
            haveFmt = true;
        } else if (Tag(b, at, "data")) {
            if (!haveFmt) return Fail("the data chunk comes before the fmt chunk");
            if (byteRate == 0) return Fail("the fmt chunk gives a byte rate of 0");
            // A writer that never finished may leave the length too long: count what is there.
            uint64_t avail = fileSize - body;
            // With 956 bytes left after the chunk header, a claimed length of 5000 counts as 956.
            // At a byte rate of 176400, 88200 bytes make 0.5 s.
            uint64_t bytes = len == 0xFFFFFFFFu || len > avail ? avail : len;
            AudioFileInfo info;
            info.ok = true;
            info.channels = channels;
            info.sampleRate = rate;
            info.duration = static_cast<float>(static_cast<double>(bytes) / byteRate);
            return info;
        }
        // Chunks are padded to an even length.
        uint64_t next = static_cast<uint64_t>(body) + len + (len & 1u);
        // The sum is 64 bits wide, so a length near 4 GiB cannot wrap and send the walk backwards.
        if (next > b.size()) break;
        at = static_cast<std::size_t>(next);
    }
    return Fail(haveFmt ? "no data chunk" : "no fmt chunk");
}

AudioFileInfo ReadOggInfo(const std::vector<uint8_t>& b) {
    if (b.size() < 27 || !Tag(b, 0, "OggS")) return Fail("not an Ogg file");
    // The first page carries the Vorbis identification header.
    std::size_t segments = b[26];
    // A page header is 27 bytes plus one length byte per segment, so with one segment the packet
    // starts at byte 28.
    std::size_t head = 27 + segments;
    if (head + 16 > b.size() || b[head] != 1 || std::memcmp(b.data() + head + 1, "vorbis", 6) != 0)
        return Fail("the first Ogg page holds no Vorbis identification header");
    int channels = b[head + 11];
    int rate = static_cast<int>(U32(b, head + 12));
    // A rate above the int range turns negative in the cast and is refused here as well.
    if (rate <= 0) return Fail("the Vorbis header gives a sample rate of 0");
    // The last page's granule position is the count of samples per channel.
    for (std::size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
        // The scan runs backwards from the last place a page header fits, so the first hit is the
        // last page. The index is unsigned, which is why the loop leaves by the break at 0.
        if (Tag(b, at, "OggS") && at + 14 <= b.size()) {
            uint64_t granule = static_cast<uint64_t>(U32(b, at + 6)) | static_cast<uint64_t>(U32(b, at + 10)) << 32;
            // All ones means that no packet ends on this page, so the search goes on to an earlier
            // one.
            if (granule != ~0ull) {
                AudioFileInfo info;
                info.ok = true;
                info.channels = channels;
                info.sampleRate = rate;
                // 88200 samples at 44100 per second give 2 s.
                info.duration = static_cast<float>(static_cast<double>(granule) / rate);
                return info;
            }
        }
        if (at == 0) break;
    }
    return Fail("no Ogg page gives a sample position");
}

AudioFileInfo ReadAudioFileInfo(const std::string& filePath) {
    // Opened at the end so that tellg gives the file's size; each read below seeks first.
    std::ifstream in(filePath, std::ios::binary | std::ios::ate);
    if (!in) return Fail("cannot open " + filePath);
    const uint64_t size = static_cast<uint64_t>(in.tellg());
    auto read = [&](uint64_t from, uint64_t count, std::vector<uint8_t>& out) {
        std::size_t old = out.size();
        out.resize(old + count);
        in.seekg(static_cast<std::streamoff>(from));
        in.read(reinterpret_cast<char*>(out.data() + old), static_cast<std::streamsize>(count));
        // Cut back to what was really read, so a short read leaves no zero bytes for the parsers.
        out.resize(old + static_cast<std::size_t>(in.gcount()));
    };
    auto dot = filePath.rfind('.');
    std::string ext = dot == std::string::npos ? "" : filePath.substr(dot);
    // Only the headers matter: the start of the file, and for Ogg also its end (the last page).
    constexpr uint64_t kHead = 1 << 20, kTail = 1 << 16;
    std::vector<uint8_t> bytes;
    AudioFileInfo info;
    // Only an exact ".ogg" picks the Ogg reader; every other ending, or none, is read as WAV.
    if (ext == ".ogg") {
        if (size <= kHead + kTail) {
            read(0, size, bytes);
        } else {
            read(0, kHead, bytes);
            // The tail lands straight after the head. The gap between them does no harm, as the
            // reader looks at the first page and then backwards from the end; an Ogg page is under
            // 64 KiB, so the tail can hold a whole one.
            read(size - kTail, kTail, bytes);
        }
        info = ReadOggInfo(bytes);
    } else {
        read(0, size < kHead ? size : kHead, bytes);
        info = ReadWavInfo(bytes, size);
    }
    if (!info.ok) info.error = fmt::format("{}: {}", filePath, info.error);
    return info;
}

}  // namespace engine
