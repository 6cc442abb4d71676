/*
 * Checks the energy model in both its modes: unlimited, as it starts, and counted, which Counted()
 * switches on. In counted mode, spending lowers a stored count and starts a refill clock, time is
 * moved by Advance, and UpdateData works out how many units have come due. The manager is one
 * shared instance that reads its state from the preferences when it starts, so the tests dispose
 * it to get a fresh start and write any stored values before asking for it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/store/pref_store.h"
#include "framework/utils/date_time.h"
#include "shell/energy/energy_manager.h"
#include "support/headless_fixture.h"

namespace {

using bistro::EnergyAutoRestoreEnum;
using bistro::EnergyManager;

class EnergyManagerTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The shared manager outlives a test; disposing it makes the next Instance() start again
        // from the preferences of this test.
        EnergyManager::GetInstance()->Dispose();
        // A fixed device clock, so that the refill clock moves only when a test moves it.
        nowMs = 1'700'000'000'000;
        bistro::DeviceClock::SetFixedForTests(nowMs);
        // Nothing is left pending after this, so hasUnflushedWrites later reports only what the
        // test itself caused.
        app().prefs().Flush();
    }
    void TearDown() override {
        // Clears the fixed time so that it does not carry over into later tests of the process.
        bistro::DeviceClock::SetFixedForTests(std::nullopt);
        EnergyManager::GetInstance()->Dispose();
        HeadlessFixture::TearDown();
    }
    // Moves the device clock without running a frame, so a test that expects due units must call
    // UpdateData itself.
    void Advance(int64_t seconds) {
        nowMs += seconds * 1000;
        bistro::DeviceClock::SetFixedForTests(nowMs);
    }
    // The manager with the counted model running, as the game would run it with finite energy.
    EnergyManager* Counted() {
        // The flag is cleared after Instance(), because a freshly started manager is unlimited.
        EnergyManager* energy = EnergyManager::Instance();
        energy->infiniteEnergy = false;
        return energy;
    }
    engine::PrefStore& prefs() { return app().prefs(); }

    int64_t nowMs = 0;
};

TEST_F(EnergyManagerTest, EnergyIsUnlimitedInThisGame) {
    EnergyManager* energy = EnergyManager::Instance();
    EXPECT_TRUE(energy->IsInit());
    EXPECT_TRUE(energy->IsInfiniteY());
    // -1 is the count reported while unlimited; it reaches the text as it is, yet the percentage
    // reads as full.
    EXPECT_EQ(energy->GetEnergyNowNum(), -1);
    EXPECT_EQ(energy->GetEnergyMaxNum(), 5);
    EXPECT_EQ(energy->GetEnergyNumStr(), "-1/5");
    EXPECT_EQ(energy->GetEnergyLeftTime(), 0);
    EXPECT_EQ(energy->GetEnergyRestoreMin(), "00");
    EXPECT_EQ(energy->GetTicketRestoreSec(), "00");
    EXPECT_EQ(energy->GetTicketLeftTimeDescribe(), "00:00");
    EXPECT_EQ(energy->GetEnergyNumPercent(), 1.0f);
}

TEST_F(EnergyManagerTest, SpendingWhileUnlimitedChangesNothingStored) {
    // A stored 3 would become 6 if the calls below were counted (3 - 1 + 4).
    prefs().SetInt(EnergyManager::SAVE_KEY_ENERGY_NUM, 3);
    prefs().Flush();
    EnergyManager* energy = EnergyManager::Instance();
    energy->SubEnergyNum(1);
    energy->AddEnergyNum(4);
    EXPECT_EQ(prefs().GetInt(EnergyManager::SAVE_KEY_ENERGY_NUM), 3);
    EXPECT_FALSE(prefs().hasUnflushedWrites());
    EXPECT_EQ(energy->GetEnergyNowNum(), -1);
}

TEST_F(EnergyManagerTest, AFirstStartIsFullWithAStoppedClock) {
    EnergyManager* energy = Counted();
    EXPECT_EQ(energy->GetEnergyNowNum(), 5);
    EXPECT_EQ(energy->energyStateEnum, EnergyAutoRestoreEnum::Stop);
    EXPECT_EQ(energy->lastRestoreTime, 0);
    EXPECT_EQ(energy->GetEnergyLeftTime(), 0);
    EXPECT_FALSE(prefs().Has(EnergyManager::SAVE_KEY_ENERGY_NUM)) << "reading alone stores nothing";
}

TEST_F(EnergyManagerTest, SpendingFromFullStartsTheClockAndStoresBoth) {
    EnergyManager* energy = Counted();
    energy->SubEnergyNum(2);
    EXPECT_EQ(energy->GetEnergyNowNum(), 3);
    EXPECT_EQ(energy->GetEnergyNumStr(), "3/5");
    EXPECT_EQ(energy->energyStateEnum, EnergyAutoRestoreEnum::Normal);
    EXPECT_EQ(prefs().GetInt(EnergyManager::SAVE_KEY_ENERGY_NUM), 3);
    // The clock is stored as decimal text in seconds. It equals Now() exactly because the device
    // time is fixed.
    EXPECT_EQ(prefs().GetString(EnergyManager::SAVE_KEY_ENERGY_TIME), std::to_string(EnergyManager::Now()));
    EXPECT_EQ(energy->GetEnergyLeftTime(), 1800);
    EXPECT_EQ(energy->GetTicketLeftTimeDescribe(), "30:00");
    // 1735 s have passed, so 65 s remain, shown as "01" and "05".
    Advance(1800 - 65);
    EXPECT_EQ(energy->GetEnergyLeftTime(), 65);
    EXPECT_EQ(energy->GetEnergyRestoreMin(), "01");
    EXPECT_EQ(energy->GetTicketRestoreSec(), "05");
    EXPECT_NEAR(energy->GetEnergyTimePercent(), 1735.0f / 1800.0f, 1e-6f);
    // 1835 s is past the 1800 s period: the time left stops at 0 and the share at 1, not
    // 1835/1800.
    Advance(100);
    EXPECT_EQ(energy->GetEnergyLeftTime(), 0);
    EXPECT_EQ(energy->GetEnergyTimePercent(), 1.0f);
}

TEST_F(EnergyManagerTest, SpendingAgainDoesNotRestartARunningClock) {
    EnergyManager* energy = Counted();
    energy->SubEnergyNum(1);
    const int64_t started = energy->lastRestoreTime;
    // The period still runs from the first spending: 1800 - 600 leaves 1200 s.
    Advance(600);
    energy->SubEnergyNum(1);
    EXPECT_EQ(energy->lastRestoreTime, started);
    EXPECT_EQ(energy->GetEnergyLeftTime(), 1200);
}

TEST_F(EnergyManagerTest, TheCountNeverGoesBelowZeroAndIsNotCapped) {
    EnergyManager* energy = Counted();
    // 5 - 9 is held at 0. Adding 8 then gives 8, above the maximum of 5, where only the percentage
    // is limited and the clock stops.
    energy->SubEnergyNum(9);
    EXPECT_EQ(energy->GetEnergyNowNum(), 0);
    EXPECT_EQ(energy->GetEnergyNumPercent(), 0.0f);
    energy->AddEnergyNum(8);
    EXPECT_EQ(energy->GetEnergyNowNum(), 8);
    EXPECT_EQ(energy->GetEnergyNumPercent(), 1.0f);
    EXPECT_EQ(energy->energyStateEnum, EnergyAutoRestoreEnum::Stop);
    EXPECT_EQ(energy->GetEnergyLeftTime(), 0);
    EXPECT_EQ(energy->GetEnergyTimePercent(), 0.0f);
}

TEST_F(EnergyManagerTest, ARefillPassCountsOneUnitPerFullPeriodUntilFull) {
    EnergyManager* energy = Counted();
    energy->SubEnergyNum(3);  // 2 left, the clock starts now
    const int64_t started = energy->lastRestoreTime;
    Advance(1799);
    energy->UpdateData();
    EXPECT_EQ(energy->GetRestoreItemDicItemAmount(), 0);
    Advance(1);
    energy->UpdateData();
    EXPECT_EQ(energy->GetRestoreItemDicItemAmount(), 1);
    // The start moves on by the one period that was counted, so the same 1800 s are not counted
    // twice.
    EXPECT_EQ(energy->lastRestoreTime, started + 1800);
    // The item amount is the count plus the due units: 2 + 1.
    EXPECT_EQ(energy->GetItemAmount(), 3);
    // Ten more periods pass, but only two more units fit: 2 + 3 reaches 5.
    Advance(10 * 1800);
    energy->UpdateData();
    // Three units are due in all: the count reaches the cap and the clock stops there.
    EXPECT_EQ(energy->GetRestoreItemDicItemAmount(), 3);
    EXPECT_EQ(energy->GetItemAmount(), 5);
    EXPECT_TRUE(energy->CheckEnergyComplete());
    EXPECT_EQ(energy->energyStateEnum, EnergyAutoRestoreEnum::Stop);
    EXPECT_EQ(energy->GetEnergyNowNum(), 2) << "due units are not added to the count";
}

TEST_F(EnergyManagerTest, TheStoredCountAndClockAreReadOnTheNextStart) {
    EnergyManager* energy = Counted();
    energy->SubEnergyNum(1);
    const std::string stored = prefs().GetString(EnergyManager::SAVE_KEY_ENERGY_TIME);
    EnergyManager::GetInstance()->Dispose();
    // Time passes while no manager is running, and the restored clock still counts it: 1800 - 700
    // leaves 1100 s.
    Advance(700);
    EnergyManager* again = Counted();
    EXPECT_EQ(again->GetEnergyNowNum(), 4);
    EXPECT_EQ(std::to_string(again->lastRestoreTime), stored);
    EXPECT_EQ(again->energyStateEnum, EnergyAutoRestoreEnum::Normal);
    EXPECT_EQ(again->GetEnergyLeftTime(), 1100);
}

TEST_F(EnergyManagerTest, AClockTextThatIsNoNumberStartsAtZero) {
    // Both values are written before Counted(), since the manager reads them at its start. The
    // unreadable clock does not cost the stored count.
    prefs().SetInt(EnergyManager::SAVE_KEY_ENERGY_NUM, 2);
    prefs().SetString(EnergyManager::SAVE_KEY_ENERGY_TIME, "soon");
    EnergyManager* energy = Counted();
    EXPECT_EQ(energy->lastRestoreTime, 0);
    EXPECT_EQ(energy->GetEnergyNowNum(), 2);
}

TEST_F(EnergyManagerTest, TheEnergyClockCountsLocalSeconds) {
    const bistro::DateTime local = bistro::DateTime::Now();
    // The reading is in milliseconds and is divided down to whole seconds; both sides see the same
    // instant under the fixed clock.
    EXPECT_EQ(EnergyManager::Now(), local.ReadingMilliseconds() / 1000);
}

}  // namespace
