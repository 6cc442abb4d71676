// PNG encoding of read-back pixels (RGBA, rows from the top).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/backend.h"

namespace engine {

std::vector<uint8_t> EncodePng(const PixelImage& img);
// Writes through a temporary file and a rename, so a reader never sees half a picture.
bool WritePngFile(const std::string& path, const PixelImage& img);
// Reads a PNG written by EncodePng (8-bit RGBA, no interlace); false on anything else.
bool DecodePng(const std::vector<uint8_t>& data, PixelImage& out);
bool ReadPngFile(const std::string& path, PixelImage& out);

}  // namespace engine
