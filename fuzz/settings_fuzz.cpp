// The settings file: any text gives settings whose look-ups answer a value or the default.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/core/settings.h"
#include "fuzz_app.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One path serves all inputs of the process, so the file is truncated each time and a short
    // input keeps no tail of a longer one before it.
    const std::string path = bistro_fuzz::WorkDir() + "/settings.json";
    // The stream is a temporary, closed at the end of this statement, before Settings is given the
    // path.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    engine::Settings settings(path);
    for (const char* key : {"web.outerIP", "web.timeoutSeconds", "ads.dailyCap", "save.fileKey", "a.b.c", ""}) {
        settings.GetString(key, "x");
        settings.GetInt(key, 3);
        settings.GetBool(key, true);
    }
    return 0;
}
