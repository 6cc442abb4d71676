#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/net/gzip.h"
#include "support/headless_fixture.h"

namespace {
using engine::Gzip;

std::string RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(rng());
    return s;
}

struct RoundTripCase {
    const char* name;
    std::string bytes;
};

class GzipRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(GzipRoundTripTest, DecompressGivesBackTheBytes) {
    const std::string& in = GetParam().bytes;
    std::string gz = Gzip::Compress(in);
    ASSERT_GE(gz.size(), 18u);
    EXPECT_EQ(static_cast<unsigned char>(gz[0]), 0x1f);
    EXPECT_EQ(static_cast<unsigned char>(gz[1]), 0x8b);
    EXPECT_EQ(static_cast<unsigned char>(gz[2]), 8);  // deflate
    auto out = Gzip::Decompress(gz);
    ASSERT_TRUE(out.ok) << out.error;
    EXPECT_EQ(out.bytes, in);
}

INSTANTIATE_TEST_SUITE_P(Inputs, GzipRoundTripTest,
                         ::testing::Values(RoundTripCase{"Empty", ""}, RoundTripCase{"EmptyLog", "[]"},
                                           RoundTripCase{"Log",
                                                         R"([{"LogType":"Other","Message":"总部","StackTrace":null}])"},
                                           RoundTripCase{"Random", RandomBytes(300000, 5)},
                                           RoundTripCase{"Repetitive", std::string(3 << 20, 'z')}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Gzip, RepetitiveDataShrinks) { EXPECT_LT(Gzip::Compress(std::string(100000, 'a')).size(), 1000u); }

// The standard gzip tool reads what we write, so the attachment opens anywhere.
TEST(Gzip, TheGzipToolReadsTheOutput) {
    if (!std::filesystem::exists("/bin/gzip") && !std::filesystem::exists("/usr/bin/gzip")) GTEST_SKIP() << "no gzip";
    bistro_test::TempDir dir;
    const std::string text = "line one\nline two \xE6\x80\xBB\n";
    std::ofstream(dir.File("a.gz"), std::ios::binary) << Gzip::Compress(text);
    std::string cmd = "gzip -dc '" + dir.File("a.gz") + "'";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[256];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    EXPECT_EQ(pclose(p), 0);
    EXPECT_EQ(out, text);
}

TEST(Gzip, ConcatenatedMembersDecompressToTheirConcatenation) {
    auto out = Gzip::Decompress(Gzip::Compress("first,") + Gzip::Compress("second"));
    ASSERT_TRUE(out.ok) << out.error;
    EXPECT_EQ(out.bytes, "first,second");
}

struct DamageCase {
    const char* name;
    std::function<std::string(std::string)> damage;
};

class GzipDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(GzipDamageTest, AnswersAnErrorAndNoBytes) {
    std::string good = Gzip::Compress(RandomBytes(5000, 1) + std::string(5000, 'q'));
    auto out = Gzip::Decompress(GetParam().damage(good));
    EXPECT_FALSE(out.ok);
    EXPECT_FALSE(out.error.empty());
    EXPECT_TRUE(out.bytes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, GzipDamageTest,
    ::testing::Values(DamageCase{"Empty", [](std::string) { return std::string(); }},
                      DamageCase{"NotGzip", [](std::string) { return std::string("plain text, not compressed"); }},
                      DamageCase{"HeaderOnly", [](std::string g) { return g.substr(0, 10); }},
                      DamageCase{"CutInHalf", [](std::string g) { return g.substr(0, g.size() / 2); }},
                      DamageCase{"TrailerMissing", [](std::string g) { return g.substr(0, g.size() - 4); }},
                      DamageCase{"FlippedByte",
                                 [](std::string g) {
                                     g[g.size() / 2] = static_cast<char>(g[g.size() / 2] ^ 0x55);
                                     return g;
                                 }},
                      DamageCase{"WrongChecksum",
                                 [](std::string g) {
                                     g[g.size() - 6] = static_cast<char>(g[g.size() - 6] ^ 1);
                                     return g;
                                 }},
                      DamageCase{"GarbageAfterTheEnd", [](std::string g) { return g + "junk!"; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Gzip, RandomDamageNeverCrashes) {
    const std::string original = std::string(20000, 'w') + RandomBytes(2000, 8);
    std::string good = Gzip::Compress(original);
    std::mt19937 rng(3);
    for (int i = 0; i < 500; ++i) {
        std::string g = good;
        for (int k = 0; k < 3; ++k) g[rng() % g.size()] = static_cast<char>(rng());
        auto out = Gzip::Decompress(g);
        if (out.ok) {
            EXPECT_EQ(out.bytes, original);  // only header fields outside the checksum were hit
        }
    }
}

TEST(Gzip, OutputPastTheLimitIsRefused) {
    std::string bomb = Gzip::Compress(std::string(10 << 20, '\0'));
    auto out = Gzip::Decompress(bomb, 1 << 20);
    EXPECT_FALSE(out.ok);
    EXPECT_NE(out.error.find("larger"), std::string::npos);
}

}  // namespace
