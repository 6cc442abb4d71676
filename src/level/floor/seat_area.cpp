/*
 * Puts a table together from the names of its child objects and answers who sits at it.
 * DoOtherInitThing first collects seats, service points, dish objects and glasses, then joins
 * those that share a trailing number, so renaming a child changes which seat it serves. Start fits
 * the decorations to the current scene. The customer queries work on the seat list gathered during
 * that setup and return nothing useful before it.
 */
#include "level/floor/seat_area.h"

#include <stdexcept>
#include <string_view>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/ui/sprite_renderer.h"
#include "framework/utils/animation_utils.h"
#include "framework/utils/my_string_utils.h"
#include "level/floor/block_manager.h"
#include "level/floor/floor_links.h"
#include "level/floor/seat.h"

namespace bistro {

namespace {

// The number after the last "_" of the name, or nothing (logged) for a name that lacks one.
bool LastNumber(const engine::SceneObject* obj, int& out) {
    // Turning the exception into false lets the callers skip one misnamed child and still set up
    // the rest of the table; out is unchanged in that case.
    try {
        out = MyStringUtils::GetLastNumber(obj->name());
        return true;
    } catch (const std::invalid_argument&) {
        engine::Log::Error("SeatArea: \"{}\" does not end in \"_\" and a number", obj->name());
        return false;
    }
}

engine::SceneObject* Lookup(const std::map<int, engine::Ref<engine::SceneObject>>& dict, int k) {
    auto it = dict.find(k);
    return it == dict.end() ? nullptr : it->second.get();
}

}  // namespace

void SeatArea::DoOtherInitThing() {
    blockManager = GetComponent<BlockManager>();

    // Clearing first lets the method run again without doubling entries. Seats keep their child
    // order here, not the order of their numbers.
    seatList.clear();
    if (engine::SceneObject* seats = seatTransform.get())
        for (int i = 0; i < seats->childCount(); ++i)
            if (Seat* seat = seats->GetChild(i)->GetComponent<Seat>()) seatList.emplace_back(seat);

    severPointDict.clear();
    if (engine::SceneObject* points = severPointTransform.get())
        for (int i = 0; i < points->childCount(); ++i) {
            engine::SceneObject* point = points->GetChild(i);
            int k = 0;
            // Of two points with the same number, the later child wins.
            if (LastNumber(point, k)) severPointDict[k] = point;
        }

    dishObjectDict.clear();
    glassObjectDict.clear();
    if (engine::SceneObject* desk = deskTransform.get())
        for (int i = 0; i < desk->childCount(); ++i) {
            engine::SceneObject* child = desk->GetChild(i);
            const std::string& n = child->name();
            if (n == "Button") continue;
            const bool dish = n.find(SeatConstant::DishObject_Str) != std::string::npos;
            const bool glass = n.find(SeatConstant::GlassObject_Str) != std::string::npos;
            // Other children are passed over before their number is read, so their names cause no
            // error in the log.
            if (!dish && !glass) continue;
            int k = 0;
            if (!LastNumber(child, k)) continue;
            if (dish) dishObjectDict[k] = child;
            if (glass) glassObjectDict[k] = child;
        }

    // A seat whose name ends in _2 takes service point 2, dish object 2 and glass 2. A missing one
    // is logged, and the others are still set.
    for (const auto& ref : seatList) {
        Seat* seat = ref.get();
        int k = 0;
        if (!seat || !LastNumber(seat->sceneObject(), k)) continue;
        engine::SceneObject* point = Lookup(severPointDict, k);
        engine::SceneObject* dish = Lookup(dishObjectDict, k);
        engine::SceneObject* glass = Lookup(glassObjectDict, k);
        if (!point || !dish || !glass)
            engine::Log::Error("SeatArea \"{}\": seat {} lacks its service point, dish object or glass object", name(), k);
        seat->SetSeverPointObj(point);
        if (dish) {
            seat->SetDishObject(dish->Find("Dishes"));
            seat->SetFoodObj(dish->Find("Food"));
            seat->SetSmallGlassObj(dish->Find("Glass"));
            if (engine::SceneObject* plate = seat->GetDishObject()) FloorLinks::SetRenderersShown(plate, false);
        }
        seat->SetBigGlassObj(glass);
        // Seat::IsHasFood ignores an inactive big glass, so a hidden one does not count as a
        // served drink.
        if (glass) glass->SetActive(false);
    }
}

void SeatArea::Start() {
    const std::string sceneName = FloorLinks::LevelScenePrefabName();
    if (!sceneName.empty()) ChangeSkin(sceneName);
}

void SeatArea::ChangeSkin(const std::string& sceneName) {
    for (const auto& ref : changSkinList) {
        engine::SceneObject* decoration = ref.get();
        if (!decoration) continue;
        if (AnimationUtils::IsExistSkin(decoration, sceneName))
            AnimationUtils::ChangeSkin(decoration, sceneName);
        else
            decoration->SetActive(false);
    }
    // Comes after the loop so that it wins if the loop has just hidden this object.
    if (sceneName == "Scene_3")
        if (engine::SceneObject* flower = sceneObject()->Find("ObjectList/Flower")) flower->SetActive(true);
}

// Seats that no longer exist are left out, so an index here can differ from the position
// GetCustomer takes.
std::vector<Seat*> SeatArea::GetSeatList() const {
    std::vector<Seat*> out;
    for (const auto& ref : seatList)
        if (Seat* seat = ref.get()) out.push_back(seat);
    return out;
}

std::vector<engine::SceneObject*> SeatArea::GetBlockList() const {
    if (const BlockManager* blocks = blockManager.get()) return blocks->GetBlockList();
    return {};
}

CustomerID* SeatArea::GetCustomer(const Seat* seat) const {
    // The customer must sit here already; one still walking to the seat gives null.
    if (!seat || !seat->IsSeatState(SeatState::CustomerOnSeat)) return nullptr;
    if (seat->customerId.empty()) {
        engine::Log::Error("座位 seatId = {},customerId 为空，出错啦 ！！！", seat->seatId);
        return nullptr;
    }
    return seat->GetCustomer();
}

CustomerID* SeatArea::GetCustomer(int position) const {
    // Positions count from 1 in child order: with 4 seats, 1 to 4 are valid and position 1 reads
    // element 0.
    if (position < 1 || position > static_cast<int>(seatList.size())) {
        engine::Log::Debug("SeatArea \"{}\" has no seat {}", name(), position);
        return nullptr;
    }
    return GetCustomer(seatList[static_cast<std::size_t>(position - 1)].get());
}

std::vector<CustomerID*> SeatArea::GetCustomerIdList() {
    std::vector<CustomerID*> out;
    for (const auto& ref : seatList)
        if (CustomerID* customer = GetCustomer(ref.get())) out.push_back(customer);
    return out;
}

// True as soon as a seat has an owner, even one still on the way, so it can be true while
// GetCustomerIdList is empty.
bool SeatArea::IsSomeOfOneCustomerOnSeat() const {
    for (const auto& ref : seatList)
        if (const Seat* seat = ref.get())
            if (seat->IsCustomerOnSeat()) return true;
    return false;
}

}  // namespace bistro
