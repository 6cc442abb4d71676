/*
 * Checks which furniture pieces are owned and which are placed, using the small tables and the
 * fixture's preference store and report log. A first run fills both lists, unlocking adds to the
 * owned one, and placing swaps pieces by slot. Many tests rest on FirstInitData leaving no pending
 * writes, so that hasUnflushedWrites afterwards shows whether the call under test wrote anything.
 * The last suite feeds damaged texts to ToRead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/save/player_furniture_data.h"
#include "small_tables_fixture.h"

namespace {

using bistro::PlayerFurnitureData;
using Ids = std::vector<std::string>;

constexpr const char* kKey = "Player_Prefs_Key_Furniture";

class FurnitureDataTest : public kinds_test::SmallTablesFixture {};

TEST_F(FurnitureDataTest, AFirstRunOwnsAndPlacesEveryFreePieceWithOneReportEach) {
    PlayerFurnitureData data;
    data.FirstInitData();
    EXPECT_EQ(data.GetUnlockedFurnitureList(), (Ids{"furniture_111", "furniture_121"}));
    EXPECT_EQ(data.GetEquippedFurnitureList(), (Ids{"furniture_111", "furniture_121"}));
    EXPECT_EQ(ReportParams("unLockFurniture"), (Ids{"furniture_111", "furniture_121"}));
    EXPECT_FALSE(prefs().Has(kKey)) << "the first run's full save writes it";
    EXPECT_FALSE(prefs().hasUnflushedWrites());
}

TEST_F(FurnitureDataTest, UnlockingReportsOnceAndWrites) {
    PlayerFurnitureData data;
    data.FirstInitData();
    data.UnlockFurniture("furniture_232");
    // The second unlock of an owned piece must add neither a list entry nor a report, so
    // furniture_232 appears once in both.
    data.UnlockFurniture("furniture_232");
    EXPECT_TRUE(data.IsUnlockFurniture("furniture_232"));
    EXPECT_FALSE(data.IsEquipFurniture("furniture_232"));
    EXPECT_EQ(ReportParams("unLockFurniture"), (Ids{"furniture_111", "furniture_121", "furniture_232"}));
    EXPECT_EQ(
        Stored(kKey),
        R"({"list":["furniture_111","furniture_121","furniture_232"],"equippedlist":["furniture_111","furniture_121"]})");
}

TEST_F(FurnitureDataTest, PlacingAPieceReplacesThePieceOfItsSlot) {
    PlayerFurnitureData data;
    data.FirstInitData();
    data.UnlockFurniture("furniture_112");
    data.EquipFurniture("furniture_112");
    // The old piece of the slot is removed and the new one goes to the end. Placing furniture_112
    // in slot 1 takes out furniture_111 and leaves furniture_121 in front.
    EXPECT_EQ(data.GetEquippedFurnitureList(), (Ids{"furniture_121", "furniture_112"}));
    EXPECT_EQ(data.GetEquippedFurniture(1), "furniture_112");
    EXPECT_EQ(data.GetEquippedFurniture(2), "furniture_121");
    EXPECT_EQ(data.GetEquippedFurniture(3), "");
    data.EquipFurniture("furniture_231");
    EXPECT_EQ(data.GetEquippedFurniture(3), "furniture_231");
    PlayerFurnitureData back;
    back.ToRead();
    EXPECT_EQ(back.GetEquippedFurnitureList(), (Ids{"furniture_121", "furniture_112", "furniture_231"}));
    EXPECT_EQ(back.GetUnlockedFurnitureList(), (Ids{"furniture_111", "furniture_121", "furniture_112"}));
}

TEST_F(FurnitureDataTest, PlacingAPlacedPieceWritesNothing) {
    PlayerFurnitureData data;
    data.FirstInitData();
    data.EquipFurniture("furniture_111");
    EXPECT_FALSE(prefs().hasUnflushedWrites());
    EXPECT_EQ(data.GetEquippedFurnitureList(), (Ids{"furniture_111", "furniture_121"}));
}

TEST_F(FurnitureDataTest, APieceWithoutARowIsNotPlaced) {
    PlayerFurnitureData data;
    data.FirstInitData();
    // A piece's slot is looked up in the table, so an id without a row has no slot to go to and
    // the call changes nothing.
    data.EquipFurniture("furniture_999");
    EXPECT_FALSE(data.IsEquipFurniture("furniture_999"));
    EXPECT_FALSE(prefs().hasUnflushedWrites());
}

TEST_F(FurnitureDataTest, TakingOutASlotRemovesOnlyItsFirstPieceAndWritesNothing) {
    PlayerFurnitureData data;
    // The list is set directly because EquipFurniture would not leave two pieces in slot 3. Only
    // furniture_231, the first of them, is taken out.
    data.equippedFurnitureList = {"furniture_231", "furniture_111", "furniture_232"};
    data.UnEquipFurniture(3);
    EXPECT_EQ(data.GetEquippedFurnitureList(), (Ids{"furniture_111", "furniture_232"}));
    // No piece is placed in slot 7, so both remaining pieces stay.
    data.UnEquipFurniture(7);
    EXPECT_EQ(data.GetEquippedFurnitureList().size(), 2u);
    EXPECT_FALSE(prefs().hasUnflushedWrites());
}

class FurnitureDamagedTest : public FurnitureDataTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FurnitureDamagedTest, ATextLackingAListFailsTheReadAndChangesNothing) {
    prefs().SetString(kKey, GetParam());
    PlayerFurnitureData data;
    // Set beforehand so that a read which replaced one list before failing on the other would
    // show.
    data.unlockedFurnitureList = {"furniture_111"};
    EXPECT_ANY_THROW(data.ToRead());
    EXPECT_EQ(data.GetUnlockedFurnitureList(), (Ids{"furniture_111"}));
}

// Both lists must be present, be arrays and hold strings. One good list does not save the text,
// and a null entry fails it as surely as a missing list.
INSTANTIATE_TEST_SUITE_P(Texts, FurnitureDamagedTest,
                         ::testing::Values(R"({"list":[]})", R"({"equippedlist":[]})",
                                           R"({"list":{},"equippedlist":[]})", R"({"list":[null],"equippedlist":[]})",
                                           "7", "{\"list\":["));

}  // namespace
