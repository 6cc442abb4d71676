// The restaurant's tables, as the level's layout places them (each root stands at the layout's
// position): a single seat with its table on the left ("EatPosition_1_Left") or on the right
// ("EatPosition_1_Right"), a table for two ("EatPosition_2_1"), and the two show pieces that stand
// among the tables, the Halloween coffin table and the garden pool, which seat nobody.
//
// A table's parts: the container "SeatList" of seats "Seat_<k>" (a Seat, its facing and its chair;
// a customer stands at the seat's position + (1, 1)), the container "SeverPointList" of service
// points "SeverPoint_<k>" (where a waiter stands to take the order, again at + (1, 1)), the desk
// with the dish objects "DishObject_<k>" (the drop target of serving, holding the plate "Dishes",
// the food "Food" and the small glass "Glass"), the big glasses "GlassObject_<k>" and the repair
// button "Button" of the broken-table event, and the block pieces that keep walkers off the table.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/templates/level_serve_parts.h"
#include "content/templates/templates.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite_renderer.h"
#include "framework/base/common_constant.h"
#include "framework/ui/gray_button.h"
#include "level/floor/block_manager.h"
#include "level/floor/seat.h"
#include "level/floor/seat_area.h"
#include "level/hub/layer_constant.h"
#include "level/hub/object_layer_manager.h"
#include "level/role/face_direction.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

constexpr const char* Seat_Path = "prefabs/OperationPrefab/Seat/";
constexpr const char* Table_Pack = "Level/Table";
constexpr const char* Food_Skeleton = "Level/Table/Food";
constexpr const char* Glass_Skeleton = "Level/Table/Glass";
constexpr const char* Big_Glass_Skeleton = "Level/Table/BigGlass";
constexpr const char* Rocket_Skeleton = "Level/Table/Rocket";
constexpr const char* Cloth_Skeleton = "Level/Table/Tablecloth";
constexpr const char* Small_Cloth_Skeleton = "Level/Table/SmallTablecloth";
constexpr const char* Lamp_Skeleton = "Level/Table/TableLamp";
constexpr const char* Broken_Skeleton = "Level/Table/Broken";

// What stands on a table draws over it: the table's pieces are sorted by their height on the
// first frame (well below this), the things on its top keep these orders.
constexpr int Table_Top_Order = 1000;
// The standing point of a seat or a service point lies at its position + (1, 1).
constexpr Vec2 Stand_Offset{1, 1};

SceneObject* Sprite(const std::string& name, SceneObject* parent, const std::string& sprite, Vec2 at, int order,
                    const char* layer = LayerConstant::Object_Layer) {
    SceneObject* obj = SceneObject::Create(name, parent);
    obj->transform().SetLocalPosition({at.x, at.y, 0});
    auto* art = obj->AddComponent<engine::SpriteRenderer>();
    art->sprite = engine::Resources::Current().FindSprite(Table_Pack, sprite);
    art->sortingLayerName = layer;
    art->sortingOrder = order;
    return obj;
}

SceneObject* Skeleton(const std::string& name, SceneObject* parent, const std::string& data, Vec2 at, int order,
                      const char* layer = LayerConstant::Object_Layer) {
    SceneObject* obj = SceneObject::Create(name, parent);
    obj->transform().SetLocalPosition({at.x, at.y, 0});
    auto* skeleton = obj->AddComponent<engine::SkeletonAnimation>();
    skeleton->LoadSkeletonData(data);
    skeleton->sortingLayerName = layer;
    skeleton->sortingOrder = order;
    return obj;
}

// A block piece: its position and scale give the blocked cells (x from trunc(px) to
// trunc(px) + trunc(sx), the same for y).
void Block(SceneObject* root, BlockManager* blocks, Vec2 at, Vec2 scale) {
    SceneObject* piece = SceneObject::Create("Block", root);
    piece->transform().SetLocalPosition({at.x, at.y, 0});
    piece->transform().SetLocalScale({scale.x, scale.y, 1});
    blocks->blockArray.emplace_back(piece);
}

struct Parts {
    SceneObject* root;
    SeatArea* area;
    BlockManager* blocks;
    ObjectLayerManager* sorter;
    SceneObject* seats;
    SceneObject* points;
    SceneObject* desk;
};

// The table's root with its containers; the desk is the table top at its local position.
Parts TableRoot(SceneObject* parent, const std::string& name, const std::string& tableSprite, Vec2 deskAt) {
    Parts p{};
    p.root = SceneObject::Create(name, parent);
    p.blocks = p.root->AddComponent<BlockManager>();
    p.sorter = p.root->AddComponent<ObjectLayerManager>();
    p.area = p.root->AddComponent<SeatArea>();
    p.seats = SceneObject::Create("SeatList", p.root);
    p.points = SceneObject::Create("SeverPointList", p.root);
    SceneObject* shadow = Sprite("Shadow", p.root, "Shadow", {deskAt.x, deskAt.y - 0.35f}, 0,
                                 LayerConstant::MapFrame_Layer);
    shadow->transform().SetLocalScale({tableSprite == "Table2" ? 1.0f : 0.6f, 1, 1});
    p.desk = Sprite("Desk", p.root, tableSprite, deskAt, 0);
    p.sorter->objArray.emplace_back(p.desk);
    p.area->seatTransform = p.seats;
    p.area->severPointTransform = p.points;
    p.area->deskTransform = p.desk;
    // The broken-table event: the table's broken look and its repair button (a tap anywhere on the
    // table top), both hidden while the table is whole.
    SceneObject* broken = Skeleton("Broken", p.desk, Broken_Skeleton, {0, 0}, Table_Top_Order - 1);
    broken->GetComponent<engine::SkeletonAnimation>()->initialSkinName = tableSprite;
    broken->SetActive(false);
    SceneObject* repair = Sprite("Button", p.desk, "Repair", {0, 1.1f}, Table_Top_Order + 20);
    auto* tapArea = repair->AddComponent<engine::BoxCollider2D>();
    tapArea->size = {tableSprite == "Table2" ? 2.4f : 1.6f, 1.9f};
    tapArea->offset = {0, -0.6f};
    repair->AddComponent<engine::Button>();
    // The sign and its mark grey while pressed.
    repair->AddComponent<GrayButton>();
    Sprite("Mark", repair, "RepairMark", {0, 0}, Table_Top_Order + 21);
    repair->SetActive(false);
    return p;
}

// Seat k standing at stand (relative to the root), facing face, with its chair under the guest.
Seat* AddSeat(Parts& p, int k, Vec2 stand, int face) {
    SceneObject* seat = SceneObject::Create(fmt::format("Seat_{}", k), p.seats);
    const Vec2 at = stand - Stand_Offset;
    seat->transform().SetLocalPosition({at.x, at.y, 0});
    auto* component = seat->AddComponent<Seat>();
    seat->AddComponent<FaceDirection>()->faceDirection = face;
    SceneObject* chair = Sprite("Chair", seat, "Chair", Stand_Offset + Vec2{0, -0.05f}, 0);
    Sprite("Cushion", chair, "Cushion", {0, 0.55f}, 1);
    p.sorter->objArray.emplace_back(chair);
    // The flight of a guest thrilled by a big-success dish.
    SceneObject* rocket = Skeleton("RocketEffect", seat, Rocket_Skeleton, Stand_Offset + Vec2{0, 1.2f}, 5,
                                   LayerConstant::SubScene_Layer);
    component->rocketEffectObj = rocket;
    return component;
}

// The service point of seat k: the waiter stands at stand, facing face.
void AddSeverPoint(Parts& p, int k, Vec2 stand, int face) {
    SceneObject* point = SceneObject::Create(fmt::format("SeverPoint_{}", k), p.points);
    const Vec2 at = stand - Stand_Offset;
    point->transform().SetLocalPosition({at.x, at.y, 0});
    point->AddComponent<FaceDirection>()->faceDirection = face;
}

// Seat k's things on the table top, at the desk's local position at: the dish object (the drop
// target) with plate, food and small glass, and the big glass beside it.
void AddTableTop(Parts& p, int k, Vec2 at, Vec2 glassAt) {
    SceneObject* dish = SceneObject::Create(fmt::format("DishObject_{}", k), p.desk);
    dish->transform().SetLocalPosition({at.x, at.y, 0});
    dish->AddComponent<engine::BoxCollider2D>()->size = {1.1f, 0.9f};
    SceneObject* plate = Sprite("Dishes", dish, "Plate", {0, 0}, Table_Top_Order);
    // A dish or machine item dropped or sent here is served to the seat's customer.
    AddDishesTarget(dish, plate);
    SceneObject* food = Skeleton("Food", dish, Food_Skeleton, {0, 0.02f}, Table_Top_Order + 1);
    food->GetComponent<engine::SkeletonAnimation>()->initialSkinName = "default";
    SceneObject* drink = Skeleton("Glass", dish, Glass_Skeleton, {0.28f, 0.05f}, Table_Top_Order + 2);
    drink->GetComponent<engine::SkeletonAnimation>()->initialSkinName = "default";
    SceneObject* glass =
        Skeleton(fmt::format("GlassObject_{}", k), p.desk, Big_Glass_Skeleton, glassAt, Table_Top_Order + 3);
    glass->GetComponent<engine::SkeletonAnimation>()->initialSkinName = "default";
}

// The decorations that dress the table in its restaurant's colours ("Scene_1" ... "Scene_6"); a
// decoration the restaurant has no skin for is put away.
void Dress(Parts& p, const std::string& clothData, Vec2 clothAt, Vec2 lampAt) {
    SceneObject* cloth = Skeleton("Tablecloth", p.desk, clothData, clothAt, Table_Top_Order - 2);
    SceneObject* lamp = Skeleton("TableLamp", p.desk, Lamp_Skeleton, lampAt, Table_Top_Order + 4);
    p.area->changSkinList = {cloth, lamp};
    // The garden restaurant ("Scene_3") puts a flower on every table.
    SceneObject* list = SceneObject::Create("ObjectList", p.root);
    SceneObject* flower = Sprite("Flower", list, "Vase", lampAt + Vec2{0, 0.02f}, Table_Top_Order + 5);
    Sprite("Bloom", flower, "Flower", {0, 0.22f}, Table_Top_Order + 6);
    flower->SetActive(false);
}

// A single seat at a small round table. The table covers the root's cell; the guest sits on its
// open side and the waiter stands in front of the table, turned toward the guest. Walkers end
// their paths on cell corners, so guests and waiters stand on whole positions.
SceneObject* BuildSingleSeat(SceneObject* parent, const std::string& name, bool tableOnLeft) {
    // Table on the left: the guest sits to its right and faces left.
    const float side = tableOnLeft ? 1.0f : -1.0f;
    Parts p = TableRoot(parent, name, "Table1", {0.1f * side, 0.3f});
    Block(p.root, p.blocks, {0, 0}, {0, 0});
    const int guestFace = tableOnLeft ? CommonConstant::Direction_Left : CommonConstant::Direction_Right;
    const int waiterFace = tableOnLeft ? CommonConstant::Direction_Right : CommonConstant::Direction_Left;
    AddSeat(p, 1, {side, 0}, guestFace);
    AddSeverPoint(p, 1, {0, -1}, waiterFace);
    AddTableTop(p, 1, {side * 0.2f, 0.12f}, {-side * 0.35f, 0.2f});
    Dress(p, Small_Cloth_Skeleton, {0, 0.08f}, {-side * 0.1f, 0.3f});
    return p.root;
}

// A table for two: it covers the root's cell and the one to its right; the guests sit at both
// ends facing each other, the waiters stand in front of the table, each turned to its guest.
SceneObject* BuildTableForTwo(SceneObject* parent, const std::string& name) {
    Parts p = TableRoot(parent, name, "Table2", {0.5f, 0.3f});
    Block(p.root, p.blocks, {0, 0}, {1, 0});
    AddSeat(p, 1, {-1, 0}, CommonConstant::Direction_Right);
    AddSeat(p, 2, {2, 0}, CommonConstant::Direction_Left);
    AddSeverPoint(p, 1, {0, -1}, CommonConstant::Direction_Left);
    AddSeverPoint(p, 2, {1, -1}, CommonConstant::Direction_Right);
    AddTableTop(p, 1, {-0.6f, 0.12f}, {-0.22f, 0.32f});
    AddTableTop(p, 2, {0.6f, 0.12f}, {0.22f, 0.32f});
    Dress(p, Cloth_Skeleton, {0, 0.08f}, {0, 0.36f});
    return p.root;
}

// The Halloween coffin table: a show piece among the tables, with candles and no seats.
SceneObject* BuildCoffin(SceneObject* parent) {
    Parts p = TableRoot(parent, "CoffinPrefab", "Coffin", {1, 0.3f});
    Block(p.root, p.blocks, {0, 0}, {2, 0});
    for (float x : {-0.6f, 0.0f, 0.6f}) Sprite("Candle", p.desk, "Candle", {x, 0.35f}, Table_Top_Order);
    return p.root;
}

// The garden pool with its fountain: a show piece that seats nobody.
SceneObject* BuildPool(SceneObject* parent) {
    Parts p = TableRoot(parent, "PoolPrefab", "PoolRim", {1.5f, 0.6f});
    Block(p.root, p.blocks, {0, 0}, {3, 1});
    Sprite("Water", p.desk, "Pool", {0, 0.05f}, 1);
    Sprite("Fountain", p.desk, "Fountain", {0, 0.2f}, Table_Top_Order);
    return p.root;
}

void Register(const std::string& name, engine::Resources::TemplateBuilder builder) {
    engine::Resources::RegisterTemplate(std::string(Seat_Path) + name, std::move(builder));
}

}  // namespace

void RegisterLevelFloorTemplates() {
    Register("EatPosition_1_Left",
             [](SceneObject* parent) { return BuildSingleSeat(parent, "EatPosition_1_Left", true); });
    Register("EatPosition_1_Right",
             [](SceneObject* parent) { return BuildSingleSeat(parent, "EatPosition_1_Right", false); });
    Register("EatPosition_2_1", [](SceneObject* parent) { return BuildTableForTwo(parent, "EatPosition_2_1"); });
    Register("CoffinPrefab", BuildCoffin);
    Register("PoolPrefab", BuildPool);
}

}  // namespace bistro
