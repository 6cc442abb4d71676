/*
 * Drives PrefStore through its public calls and then looks at what it answers, what it logged and
 * which files lie in the folder. To learn what really reached the disk, tests end one store's
 * scope or call Close, then open a second store on the same path. The damage tests write a broken
 * file first and open a store over it, so the outcome is settled by the time the constructor
 * returns. Helpers build those files from fixed seeds, which lets a test make the same bytes again
 * for comparison. Assertions on log text rely on the log being emptied before each test.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>

#include "engine/core/log.h"
#include "engine/store/pref_store.h"
#include "support/headless_fixture.h"

namespace {
using engine::PrefStore;
namespace fs = std::filesystem;

class PrefStoreTest : public ::testing::Test {
protected:
    // The log is shared by the whole process, so lines from an earlier test could satisfy a
    // Log::Contains check here if they were not cleared. AppPrefsTest has a different base and
    // does not run this.
    void SetUp() override {
        engine::Log::Clear();
        engine::Log::SetEcho(engine::LogLevel::Error, false);
    }
    std::string Path() const { return dir_.File("prefs.sqlite"); }
    // Being a fixture member, the folder outlives the stores that test bodies create as locals, so
    // a store's destructor still finds its file in place.
    bistro_test::TempDir dir_;
};

TEST_F(PrefStoreTest, AbsentKeysAnswerTheDefaults) {
    PrefStore s(Path());
    EXPECT_FALSE(s.HasKey("missing"));
    EXPECT_EQ(s.GetString("missing"), "");
    EXPECT_EQ(s.GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(s.GetInt("missing"), 0);
    EXPECT_EQ(s.GetInt("missing", -7), -7);
    EXPECT_EQ(s.GetFloat("missing", 2.5f), 2.5f);
}

// Values are not converted between types: the text "12" does not answer GetInt, and the int 5 does
// not answer GetFloat. Has still reports such a key, so a default answer alone does not mean that
// the key is absent.
TEST_F(PrefStoreTest, AKeyOfAnotherTypeAnswersTheDefault) {
    PrefStore s(Path());
    s.SetInt("n", 5);
    s.SetString("t", "12");
    s.SetFloat("f", 1.5f);
    // Pass 0 reads values still waiting to be flushed and pass 1 reads them after the commit. The
    // flush that ends pass 1 has nothing new to write and must still return true.
    for (int pass = 0; pass < 2; ++pass) {  // before and after the flush
        EXPECT_EQ(s.GetString("n", "d"), "d");
        EXPECT_EQ(s.GetFloat("n", 9.0f), 9.0f);
        EXPECT_EQ(s.GetInt("t", -1), -1);
        EXPECT_EQ(s.GetInt("f", -1), -1);
        EXPECT_EQ(s.GetString("f", "d"), "d");
        EXPECT_TRUE(s.Has("n") && s.Has("t") && s.Has("f"));
        ASSERT_TRUE(s.Flush());
    }
    // A new type replaces the old value.
    s.SetString("n", "now text");
    EXPECT_EQ(s.GetInt("n", 42), 42);
    EXPECT_EQ(s.GetString("n"), "now text");
}

TEST_F(PrefStoreTest, ValuesComeBackExactlyAfterReopening) {
    // The length is given because a plain C string would end at the NUL after "a". The four bytes
    // are 'a', NUL, 'b' and 0xFF, and the last is not valid UTF-8.
    const std::string binary("a\0b\xff", 4);
    const std::string json = R"({"chefRefId":"chef_3","posIndex":2,"名字":"厨师"})";
    const std::string big(300000, 'x');
    {
        PrefStore s(Path());
        s.SetString("empty", "");
        s.SetString("binary", binary);
        s.SetString("json", json);
        s.SetString("big", big);
        s.SetString("Player_Prefs_Key_Language_", "account-keyed with a bare underscore");
        s.SetInt("min", std::numeric_limits<int>::min());
        s.SetInt("max", std::numeric_limits<int>::max());
        s.SetFloat("pi", 3.14159274f);
        // 1e-38 lies below the smallest normal float, about 1.18e-38, so this also covers a
        // subnormal value.
        s.SetFloat("tiny", 1e-38f);
        s.SetFloat("neg", -0.1f);
        s.SetFloat("inf", std::numeric_limits<float>::infinity());
        s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        ASSERT_TRUE(s.Flush());
    }
    PrefStore s(Path());
    EXPECT_TRUE(s.Has("empty"));
    // The default "d" tells a stored empty string from a missing key; with the usual default both
    // would read as "".
    EXPECT_EQ(s.GetString("empty", "d"), "");
    EXPECT_EQ(s.GetString("binary"), binary);
    EXPECT_EQ(s.GetString("json"), json);
    EXPECT_EQ(s.GetString("big"), big);
    EXPECT_EQ(s.GetString("Player_Prefs_Key_Language_"), "account-keyed with a bare underscore");
    // The key was stored with a trailing underscore, so the same name without it must not match.
    EXPECT_FALSE(s.Has("Player_Prefs_Key_Language"));
    EXPECT_EQ(s.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(s.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(s.GetFloat("pi"), 3.14159274f);
    EXPECT_EQ(s.GetFloat("tiny"), 1e-38f);
    EXPECT_EQ(s.GetFloat("neg"), -0.1f);
    EXPECT_EQ(s.GetFloat("inf"), std::numeric_limits<float>::infinity());
    // NaN is unequal even to itself, so EXPECT_EQ cannot be used. The default 1.0f makes a lost
    // value fail the check.
    EXPECT_TRUE(std::isnan(s.GetFloat("nan", 1.0f)));
    EXPECT_FALSE(s.damage().has_value());
}

// Pending changes are layered over the flushed value 10: set to 20, deleted, set to 30. Each read
// must see the latest of them, and a delete must hide the flushed value too.
TEST_F(PrefStoreTest, ReadsSeeWritesBeforeTheFlush) {
    PrefStore s(Path());
    s.SetInt("gold", 10);
    ASSERT_TRUE(s.Flush());
    s.SetInt("gold", 20);
    s.DeleteKey("gold");
    EXPECT_FALSE(s.Has("gold"));
    s.SetInt("gold", 30);
    EXPECT_EQ(s.GetInt("gold"), 30);
    EXPECT_TRUE(s.hasUnflushedWrites());
    ASSERT_TRUE(s.Flush());
    EXPECT_FALSE(s.hasUnflushedWrites());
}

TEST_F(PrefStoreTest, DeleteKeyAndDeleteAllReachTheFile) {
    {
        PrefStore s(Path());
        for (int i = 0; i < 5; ++i) s.SetInt("k" + std::to_string(i), i);
        ASSERT_TRUE(s.Flush());
        s.DeleteKey("k1");
        ASSERT_TRUE(s.Flush());
    }
    {
        PrefStore s(Path());
        EXPECT_FALSE(s.Has("k1"));
        EXPECT_EQ(s.GetInt("k2"), 2);
        s.SetInt("unflushed", 1);
        s.DeleteAll();  // flushed and unflushed keys alike
        EXPECT_FALSE(s.Has("k2"));
        EXPECT_FALSE(s.Has("unflushed"));
        s.SetString("after", "kept");  // a write after DeleteAll in the same transaction
        EXPECT_EQ(s.GetString("after"), "kept");
        ASSERT_TRUE(s.Flush());
    }
    PrefStore s(Path());
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(s.Has("k" + std::to_string(i)));
    EXPECT_EQ(s.GetString("after"), "kept");
}

// Close commits pending writes without a Flush call. Afterwards the object may still be called:
// reads answer the default passed in and writes are dropped.
TEST_F(PrefStoreTest, CloseKeepsWritesThatWereNotFlushed) {
    {
        PrefStore s(Path());
        s.SetString("tutorial", "{\"step\":3}");
        s.Close();
        EXPECT_FALSE(s.isOpen());
        EXPECT_EQ(s.GetString("tutorial", "closed"), "closed");
        s.SetInt("ignored", 1);  // dropped with a warning, no crash
    }
    PrefStore s(Path());
    EXPECT_EQ(s.GetString("tutorial"), "{\"step\":3}");
    EXPECT_FALSE(s.Has("ignored"));
}

// Over many sessions the store keeps every last value and its log stays small (a log left beside
// the file at each quit would grow: a session never starts over a log it did not write).
TEST_F(PrefStoreTest, ManySessionsKeepTheirValuesAndTheLogStaysSmall) {
    // With 150 KiB per session, 40 sessions write about 6 MB in total, while three keys used in
    // turn keep the live data near 450 KiB. A log that kept growing would therefore pass the 2 MiB
    // limit below.
    const std::string big(150 * 1024, 'x');
    for (int session = 0; session < 40; ++session) {
        PrefStore s(Path());
        // Session 0 finds no key and gets the default -1, which equals 0 - 1, so the first round
        // needs no special case.
        EXPECT_EQ(s.GetInt("session", -1), session - 1);
        s.SetInt("session", session);
        s.SetString("big" + std::to_string(session % 3), big + std::to_string(session));
        ASSERT_TRUE(s.Flush());
        s.Close();
    }
    PrefStore s(Path());
    EXPECT_EQ(s.GetInt("session"), 39);
    EXPECT_EQ(s.GetString("big0"), big + "39");
    // 38 % 3 is 2 and 39 % 3 is 0, so the last writers of big2 and big0 were sessions 38 and 39.
    EXPECT_EQ(s.GetString("big2"), big + "38");
    std::error_code ec;
    // The log may be absent while the store is open, which counts as size 0. If file_size fails it
    // returns the largest value of its type, so an error fails the limit check instead of passing
    // it.
    const auto log = fs::exists(Path() + "-wal") ? fs::file_size(Path() + "-wal", ec) : 0;
    EXPECT_LT(log, 2u * 1024 * 1024) << "40 sessions wrote 6 MB";
}

// Another process holding the write lock makes writes fail for a moment; nothing may be lost.
TEST_F(PrefStoreTest, WritesFailingOnALockedFileAreKeptAndFlushedLater) {
    PrefStore s(Path());
    s.SetInt("before", 1);
    ASSERT_TRUE(s.Flush());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(Path().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write. A
    // second connection in the same process is enough, as SQLite locks connections against each
    // other.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    s.SetInt("during", 2);  // waits for the lock, then fails
    EXPECT_TRUE(engine::Log::Contains("writing during failed"));
    // The value must be readable although the file refused it, both before and after the failed
    // flush.
    EXPECT_EQ(s.GetInt("during"), 2);
    EXPECT_FALSE(s.Flush());
    EXPECT_EQ(s.GetInt("during"), 2);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // Once the lock is gone, one successful flush has to carry the earlier failed write along with
    // this new one. The reopened store below proves that both arrived.
    s.SetInt("after", 3);
    EXPECT_TRUE(s.Flush());
    s.Close();
    PrefStore again(Path());
    EXPECT_EQ(again.GetInt("before"), 1);
    EXPECT_EQ(again.GetInt("during"), 2);
    EXPECT_EQ(again.GetInt("after"), 3);
}

// --- Damaged files -----------------------------------------------------------------------------

std::string ReadFile(const std::string& p) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
    // not an error.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& p, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // caller can open the file straight away.
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// The mt19937 sequence is fixed by the C++ standard, so the same size and seed give the same bytes
// on each call. TwoDamagesGetTwoNames depends on this when it rebuilds the first file's content.
std::string RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(rng());
    return s;
}

// A real store with enough rows to span many pages.
void MakeFullStore(const std::string& path) {
    // 300 rows of 900 bytes make about 270,000 bytes of values. The store is closed on return, so
    // the damage cases can then edit the file with no connection open on it.
    PrefStore s(path);
    for (int i = 0; i < 300; ++i)
        s.SetString("key" + std::to_string(i), std::string(900, static_cast<char>('a' + i % 26)));
    ASSERT_TRUE(s.Flush());
}

// One way to leave a bad file at the given path. The name becomes part of the test's name, so it
// must be unique and hold only letters, digits or underscores.
struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> damage;
};

class PrefStoreDamageTest : public PrefStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PrefStoreDamageTest, IsMovedAsideReportedAndReplacedByAFreshStore) {
    GetParam().damage(Path());
    // Read after the damage is done and before a store opens the path, so it can be compared with
    // the copy that was moved aside.
    const std::string original = ReadFile(Path());

    std::optional<engine::PrefStoreDamage> heard;
    {
        PrefStore s(Path());
        ASSERT_TRUE(s.damage().has_value());
        const auto& d = *s.damage();
        EXPECT_EQ(d.path, Path());
        EXPECT_NE(d.movedTo.find(Path() + ".damaged-"), std::string::npos) << d.movedTo;
        EXPECT_FALSE(d.reason.empty());
        EXPECT_EQ(ReadFile(d.movedTo), original) << "the damaged file must be kept as it was";
        EXPECT_TRUE(engine::Log::Contains(d.path) && engine::Log::Contains(d.movedTo));
        // The damage was found in the constructor, before a listener could be set. Setting one
        // must therefore report it at once, or the caller would never hear of it.
        s.SetDamageListener([&](const engine::PrefStoreDamage& r) { heard = r; });
        ASSERT_TRUE(heard.has_value());
        EXPECT_EQ(heard->movedTo, d.movedTo);

        EXPECT_TRUE(s.persistent());
        // Several cases start from MakeFullStore, which wrote key1; finding it here would mean
        // that old content leaked into the fresh store.
        EXPECT_FALSE(s.Has("key1"));
        s.SetInt("fresh", 1);
        EXPECT_TRUE(s.Flush());
    }
    PrefStore s(Path());
    EXPECT_FALSE(s.damage().has_value());
    EXPECT_EQ(s.GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PrefStoreDamageTest,
    ::testing::Values(DamageCase{"RandomBytes", [](const std::string& p) { WriteFile(p, RandomBytes(8192, 7)); }},
                      DamageCase{"TextFile", [](const std::string& p) { WriteFile(p, "this is not a database\n"); }},
                      DamageCase{"TruncatedDatabase",
                                 [](const std::string& p) {
                                     MakeFullStore(p);
                                     fs::resize_file(p, fs::file_size(p) / 3);
                                 }},
                      DamageCase{"HeaderOnly",
                                 [](const std::string& p) {
                                     MakeFullStore(p);
                                     // An SQLite file header is 100 bytes long, so the header
                                     // survives whole while the content it describes is gone.
                                     fs::resize_file(p, 100);
                                 }},
                      DamageCase{"GarbageInsideTheTree",
                                 [](const std::string& p) {
                                     MakeFullStore(p);
                                     std::string bytes = ReadFile(p);
                                     std::string junk = RandomBytes(8192, 11);
                                     // Overwrites bytes 4096 to 12287 and leaves the header at the
                                     // start intact, so the file still looks like a database until
                                     // its inner pages are read.
                                     bytes.replace(4096, junk.size(), junk);
                                     WriteFile(p, bytes);
                                 }},
                      DamageCase{"ForeignTableLayout",
                                 [](const std::string& p) {
                                     sqlite3* db = nullptr;
                                     sqlite3_open(p.c_str(), &db);
                                     // This is a sound SQLite database whose prefs table has other
                                     // columns. An integrity check alone would accept it, so the
                                     // store has to check the table's layout as well.
                                     sqlite3_exec(db, "CREATE TABLE prefs(a, b); INSERT INTO prefs VALUES(1, 2);",
                                                  nullptr, nullptr, nullptr);
                                     sqlite3_close(db);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// A journal left beside a damaged file belongs to it: replayed into the fresh file it would
// bring the old pages back.
TEST_F(PrefStoreTest, JournalFilesMoveWithTheDamagedFile) {
    WriteFile(Path(), RandomBytes(4096, 3));
    WriteFile(Path() + "-wal", RandomBytes(5000, 4));
    PrefStore s(Path());
    ASSERT_TRUE(s.damage().has_value());
    EXPECT_TRUE(fs::exists(s.damage()->movedTo + "-wal"));
    EXPECT_EQ(ReadFile(s.damage()->movedTo + "-wal").size(), 5000u);
    s.SetInt("x", 1);
    EXPECT_TRUE(s.Flush());
}

TEST_F(PrefStoreTest, AnEmptyFileIsAnEmptyStoreNotDamage) {
    // SQLite takes a zero-length file for a new database, so there is nothing to move aside.
    WriteFile(Path(), "");
    PrefStore s(Path());
    EXPECT_FALSE(s.damage().has_value());
    s.SetInt("x", 1);
    EXPECT_TRUE(s.Flush());
    for (const auto& e : fs::directory_iterator(dir_.path()))
        EXPECT_EQ(e.path().filename().string().find(".damaged-"), std::string::npos);
}

TEST_F(PrefStoreTest, TwoDamagesGetTwoNames) {
    WriteFile(Path(), RandomBytes(4096, 1));
    std::string first;
    {
        PrefStore s(Path());
        first = s.damage()->movedTo;
    }
    // The first store left a working file here, and this damages it again moments later. The new
    // name must differ from the first, or the move could replace the copy kept earlier.
    WriteFile(Path(), RandomBytes(4096, 2));
    PrefStore s(Path());
    ASSERT_TRUE(s.damage().has_value());
    EXPECT_NE(s.damage()->movedTo, first);
    EXPECT_EQ(ReadFile(first), RandomBytes(4096, 1));
}

// Unreachable is not damaged: nothing is moved, the session runs in memory and says so.
TEST_F(PrefStoreTest, AFileThatCannotBeOpenedIsLeftAloneAndFlushSaysNothingWasSaved) {
    fs::create_directories(Path());  // a folder where the file should be
    PrefStore s(Path());
    EXPECT_FALSE(s.persistent());
    EXPECT_FALSE(s.damage().has_value());
    EXPECT_TRUE(fs::is_directory(Path()));
    EXPECT_TRUE(engine::Log::Contains(Path()));
    s.SetInt("gold", 5);
    EXPECT_EQ(s.GetInt("gold"), 5);
    EXPECT_FALSE(s.Flush());
}

// No file was there to lose: the first flush that can make the file moves the session there.
TEST_F(PrefStoreTest, AStoreWhoseFolderCannotBeMadeMovesToItsFileOnceItCan) {
    // A plain file named "data" makes it impossible to create a folder of that name, so the
    // store's path cannot exist until the blocker is removed.
    const std::string blocker = dir_.File("data");
    WriteFile(blocker, "a file where the data folder should be");
    const std::string p = blocker + "/prefs.sqlite";
    PrefStore s(p);
    EXPECT_FALSE(s.persistent());
    EXPECT_FALSE(s.unavailableReason().empty());
    s.SetString("gold", "120");
    EXPECT_FALSE(s.Flush());
    EXPECT_FALSE(s.lastFlushError().empty()) << "a flush that saved nothing says why";
    s.SetInt("level", 2);
    s.DeleteKey("gold");
    // These changes come after a failed flush that already held gold as "120". When the session
    // moves to the file, the latest state must win: gold "150" and level 2.
    s.SetString("gold", "150");

    fs::remove(blocker);
    EXPECT_TRUE(s.Flush());
    EXPECT_TRUE(s.persistent());
    EXPECT_TRUE(s.unavailableReason().empty());
    EXPECT_TRUE(s.lastFlushError().empty());
    s.SetInt("after", 1);
    EXPECT_TRUE(s.Flush());
    s.Close();
    PrefStore again(p);
    EXPECT_EQ(again.GetString("gold"), "150");
    EXPECT_EQ(again.GetInt("level"), 2);
    EXPECT_EQ(again.GetInt("after"), 1);
}

// A file that is there but cannot be opened may hold a save: the session never writes over it.
TEST_F(PrefStoreTest, AFileThatWasThereIsNeverWrittenOverByTheSession) {
    fs::create_directories(Path());
    PrefStore s(Path());
    s.SetInt("gold", 5);
    EXPECT_FALSE(s.Flush());
    fs::remove(Path());
    // A new session would accept an empty file as an empty store. This one found something it
    // could not open at its start, so it must stay in memory even now that the path is usable; the
    // size of 0 shows that nothing was written.
    WriteFile(Path(), "");
    EXPECT_FALSE(s.Flush());
    EXPECT_FALSE(s.persistent());
    EXPECT_EQ(fs::file_size(Path()), 0u);
}

TEST_F(PrefStoreTest, TheObserverHearsEveryChangeAndEveryCommit) {
    PrefStore s(Path());
    std::vector<std::string> heard;
    s.SetOperationObserver([&](PrefStore::Operation op, std::string_view key) {
        // Indexed by the enumerator's value, so the order must match PrefStore::Operation: 0
        // write, 1 delete, 2 clear, 3 commit.
        static const char* names[] = {"write", "delete", "clear", "commit"};
        heard.push_back(std::string(names[static_cast<int>(op)]) + " " + std::string(key));
    });
    s.SetInt("a", 1);
    // The key "b" was never set, yet its delete is still reported.
    s.DeleteKey("b");
    s.DeleteAll();
    s.SetString("a", "x");
    EXPECT_TRUE(s.Flush());
    EXPECT_TRUE(s.Flush()) << "nothing to commit: no commit is heard";
    // Clear and commit concern no single key and pass an empty one, hence the trailing space in
    // "clear " and "commit ".
    EXPECT_EQ(heard, (std::vector<std::string>{"write a", "delete b", "clear ", "write a", "commit "}));
}

TEST_F(PrefStoreTest, AStoreInAMissingFolderIsCreated) {
    std::string p = dir_.File("a/b/prefs.sqlite");
    {
        PrefStore s(p);
        s.SetInt("x", 4);
        EXPECT_TRUE(s.Flush());
    }
    EXPECT_EQ(PrefStore(p).GetInt("x"), 4);
}

// --- Through the application ---------------------------------------------------------------------

class AppPrefsTest : public bistro_test::HeadlessFixture {};

TEST_F(AppPrefsTest, AQuitKeepsTheWritesAndARelaunchReadsThem) {
    app().prefs().SetString("Player_Prefs_Key_Version", "1_2_6");
    app().prefs().SetInt("Player_Prefs_Key_Music", 0);
    Relaunch();
    EXPECT_EQ(app().prefs().GetString("Player_Prefs_Key_Version"), "1_2_6");
    // Music was stored as 0, so the default of 1 tells a kept value from a lost one.
    EXPECT_EQ(app().prefs().GetInt("Player_Prefs_Key_Music", 1), 0);
    EXPECT_EQ(app().prefs().path(), dataDir() + "/prefs.sqlite");
}

}  // namespace
