// The game's own table templates on the level's floor: every layout of the data set seats its
// guests where walkers can reach them, and the tables link and dress as the level expects.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "content/content.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "framework/utils/json.h"
#include "table_fixture.h"

namespace floor_test {
namespace {

using bistro::PathFinding;
using bistro::Seat;

// Prefix for every template the tests load; Place appends the bare prefab name to it.
constexpr const char* Seat_Path = "prefabs/OperationPrefab/Seat/";
// Indexed directly by the layout data's objectType, so a new kind needs its name at the matching
// index. Kind 3 is the table for two and counts as two seats below.
const char* const Kind_Names[] = {"", "EatPosition_1_Left", "EatPosition_1_Right", "EatPosition_2_1"};
// The hall point every customer starts its walk to a seat from, and the waiters' start spots.
const engine::Vec2 Hall_Point{16.5f, 3.5f};
// Their cells, (10, 14) and (21, 14), must stay unblocked in every layout.
const engine::Vec2 Waiter_Spots[] = {{10, 14.2f}, {21.8f, 14.4f}};

// Tests place their tables first and then call NumberSeats, because seats are looked up by the
// number it gives. Those that ask about blocked cells or paths call InitSceneMap after placing, so
// that the map includes the new tables.
class FloorTemplatesTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        RegisterContent();
        // The kitchen behind the counter, as the level scene blocks it.
        engine::SceneObject* blocks = Make("Blocks", floor);
        engine::SceneObject* kitchen = Make("KitchenBlock", blocks);
        // A block covers its start cell plus its scale, upper bound included: columns 0 to 34 and
        // rows 23 to 31, which is the full width up to the top row.
        kitchen->transform().SetPosition({0, 23, 0});
        kitchen->transform().SetLocalScale({34, 8, 1});
        // InitSceneMap gathers the fixed blocks from here, so this has to be set before a test
        // calls it.
        grid->blocksTransform = blocks;
    }

    // Returns null when the template cannot be instantiated. Only real objects enter the tables
    // list, which the layout test later destroys one by one.
    engine::SceneObject* Place(const std::string& name, engine::Vec2 at) {
        engine::SceneObject* obj =
            engine::Resources::Current().Instantiate(Seat_Path + name, engine::Vec3{at.x, at.y, 0}, seatList);
        if (obj) tables.push_back(obj);
        return obj;
    }

    // The standing point is one unit right of and above the object's own position, for guests and
    // service points alike: an object at (8, 19) is stood at on (9, 20).
    static engine::Vec2 StandOf(const engine::SceneObject* obj) {
        return obj->transform().position().xy() + engine::Vec2(1, 1);
    }
    // The cast drops the fraction, so (21.8, 14.4) lies in cell (21, 14).
    static std::pair<int, int> CellOf(engine::Vec2 p) { return {static_cast<int>(p.x), static_cast<int>(p.y)}; }

    // The walker from the hall point reaches the standing point's cell.
    void ExpectReachable(PathFinding* walker, engine::Vec2 stand, const std::string& what) {
        // The path runs goal first, so front() is the end of the walk. Cells are compared because
        // a path holds whole cell corners while a standing point may have fractions. The walker is
        // never stepped, so each check starts from the same spot.
        const Path path = walker->CalculatPath(stand.x, stand.y);
        // A failed ASSERT leaves only this helper, which keeps front() off an empty path; the
        // calling test goes on to its next seat.
        ASSERT_FALSE(path.empty()) << what;
        EXPECT_EQ(CellOf(path.front()), CellOf(stand)) << what;
    }
};

TEST_F(FloorTemplatesTest, EveryLayoutSeatsItsGuestsWhereWalkersReachThem) {
    const bistro::Json data = bistro::Json::parse(engine::Resources::Current().LoadText("json/event/scene"));
    const bistro::Json& layouts = data.at("data").at("layout").at("configData");
    ASSERT_FALSE(layouts.empty());
    for (const auto& [id, layout] : layouts.items()) {
        SCOPED_TRACE(id);
        // One floor serves all layouts, so the previous layout's tables, the list of them and the
        // area register are emptied first. Leftovers would add seats and block cells in the next
        // layout.
        for (engine::SceneObject* t : tables) engine::DestroyImmediate(t);
        tables.clear();
        areaManager->allCommonAreaDict.clear();
        int expectedSeats = 0;
        for (const auto& entry : layout.at("seatConfig")) {
            const int kind = entry.at("objectType").get<int>();
            // The range is checked before kind is used as an index into Kind_Names.
            ASSERT_GE(kind, 1);
            ASSERT_LE(kind, 3);
            for (const auto& pos : entry.at("position")) {
                ASSERT_NE(Place(Kind_Names[kind], {pos.at("x").get<float>(), pos.at("y").get<float>()}), nullptr);
                expectedSeats += kind == 3 ? 2 : 1;
            }
        }
        // Cleared for each layout, so a missing service point is reported under the layout id that
        // caused it.
        engine::Log::Clear();
        NumberSeats();
        grid->InitSceneMap();
        EXPECT_FALSE(engine::Log::Contains("lacks its service point"));
        // This must stop the test on a mismatch, since the loop below looks up every number from 1
        // to expectedSeats and dereferences the seat.
        ASSERT_EQ(seatManager->GetSeatCount(), expectedSeats);
        for (engine::Vec2 spot : Waiter_Spots) EXPECT_FALSE(grid->IsBlocked(CellOf(spot).first, CellOf(spot).second));

        PathFinding* walker = MakeWalker(Hall_Point.x, Hall_Point.y);
        // One set holds guests and waiters together, so a waiter sharing a cell with a guest of
        // another table fails as well. It starts empty for each layout.
        std::set<std::pair<int, int>> standing;
        for (int sid = 1; sid <= expectedSeats; ++sid) {
            Seat* seat = SeatOf(sid);
            const engine::Vec2 guest = StandOf(seat->sceneObject());
            const engine::Vec2 waiter = StandOf(seat->GetSeverPointObj());
            ExpectReachable(walker, guest, "seat " + std::to_string(sid));
            ExpectReachable(walker, waiter, "service point " + std::to_string(sid));
            // Guests and waiters each have a place of their own, and turn as their place says.
            EXPECT_TRUE(standing.insert(CellOf(guest)).second) << "seat " << sid;
            EXPECT_TRUE(standing.insert(CellOf(waiter)).second) << "service point " << sid;
            const int face = seat->GetFace();
            EXPECT_TRUE(face == 1 || face == -1);
            const int waiterFace = bistro::FaceDirection::GetFaceDirection(seat->GetSeverPointObj());
            EXPECT_TRUE(waiterFace == 1 || waiterFace == -1);
            // The guest faces its table; the waiter faces its guest.
            const float tableX = seat->GetDishObject()->transform().position().x;
            // Face 1 looks toward lower x and -1 toward higher x. With the dish at x = 9 and the
            // guest standing at x = 11 the expected face is 1.
            EXPECT_EQ(face, tableX < guest.x ? 1 : -1) << "seat " << sid;
            EXPECT_EQ(waiterFace, guest.x < waiter.x ? 1 : -1) << "service point " << sid;
        }
    }
}

TEST_F(FloorTemplatesTest, TableForTwoLinksAndHidesItsTableTop) {
    engine::SceneObject* table = Place("EatPosition_2_1", {8, 19});
    ASSERT_NE(table, nullptr);
    NumberSeats();
    ASSERT_EQ(seatManager->GetSeatCount(), 2);
    // Numbering starts at 1, and both seats of the one table must have their own links filled in.
    for (int id : {1, 2}) {
        Seat* seat = SeatOf(id);
        ASSERT_NE(seat->GetDishObject(), nullptr);
        ASSERT_NE(seat->GetFoodObj(), nullptr);
        ASSERT_NE(seat->GetSmallGlassObj(), nullptr);
        ASSERT_NE(seat->GetBigGlassObj(), nullptr);
        EXPECT_FALSE(seat->GetBigGlassObj()->activeSelf());
        // Only the renderer is off; the dish object itself stays linked, and its position still
        // tells which side the table is on.
        EXPECT_FALSE(seat->GetDishObject()->GetComponent<engine::SpriteRenderer>()->enabled());
        ASSERT_NE(seat->rocketEffectObj.get(), nullptr);
        EXPECT_FALSE(seat->rocketEffectObj->activeSelf());
        EXPECT_FALSE(seat->IsHasFood());
    }
    engine::SceneObject* repair = table->GetComponent<bistro::SeatArea>()->deskTransform->Find("Button");
    ASSERT_NE(repair, nullptr);
    EXPECT_FALSE(repair->activeSelf());
    // A served drink and a dish show on the table and count as food left.
    SeatOf(1)->ChangeBigGlass("102_2");
    SeatOf(1)->ShowBigGlassObj(true);
    EXPECT_TRUE(SeatOf(1)->IsHasFood());
    SeatOf(2)->ChangeFoodSkin("7_2");
    EXPECT_TRUE(SeatOf(2)->IsHasFood());
    // The skin named "default" stands for no dish, so setting it clears the food again.
    SeatOf(2)->ChangeFoodSkin("default");
    EXPECT_FALSE(SeatOf(2)->IsHasFood());
}

TEST_F(FloorTemplatesTest, RocketEffectHidesWhenItsPlayEnds) {
    Place("EatPosition_2_1", {8, 19});
    NumberSeats();
    engine::SceneObject* rocket = SeatOf(2)->rocketEffectObj.get();
    ASSERT_NE(rocket, nullptr);
    SeatOf(2)->PlayRocketEffect();
    EXPECT_TRUE(rocket->activeSelf());
    // The effect is still on after 0.4 seconds and gone after 0.4 + 0.6 = 1.0, so its play must
    // end between the two.
    StepSeconds(0.4f);
    EXPECT_TRUE(rocket->activeSelf());
    StepSeconds(0.6f);
    EXPECT_FALSE(rocket->activeSelf());
    // It plays again on the next guest's big success.
    SeatOf(2)->PlayRocketEffect();
    EXPECT_TRUE(rocket->activeSelf());
    StepSeconds(1.0f);
    EXPECT_FALSE(rocket->activeSelf());
}

TEST_F(FloorTemplatesTest, TablesDressForTheirRestaurant) {
    engine::SceneObject* table = Place("EatPosition_2_1", {8, 19});
    NumberSeats();
    auto* area = table->GetComponent<bistro::SeatArea>();
    // The order of this list matters here: the cloth is entry 0 and the lamp entry 1. The size is
    // asserted before either is read.
    ASSERT_EQ(area->changSkinList.size(), 2u);
    engine::SceneObject* cloth = area->changSkinList[0].get();
    engine::SceneObject* lamp = area->changSkinList[1].get();
    engine::SceneObject* flower = table->Find("ObjectList/Flower");
    ASSERT_NE(flower, nullptr);

    area->ChangeSkin("Scene_4");
    EXPECT_TRUE(cloth->activeSelf());
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_EQ(bistro::FloorLinks::CurrentSkin(cloth), "Scene_4");
    EXPECT_FALSE(flower->activeSelf());

    // The same table changes from Scene_4, so this also checks that a change undoes the last one:
    // the lamp goes off again and the flower comes back.
    area->ChangeSkin("Scene_3");
    EXPECT_TRUE(cloth->activeSelf());
    EXPECT_FALSE(lamp->activeSelf());  // the garden restaurant lights no lamps
    EXPECT_TRUE(flower->activeSelf());
}

TEST_F(FloorTemplatesTest, ShowPiecesSeatNobodyButBlockTheFloor) {
    Place("CoffinPrefab", {15, 9});
    Place("PoolPrefab", {15, 15});
    engine::Log::Clear();
    NumberSeats();
    grid->InitSceneMap();
    EXPECT_EQ(seatManager->GetSeatCount(), 0);
    // Both pieces still register as seat areas although they add no seats.
    EXPECT_EQ(areaManager->GetAllSeatArea().size(), 2u);
    // Cell (16, 9) is covered by the piece placed at (15, 9) and (18, 16) by the one at (15, 15),
    // while (19, 17), one step further out diagonally, stays free.
    EXPECT_TRUE(grid->IsBlocked(16, 9));
    EXPECT_TRUE(grid->IsBlocked(18, 16));
    EXPECT_FALSE(grid->IsBlocked(19, 17));
}

}  // namespace
}  // namespace floor_test
