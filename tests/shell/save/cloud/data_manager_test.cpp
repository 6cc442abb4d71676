/*
 * Exercises the save file from its path to the handling of damage, inside the data folder the
 * fixture gives. Plain text goes through Save and Load; sealed text goes through SaveEncrypted and
 * LoadDecrypted, where it is encrypted and written as Base64. LoadDecrypted answers with a text,
 * with a damage report, or with neither when there is no file or no usable key. The calls are
 * static, so the state they share is the file on disk and the key in the app's settings, which
 * some tests replace half-way.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "shell/save/cloud/data_manager.h"
#include "support/headless_fixture.h"

namespace {

namespace fs = std::filesystem;
using bistro::DataManager;

// Has to be valid JSON, because LoadDecrypted takes a decrypted text that is no JSON for damage.
// The Chinese name shows that bytes beyond ASCII come back unchanged.
constexpr const char* kProgress = R"({"gold":2500,"name":"小厨师"})";

class DataManagerTest : public bistro_test::HeadlessFixture {
protected:
    // Reads in binary mode so that line ends are not converted and the comparison is byte for
    // byte. A file that cannot be opened gives an empty string.
    std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Makes the folder first, as a test may write before any Save has done so. The stream is a
    // temporary and closes at the end of the statement, so the file is complete when the next call
    // reads it.
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string Key() { return app().settings().GetString(DataManager::Key_Setting); }
};

TEST_F(DataManagerTest, TheFileLivesInThePlayersDataFolder) {
    EXPECT_EQ(DataManager::GetDataPath(), dataDir());
    EXPECT_EQ(DataManager::GetFullPath(), dataDir() + "/PlayerData/data.txt");
    EXPECT_FALSE(DataManager::ExistFile());
    // A missing file loads as an empty text, not as an error.
    EXPECT_EQ(DataManager::Load(), "");
}

TEST_F(DataManagerTest, TheShippedKeyIsUsable) {
    EXPECT_TRUE(DataManager::HasUsableKey());
    EXPECT_TRUE(DataManager::IsKeyForm(Key()));
}

TEST_F(DataManagerTest, SavingMakesTheFolderAndLoadingGivesTheTextBack) {
    ASSERT_TRUE(DataManager::Save(kProgress));
    EXPECT_TRUE(DataManager::ExistFile());
    EXPECT_EQ(DataManager::Load(), kProgress);
    // The second text is shorter than the first, so a rest of the old one would show in the next
    // check.
    ASSERT_TRUE(DataManager::Save("{}"));
    EXPECT_EQ(DataManager::Load(), "{}");
    // Nothing of the replacement is left beside it.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dataDir() + "/PlayerData")) {
        ++files;
        EXPECT_EQ(entry.path().filename(), "data.txt");
    }
    EXPECT_EQ(files, 1);
}

TEST_F(DataManagerTest, AFailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(DataManager::Save(kProgress));
    // The temporary file's place is taken by a folder, so the new text cannot be written.
    fs::create_directories(DataManager::GetFullPath() + ".tmp");
    // The new text goes to the .tmp path before data.txt is replaced, so a failure at this point
    // leaves the old save readable.
    EXPECT_FALSE(DataManager::Save("{}"));
    EXPECT_EQ(DataManager::Load(), kProgress);
}

TEST_F(DataManagerTest, EncryptedTextIsBase64OfTheCipherAndComesBack) {
    const std::string sealed = DataManager::Encypt(kProgress);
    ASSERT_FALSE(sealed.empty());
    EXPECT_EQ(sealed.find("gold"), std::string::npos);
    // Base64 writes groups of four characters, padding included.
    EXPECT_EQ(sealed.size() % 4, 0u);
    EXPECT_EQ(DataManager::Decrypt(sealed), std::optional<std::string>(kProgress));
    EXPECT_FALSE(DataManager::Decrypt("not base64!").has_value());
    // "QUJD" is good Base64 for the three bytes "ABC", so the refusal comes from the cipher's
    // block length and not from the decoding.
    EXPECT_FALSE(DataManager::Decrypt("QUJD").has_value()) << "not a whole block";
}

TEST_F(DataManagerTest, AnEncryptedSaveReadsBack) {
    ASSERT_TRUE(DataManager::SaveEncrypted(kProgress));
    // Load gives back what is in the file, which is the sealed text here.
    EXPECT_NE(DataManager::Load(), kProgress);
    DataManager::LoadResult loaded = DataManager::LoadDecrypted();
    ASSERT_TRUE(loaded.text.has_value());
    EXPECT_EQ(*loaded.text, kProgress);
    EXPECT_FALSE(loaded.damage.has_value());
}

TEST_F(DataManagerTest, NoFileIsNoDamage) {
    DataManager::LoadResult loaded = DataManager::LoadDecrypted();
    EXPECT_FALSE(loaded.text.has_value());
    EXPECT_FALSE(loaded.damage.has_value());
}

TEST_F(DataManagerTest, ADamagedFileIsReportedAndKeptAside) {
    // The two cases fail at different stages: the first is no cipher text at all, while the second
    // decrypts well but holds no JSON.
    for (const std::string& damaged : {std::string("garbage that is no cipher"), DataManager::Encypt("not json {")}) {
        Write(DataManager::GetFullPath(), damaged);
        DataManager::LoadResult loaded = DataManager::LoadDecrypted();
        EXPECT_FALSE(loaded.text.has_value());
        ASSERT_TRUE(loaded.damage.has_value());
        EXPECT_EQ(loaded.damage->path, DataManager::GetFullPath());
        ASSERT_FALSE(loaded.damage->movedTo.empty());
        EXPECT_EQ(Read(loaded.damage->movedTo), damaged) << "the damaged file is kept as it was";
        // The damaged file was moved and not copied, so its old place is free for the next save.
        EXPECT_FALSE(DataManager::ExistFile());
        // A new save does not touch the kept file.
        ASSERT_TRUE(DataManager::SaveEncrypted(kProgress));
        EXPECT_EQ(Read(loaded.damage->movedTo), damaged);
        fs::remove(DataManager::GetFullPath());
    }
}

TEST_F(DataManagerTest, WithoutAUsableKeyNothingIsWrittenAndTheKeyIsNeverLogged) {
    const std::string shipped = Key();
    ASSERT_TRUE(DataManager::SaveEncrypted(kProgress));
    // The sealed text as stored, to be compared after each refused save below.
    const std::string before = DataManager::Load();
    // The last two have the full 32 characters and are still refused, for capital letters and for
    // a sign that is neither letter nor digit. Length alone does not make a key usable.
    for (const char* bad : {"", "short", "OPMPEQSCWPM2M2916SG9P8VJSSOI8QZT", "opmpeqscwpm2m2916sg9p8vjssoi8qz!"}) {
        app().settings().Set(DataManager::Key_Setting, bad);
        EXPECT_FALSE(DataManager::HasUsableKey()) << bad;
        // The empty string is how Encypt reports that it could not encrypt.
        EXPECT_EQ(DataManager::Encypt(kProgress), "");
        EXPECT_FALSE(DataManager::SaveEncrypted("{}"));
        DataManager::LoadResult loaded = DataManager::LoadDecrypted();
        EXPECT_FALSE(loaded.damage.has_value()) << "an unusable key says nothing about the file";
        EXPECT_EQ(DataManager::Load(), before);
    }
    // The log names the setting, so the cause can be found, but holds neither the shipped key nor
    // the rejected one.
    EXPECT_TRUE(engine::Log::Contains(DataManager::Key_Setting));
    EXPECT_FALSE(engine::Log::Contains(shipped));
    EXPECT_FALSE(engine::Log::Contains("OPMPEQSCWPM2M2916SG9P8VJSSOI8QZT"));
}

TEST_F(DataManagerTest, AnotherKeyCannotReadTheFile) {
    ASSERT_TRUE(DataManager::SaveEncrypted(kProgress));
    // This key has the right form, so it counts as usable. The failure is therefore put down to
    // the file and reported as damage, unlike with the unusable keys above.
    app().settings().Set(DataManager::Key_Setting, "0123456789abcdefghijklmnopqrstuv");
    DataManager::LoadResult loaded = DataManager::LoadDecrypted();
    EXPECT_FALSE(loaded.text.has_value());
    EXPECT_TRUE(loaded.damage.has_value());
}

}  // namespace
