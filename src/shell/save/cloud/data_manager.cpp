/*
 * Keeps one text file in the player's data folder, either plain through Load and Save or encrypted
 * through LoadDecrypted and SaveEncrypted. Encrypted text passes through Aes256 and then Base64 on
 * its way out, and back in the opposite order. The class holds no state: each call builds the path
 * anew and reads the key from the settings. The encrypted pair checks the key before touching the
 * file, so a missing key is not mistaken for a damaged save.
 */
#include "shell/save/cloud/data_manager.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/json.h"
#include "shell/save/cloud/aes256.h"
#include "shell/save/cloud/base64.h"

namespace bistro {

namespace fs = std::filesystem;

namespace {

std::string Errno() { return std::strerror(errno); }

// write may take only part of the text or be interrupted by a signal, so the loop goes on from
// what is done and retries on EINTR. On false, errno still holds the cause for the caller.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string FreeDamagedPath(const std::string& path) {
    // Finds a name not yet taken, since a rename would replace an earlier damaged file. Two in the
    // same second 1000 end in ".damaged-1000" and ".damaged-1000_2".
    const std::string base = fmt::format("{}{}{}", path, DataManager::Damaged_Suffix, CommonUtils::GetCurSecondTime());
    std::string candidate = base;
    std::error_code ec;
    for (int n = 2; fs::exists(candidate, ec); ++n) candidate = fmt::format("{}_{}", base, n);
    return candidate;
}

}  // namespace

std::string DataManager::GetDataPath() { return engine::Application::Current().dataDir(); }

std::string DataManager::GetFullPath() { return GetDataPath() + "/" + fileName; }

bool DataManager::ExistFile() {
    // With the error_code form nothing is thrown; a path that cannot be examined counts as absent,
    // and so does a folder of that name.
    std::error_code ec;
    return fs::is_regular_file(GetFullPath(), ec);
}

std::string DataManager::Load() {
    const std::string path = GetFullPath();
    if (!ExistFile()) return "";
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof()) {
        engine::Log::Error("DataManager: the save file {} cannot be read", path);
        return "";
    }
    return text.str();
}

bool DataManager::Save(const std::string& jsonText) {
    const fs::path path = GetFullPath();
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    // create_directories also returns false when the folder already exists, so the error code
    // decides.
    if (ec) {
        engine::Log::Error("DataManager: the folder {} cannot be made ({})", path.parent_path().string(), ec.message());
        return false;
    }
    // The temporary file lies beside the real one, because rename is atomic only within one file
    // system. O_TRUNC clears what an interrupted save may have left in it.
    const std::string temp = path.string() + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        engine::Log::Error("DataManager: {} cannot be written ({})", temp, Errno());
        return false;
    }
    // The data is synced before the rename; otherwise a crash could leave the new name on a file
    // whose contents never reached the disk.
    const bool written = WriteAll(fd, jsonText) && ::fsync(fd) == 0;
    // Taken before close, which may change errno.
    const std::string why = written ? std::string() : Errno();
    ::close(fd);
    if (!written || ::rename(temp.c_str(), path.c_str()) != 0) {
        engine::Log::Error("DataManager: the save file {} is not replaced ({}); the old one stays", path.string(),
                           written ? Errno() : why);
        ::unlink(temp.c_str());
        return false;
    }
    // The new file is already in place here, so a folder that cannot be synced does not make the
    // save fail.
    SyncFolder(path.parent_path());
    return true;
}

bool DataManager::IsKeyForm(const std::string& key) {
    // These characters take one byte each, so 32 of them meet the exact key length that Aes256
    // requires.
    return key.size() == Aes256::Key_Bytes &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

std::optional<std::string> DataManager::Key() {
    std::string key = engine::Application::Current().settings().GetString(Key_Setting);
    if (!IsKeyForm(key)) {
        // The key itself is never written out, only that it is unusable.
        engine::Log::Error("DataManager: the setting {} holds no key of 32 digits and lower-case letters", Key_Setting);
        return std::nullopt;
    }
    return key;
}

bool DataManager::HasUsableKey() { return IsKeyForm(engine::Application::Current().settings().GetString(Key_Setting)); }

std::string DataManager::Encypt(const std::string& text) {
    std::optional<std::string> key = Key();
    if (!key) return "";
    return Base64::Encode(Aes256(*key).EncryptEcb(text));
}

std::optional<std::string> DataManager::Decrypt(const std::string& text) {
    std::optional<std::string> key = Key();
    if (!key) return std::nullopt;
    std::optional<std::string> bytes = Base64::Decode(text);
    if (!bytes) return std::nullopt;
    return Aes256(*key).DecryptEcb(*bytes);
}

bool DataManager::SaveEncrypted(const std::string& jsonText) {
    // Without this check Encypt would return "" and Save would replace a good file with an empty
    // one.
    if (!Key()) return false;
    return Save(Encypt(jsonText));
}

DataManager::LoadResult DataManager::LoadDecrypted() {
    LoadResult result;
    if (!ExistFile()) return result;
    // Both fields of the result stay empty here, as they do for an absent file; HasUsableKey tells
    // the two cases apart.
    if (!Key()) return result;
    const std::string path = GetFullPath();
    std::optional<std::string> text = Decrypt(Load());
    std::string reason;
    // A wrong key can by chance leave valid padding, so the JSON check is a second test. Parsing
    // with exceptions off reports bad text through is_discarded. An empty file fails at the first
    // test, since a cipher text has at least one block.
    if (!text)
        reason = "it does not decrypt with the key of the setting";
    else if (Json::parse(*text, nullptr, false).is_discarded())
        reason = "its text is not JSON";
    if (reason.empty()) {
        result.text = std::move(text);
        return result;
    }
    SaveFileDamage damage;
    damage.path = path;
    damage.reason = reason;
    const std::string aside = FreeDamagedPath(path);
    std::error_code ec;
    fs::rename(path, aside, ec);
    // Set only after the rename has worked, so an empty movedTo tells the caller that the file is
    // still at its old path.
    if (!ec) damage.movedTo = aside;
    engine::Log::Error("DataManager: the save file {} cannot be read ({}); {}", path, reason,
                       damage.movedTo.empty() ? fmt::format("it stays in place ({})", ec.message())
                                              : "it is kept as " + damage.movedTo);
    result.damage = std::move(damage);
    return result;
}

}  // namespace bistro
