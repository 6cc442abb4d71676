#include "engine/core/png.h"

#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}
uint32_t Get32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + start, static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<uint32_t>(crc));
}
const uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
}  // namespace

std::vector<uint8_t> EncodePng(const PixelImage& img) {
    std::vector<uint8_t> out(kSignature, kSignature + 8);
    std::vector<uint8_t> ihdr;
    Put32(ihdr, static_cast<uint32_t>(img.width));
    Put32(ihdr, static_cast<uint32_t>(img.height));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, no filter, no interlace
    Chunk(out, "IHDR", ihdr);
    std::vector<uint8_t> raw;
    const std::size_t row = static_cast<std::size_t>(img.width) * 4;
    raw.reserve((row + 1) * static_cast<std::size_t>(img.height));
    for (int y = 0; y < img.height; ++y) {
        raw.push_back(0);
        const uint8_t* src = img.rgba.data() + row * static_cast<std::size_t>(y);
        raw.insert(raw.end(), src, src + row);
    }
    uLongf bound = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> z(bound);
    compress2(z.data(), &bound, raw.data(), static_cast<uLong>(raw.size()), 6);
    z.resize(bound);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", {});
    return out;
}

bool WritePngFile(const std::string& path, const PixelImage& img) {
    if (img.width <= 0 || img.height <= 0 ||
        img.rgba.size() != static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 4)
        return false;
    std::vector<uint8_t> bytes = EncodePng(img);
    std::error_code ec;
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    std::string tmp = path + ".part";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!f) return false;
    }
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}

bool DecodePng(const std::vector<uint8_t>& data, PixelImage& out) {
    if (data.size() < 8 || !std::equal(kSignature, kSignature + 8, data.begin())) return false;
    std::size_t pos = 8;
    std::vector<uint8_t> z;
    int w = 0, h = 0;
    while (pos + 8 <= data.size()) {
        uint32_t len = Get32(&data[pos]);
        std::string type(reinterpret_cast<const char*>(&data[pos + 4]), 4);
        if (pos + 12 + len > data.size()) return false;
        const uint8_t* body = &data[pos + 8];
        if (type == "IHDR") {
            if (len < 13 || body[8] != 8 || body[9] != 6 || body[12] != 0) return false;
            w = static_cast<int>(Get32(body));
            h = static_cast<int>(Get32(body + 4));
        } else if (type == "IDAT") {
            z.insert(z.end(), body, body + len);
        } else if (type == "IEND") {
            break;
        }
        pos += 12 + len;
    }
    if (w <= 0 || h <= 0) return false;
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    std::vector<uint8_t> raw((row + 1) * static_cast<std::size_t>(h));
    uLongf rawLen = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawLen, z.data(), static_cast<uLong>(z.size())) != Z_OK || rawLen != raw.size())
        return false;
    out.width = w;
    out.height = h;
    out.rgba.assign(row * static_cast<std::size_t>(h), 0);
    std::vector<uint8_t> prev(row, 0);
    for (int y = 0; y < h; ++y) {
        const uint8_t* src = &raw[(row + 1) * static_cast<std::size_t>(y)];
        uint8_t filter = src[0];
        uint8_t* dst = &out.rgba[row * static_cast<std::size_t>(y)];
        for (std::size_t i = 0; i < row; ++i) {
            uint8_t a = i >= 4 ? dst[i - 4] : 0, b = prev[i], c = i >= 4 ? prev[i - 4] : 0;
            uint8_t x = src[1 + i];
            switch (filter) {
                case 0: break;
                case 1: x = static_cast<uint8_t>(x + a); break;
                case 2: x = static_cast<uint8_t>(x + b); break;
                case 3: x = static_cast<uint8_t>(x + ((a + b) >> 1)); break;
                case 4: {
                    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                    x = static_cast<uint8_t>(x + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c));
                    break;
                }
                default: return false;
            }
            dst[i] = x;
        }
        std::copy(dst, dst + row, prev.begin());
    }
    return true;
}

bool ReadPngFile(const std::string& path, PixelImage& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return DecodePng(data, out);
}

}  // namespace engine
