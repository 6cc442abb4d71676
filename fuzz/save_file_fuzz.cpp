// The encrypted save file: its Base64, its decryption and the load that moves a damaged file
// aside. The first byte picks the reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/application.h"
#include "engine/core/settings.h"
#include "fuzz_app.h"
#include "shell/save/cloud/base64.h"
#include "shell/save/cloud/data_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Application& app = bistro_fuzz::App();
    static const bool keyed = [&app] {
        app.settings().Set(bistro::DataManager::Key_Setting, "0123456789abcdefghijklmnopqrstuv");
        return true;
    }();
    (void)keyed;
    const bistro_fuzz::Input in = bistro_fuzz::Split(data, size);
    switch (in.choice % 3) {
        case 0: {
            // What decodes encodes to a text that decodes to the same bytes.
            if (auto bytes = bistro::Base64::Decode(in.text))
                if (bistro::Base64::Decode(bistro::Base64::Encode(*bytes)) != bytes) __builtin_trap();
            break;
        }
        case 1: {
            if (auto text = bistro::DataManager::Decrypt(in.text)) {
                // What decrypts encrypts back to a text that decrypts to it.
                if (bistro::DataManager::Decrypt(bistro::DataManager::Encypt(*text)) != text) __builtin_trap();
            }
            break;
        }
        default: {
            bistro::DataManager::Save(in.text);
            bistro::DataManager::LoadDecrypted();
            break;
        }
    }
    return 0;
}
