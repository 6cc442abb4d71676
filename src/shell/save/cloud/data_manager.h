// The encrypted save file: one text in "PlayerData/data.txt" of the player's data folder, kept as
// Base64 of AES-256 (ECB, PKCS7) under the key of the setting "save.fileKey". Nothing in the game
// uses it yet. Writes replace the file atomically (a temporary file renamed over it), so a crash
// leaves the old file or the new one; a file that cannot be decrypted is moved aside and reported,
// never overwritten. The key is never logged.
#pragma once

#include <optional>
#include <string>

namespace bistro {

// A save file that could not be read as it was.
struct SaveFileDamage {
    std::string path;     // the save file
    std::string movedTo;  // where it now is; empty when it could not be moved (then it stays in place)
    std::string reason;   // what was wrong with it
};

class DataManager {
public:
    static constexpr const char* fileName = "PlayerData/data.txt";
    // The setting that holds the cipher key: 32 digits and lower-case letters (their UTF-8 bytes
    // are the 256-bit key). Overridable by BISTRO_SAVE_FILEKEY.
    static constexpr const char* Key_Setting = "save.fileKey";
    // A damaged file is moved to its path + this + the clock value in seconds.
    static constexpr const char* Damaged_Suffix = ".damaged-";

    DataManager() = delete;

    // The player's data folder (the engine's data folder on this platform).
    static std::string GetDataPath();
    // The data folder, "/" and fileName.
    static std::string GetFullPath();
    static bool ExistFile();

    // The file's text; "" when the file does not exist (or cannot be read: logged).
    static std::string Load();
    // Writes the text as the whole file, making the folder when needed; false (logged, the old
    // file untouched) when that fails.
    static bool Save(const std::string& jsonText);

    // Base64 of the text's AES-256-ECB-PKCS7 cipher; "" (logged) without a usable key.
    static std::string Encypt(const std::string& text);
    // The text back; none when it is not Base64, not whole blocks, not correctly padded (a wrong
    // key or a damaged text) or when no usable key is set.
    static std::optional<std::string> Decrypt(const std::string& text);

    // Save(Encypt(jsonText)); false without a usable key (nothing written) or when writing fails.
    static bool SaveEncrypted(const std::string& jsonText);
    struct LoadResult {
        std::optional<std::string> text;       // the decrypted text; none when absent or damaged
        std::optional<SaveFileDamage> damage;  // set when the file was there but could not be read
    };
    // The decrypted file. A file that does not decrypt to a JSON text is moved aside and reported.
    // Without a usable key nothing is read or moved (logged).
    static LoadResult LoadDecrypted();

    // The setting holds 32 digits and lower-case letters.
    static bool HasUsableKey();
    static bool IsKeyForm(const std::string& key);

private:
    static std::optional<std::string> Key();
};

}  // namespace bistro
