// Crash safety: a writer process is killed at many points; every time the store must open to the
// state of one whole flush, never a broken file or a half-written value.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/store/pref_store.h"
#include "support/headless_fixture.h"

namespace {
using engine::PrefStore;

constexpr int kClearEvery = 11;  // rounds that start with DeleteAll
constexpr int kSeries = 5;       // keys "series0".."series4": key round % 5 holds the round

// Sizes vary so that rounds span from one page to many.
std::string Payload(int round) {
    std::size_t size = 100 + static_cast<std::size_t>(round) * 7919 % 30000;
    std::string out;
    while (out.size() < size) out += fmt::format("<{:07d}>", round);
    out.resize(size);
    return out;
}

// The child: continues from what the store holds, one flushed round after another, and reports
// each round number after its flush returned.
[[noreturn]] void RunWriter(const std::string& path, int reportFd) {
    engine::Log::SetEcho(engine::LogLevel::Error, false);
    PrefStore store(path);
    int round = store.GetInt("round", 0);
    for (int n = 0; n < 200000; ++n) {
        ++round;
        if (round % kClearEvery == 0) store.DeleteAll();
        store.SetInt("round", round);
        store.SetString("payload", Payload(round));
        store.SetFloat("half", static_cast<float>(round) * 0.5f);
        store.SetInt(fmt::format("series{}", round % kSeries), round);
        store.SetInt("check", round);
        if (!store.Flush()) _exit(3);
        if (write(reportFd, &round, sizeof round) != sizeof round) _exit(4);
    }
    _exit(0);
}

// Checks that the store holds exactly the state after `round`'s flush.
void ExpectWholeRound(const PrefStore& s, int round) {
    ASSERT_EQ(s.GetInt("check", 0), round) << "round and check come from different flushes";
    if (round == 0) {
        EXPECT_FALSE(s.Has("payload"));
        return;
    }
    EXPECT_EQ(s.GetString("payload"), Payload(round)) << "payload of round " << round;
    EXPECT_EQ(s.GetFloat("half"), static_cast<float>(round) * 0.5f);
    int lastClear = round - round % kClearEvery;
    for (int k = 0; k < kSeries; ++k) {
        int expected = round - ((round - k) % kSeries + kSeries) % kSeries;  // latest round <= round with r % 5 == k
        std::string key = fmt::format("series{}", k);
        if (expected >= std::max(lastClear, 1)) {
            EXPECT_EQ(s.GetInt(key, -1), expected) << key;
        } else {
            EXPECT_FALSE(s.Has(key)) << key << " survived the DeleteAll of round " << lastClear;
        }
    }
}

TEST(PrefStoreCrash, KilledWriterLeavesTheOldOrTheNewFlush) {
    bistro_test::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    engine::Log::SetEcho(engine::LogLevel::Error, false);

    int state = 0;  // the round the store held after the last check
    int killedMidway = 0;
    constexpr int kKills = 60;
    for (int attempt = 0; attempt < kKills; ++attempt) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            RunWriter(path, fds[1]);
        }
        close(fds[1]);

        // Kill points spread from before the store is even open to well into the loop; the acks
        // are read as they come so the child never waits on a full pipe. A quarter of the kills
        // count their delay from the fork (some land before the store is open); the others from
        // the writer's first flush, so that they land among flushes however slowly a loaded
        // machine starts the child.
        int acked = state;
        bool pipeOpen = true;
        auto readAck = [&](int timeoutMs) {
            pollfd p{fds[0], POLLIN, 0};
            if (poll(&p, 1, timeoutMs) <= 0) return false;
            int r;
            if (read(fds[0], &r, sizeof r) != sizeof r) return pipeOpen = false;
            acked = r;
            return true;
        };
        if (attempt % 4 != 0 && !readAck(60000)) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            close(fds[0]);
            FAIL() << "kill " << attempt << ": the writer never finished a flush";
        }
        const auto delay = std::chrono::microseconds(attempt == 0 ? 0 : (attempt * 7307) % 45000);
        const auto until = std::chrono::steady_clock::now() + delay;
        while (pipeOpen) {
            auto now = std::chrono::steady_clock::now();
            if (now >= until) break;
            readAck(static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count()));
        }
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        int r;
        while (read(fds[0], &r, sizeof r) == sizeof r) acked = r;
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
        if (acked > state) ++killedMidway;

        PrefStore s(path);
        ASSERT_FALSE(s.damage().has_value()) << "kill " << attempt << ": " << s.damage()->reason;
        ASSERT_TRUE(s.persistent());
        int round = s.GetInt("round", 0);
        // A flush that returned is kept; the one under way at the kill may or may not be.
        ASSERT_TRUE(round == acked || round == acked + 1)
            << "kill " << attempt << ": acked " << acked << ", found " << round;
        ExpectWholeRound(s, round);
        if (HasFatalFailure() || HasNonfatalFailure()) return;
        state = round;
    }
    EXPECT_GT(state, kKills) << "the writer hardly ran; the kills did not hit a busy store";
    EXPECT_GT(killedMidway, kKills / 2);
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find(".damaged-"), std::string::npos);
}

// What a crash may lose is only what came after the last flush.
TEST(PrefStoreCrash, UnflushedWritesAreLostFlushedOnesKept) {
    bistro_test::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        PrefStore s(path);
        s.SetInt("gold", 100);
        s.SetString("name", "first");
        if (!s.Flush()) _exit(3);
        s.SetInt("gold", 250);
        s.DeleteKey("name");
        s.SetInt("gems", 5);
        raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    PrefStore s(path);
    EXPECT_FALSE(s.damage().has_value());
    EXPECT_EQ(s.GetInt("gold"), 100);
    EXPECT_EQ(s.GetString("name"), "first");
    EXPECT_FALSE(s.Has("gems"));
}

}  // namespace
