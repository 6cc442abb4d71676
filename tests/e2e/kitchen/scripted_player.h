// A scripted player for whole levels: it looks at the level as a player does (the order bubbles,
// the chefs, the dishes waiting at the pass, the wheel's needle, the machines) and acts only by
// taps and drags at the screen positions of what it wants to touch. It never calls the game's
// cooking or serving code itself.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "e2e/level/level_fixture.h"
#include "engine/ui/ui_query.h"
#include "level/chef/chef_role_button.h"
#include "level/chef/food_menu_button.h"
#include "level/dish/food_field.h"
#include "level/floor/seat.h"
#include "level/kitchen/game_bin_tip_manager.h"
#include "level/floor/seat_manager.h"
#include "level/hub/game_scene_manager.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/kitchen/game_food_manager.h"
#include "level/machine/food_device.h"
#include "level/serve/cook_constant.h"
#include "level/serve/dishes.h"
#include "level/serve/food.h"
#include "level/wheel/timing_wheel.h"

namespace kitchen_e2e {

class ScriptedPlayer : public level_e2e::LevelFixture {
protected:
    // What the player did, for the checks and failure messages.
    struct Tally {
        int cooked = 0;         // dishes chosen on a chef's menu
        int wheelStops = 0;     // taps on a turning wheel
        int served = 0;         // items a customer took
        int bigSuccesses = 0;   // of those, perfect dishes
        int binned = 0;
        int machineTaps = 0;
        int fieldTaps = 0;
        int worth = 0;          // what the items taken by customers are worth
        int servedByTaps = 0;   // of those, served by a tap on the item and one on the slot
    };
    Tally tally;

    bistro::GameChefManager* Chefs() { return Hub() ? Hub()->gameChefManager.get() : nullptr; }
    bistro::GameFoodManager* Table() { return Hub() ? Hub()->gameFoodManager.get() : nullptr; }

    std::optional<engine::Vec2> ScreenOf(const engine::SceneObject* obj) {
        if (!obj || !obj->activeInHierarchy()) return std::nullopt;
        return engine::ui::ScreenPositionOf(obj);
    }

    // ---- What the player sees ----

    std::vector<bistro::CustomerID*> WaitingCustomers() {
        std::vector<bistro::CustomerID*> out;
        bistro::GameDiningFlowManager* flow = Hub() ? Hub()->gameDiningFlowManager.get() : nullptr;
        if (!flow) return out;
        for (const auto& ref : flow->customerInSceneList)
            if (bistro::CustomerID* c = ref.get())
                if (c->IsState(bistro::CustomerConstant::State_Wait_Food) && c->GetCustomerFoodManager()) out.push_back(c);
        return out;
    }

    // The table slot of the customer's seat: the drop target that shows the bubble's dishes.
    engine::SceneObject* SlotOf(bistro::CustomerID* customer) {
        bistro::SeatManager* seats = Hub() ? Hub()->seatManager.get() : nullptr;
        bistro::Seat* seat = seats ? seats->GetSeat(customer->GetMySeatId()) : nullptr;
        engine::SceneObject* plate = seat ? seat->GetDishObject() : nullptr;
        return plate ? plate->parent() : nullptr;
    }

    // Open orders of every waiting customer by cook position.
    std::map<int, int> OpenOrders() {
        std::map<int, int> open;
        for (bistro::CustomerID* c : WaitingCustomers())
            for (const bistro::OrderFoodInfo& order : c->GetCustomerFoodManager()->tempOrderFoodIdList) ++open[order.position];
        return open;
    }

    // The dish a chef holds at the pass, when it is there to be picked up.
    bistro::Dishes* HeldDish(bistro::ChefRoleButton* chef) {
        engine::SceneObject* obj = chef->foodObj.get();
        if (!obj || !obj->activeInHierarchy()) return nullptr;
        auto* dish = obj->GetComponent<bistro::Dishes>();
        if (!dish || !dish->touchEnabled) return nullptr;
        return dish;
    }

    std::vector<bistro::ChefRoleButton*> ChefList() {
        std::vector<bistro::ChefRoleButton*> out;
        if (bistro::GameChefManager* chefs = Chefs())
            for (const auto& [id, ref] : chefs->allChefButtonDict)
                if (bistro::ChefRoleButton* chef = ref.get()) out.push_back(chef);
        return out;
    }

    // What the chefs already make or hold, by cook position.
    std::map<int, int> DishesInHand() {
        std::map<int, int> inHand;
        for (bistro::ChefRoleButton* chef : ChefList()) {
            if (bistro::Dishes* dish = HeldDish(chef)) {
                if (dish->GetFoodState() != bistro::CookConstant::FoodState_Failed) ++inHand[dish->GetPosition()];
            } else if ((chef->IsCookFood() || chef->IsWheelIng()) && chef->crtChefCookPosition) {
                ++inHand[chef->crtChefCookPosition->position];
            }
        }
        return inHand;
    }

    // ---- What the player does ----

    // Drags an item to the slot of a waiting customer that ordered it; answers whether one took it.
    bool ServeItem(engine::SceneObject* item, int foodId, int position, int worth) {
        for (bistro::CustomerID* c : WaitingCustomers()) {
            bistro::CustomerFoodManager* food = c->GetCustomerFoodManager();
            if (!food->IsOrderFood(foodId)) continue;
            auto from = ScreenOf(item);
            auto to = ScreenOf(SlotOf(c));
            if (!from || !to) continue;
            const std::size_t before = food->tempOrderFoodIdList.size();
            if (serveByTaps && tally.served % 2 == 1) {
                // Tap the item, then the slot: the item flies there.
                Tap(*from);
                Step();
                Tap(*to);
                StepSeconds(bistro::CommonFood::Fly_Time + 0.1f);
                ++tally.servedByTaps;
            } else {
                Drag(*from, *to);
            }
            if (food->tempOrderFoodIdList.size() < before) {
                ++tally.served;
                tally.worth += worth;
                servedPositions.push_back(position);
                return true;
            }
            ADD_FAILURE() << "a customer who ordered food " << foodId << " did not take it from a drag onto its slot";
            return false;
        }
        return false;
    }

    // Drags a dish to the bin: pressing it slides the bin in, so the drag is slow enough for that.
    void BinItem(engine::SceneObject* item) {
        auto from = ScreenOf(item);
        bistro::GameBinTipManager* bin = Hub() ? Hub()->gameBinTipManager.get() : nullptr;
        engine::SceneObject* tips = bin ? bin->binTipTransform.get() : nullptr;
        if (!from || !tips) {
            ADD_FAILURE() << "the level has no bin to throw the dish into";
            Step();
            return;
        }
        app().InjectInput(engine::InputEvent::Down(*from));
        StepSeconds(0.6f);
        const engine::Vec2 to = ScreenOf(tips).value_or(*from);
        for (int k = 1; k <= 6; ++k) {
            app().InjectInput(engine::InputEvent::Move(engine::Vec2::Lerp(*from, to, static_cast<float>(k) / 6)));
            Step();
        }
        app().InjectInput(engine::InputEvent::Up(to));
        Step();
        ++tally.binned;
    }

    bool ServeHeldDishes() {
        for (bistro::ChefRoleButton* chef : ChefList()) {
            bistro::Dishes* dish = HeldDish(chef);
            if (!dish) continue;
            letPassChefs.erase(chef->id);
            if (dish->IsOrderBadFood()) {
                BinItem(dish->sceneObject());
                return true;
            }
            const bistro::CookPositionPtr record = Table()->GetCookPosition(dish->GetPosition());
            const int worth = record ? record->gold * (dish->GetFoodState() == bistro::CookConstant::FoodState_Big_Succeed ? 2 : 1) : 0;
            const bool big = dish->GetFoodState() == bistro::CookConstant::FoodState_Big_Succeed;
            if (ServeItem(dish->sceneObject(), dish->GetFoodId(), dish->GetPosition(), worth)) {
                if (big) ++tally.bigSuccesses;
                return true;
            }
        }
        return false;
    }

    bool ServeMachineItems() {
        bistro::GameSceneManager* scene = Hub() ? Hub()->gameSceneManager.get() : nullptr;
        if (!scene) return false;
        for (const auto& [foodId, ref] : scene->GetAllFoodDevice()) {
            bistro::FoodDevice* machine = ref.get();
            engine::SceneObject* item = machine ? machine->GetHeldItem() : nullptr;
            if (!item || !item->activeInHierarchy()) continue;
            auto* food = item->GetComponent<bistro::Food>();
            if (!food || !food->touchEnabled) continue;
            const bistro::CookPositionPtr record = Table()->GetCookPosition(machine->GetCookPosition());
            if (ServeItem(item, machine->GetFoodId(), machine->GetCookPosition(), record ? record->gold : 0)) return true;
        }
        return false;
    }

    // Taps an idle machine whose item a waiting customer wants.
    bool StartMachines() {
        bistro::GameSceneManager* scene = Hub() ? Hub()->gameSceneManager.get() : nullptr;
        if (!scene) return false;
        const std::map<int, int> open = OpenOrders();
        for (const auto& [foodId, ref] : scene->GetAllFoodDevice()) {
            bistro::FoodDevice* machine = ref.get();
            if (!machine || machine->isStart || machine->IsMaxNum()) continue;
            auto wanted = open.find(machine->GetCookPosition());
            if (wanted == open.end() || wanted->second <= 0) continue;
            auto at = ScreenOf(machine->sceneObject()->Find(bistro::FoodDevice::Button_Child));
            if (!at) continue;
            Tap(*at);
            ++tally.machineTaps;
            return true;
        }
        return false;
    }

    // Taps a turning wheel when its needle is inside the success zone.
    bool StopWheels() {
        for (bistro::ChefRoleButton* chef : ChefList()) {
            bistro::TimingWheel* wheel = chef->GetWheel();
            if (!chef->IsWheelIng() || !wheel || !wheel->IsShown() || !chef->crtChefCookPosition) continue;
            const bistro::WheelProbability* zone = Table()->GetWheelProbability(chef->crtChefCookPosition->foodId);
            if (!zone) continue;
            // The tap lands a frame after it is pressed: aim at the needle's angle then.
            const float next = bistro::TimingWheel::NormaliseAngle(
                wheel->NeedleAngle() + bistro::TimingWheel::Turn_Degrees / bistro::TimingWheel::Turn_Time * kFrame * 2);
            const bool inside = bistro::TimingWheel::IsInZone(wheel->NeedleAngle(), *zone) &&
                                bistro::TimingWheel::IsInZone(next, *zone);
            if (!inside) continue;
            if (wheelTurnsToLetPass > 0) {
                // This turn is let run out: the chef gives the failed dish.
                if (!letPassChefs.count(chef->id)) {
                    letPassChefs.insert(chef->id);
                    --wheelTurnsToLetPass;
                }
                continue;
            }
            if (letPassChefs.count(chef->id)) continue;
            auto at = ScreenOf(wheel->sceneObject()->Find("Button"));
            if (!at) continue;
            Tap(*at);
            ++tally.wheelStops;
            return true;
        }
        return false;
    }

    // Whether the chef can cook the dish now; when it lacks the dish's ingredient, the player taps
    // the ingredient's field (if it is idle) and the piece flies to the chef a while later.
    enum class Ingredient { Ready, Tapped, Waiting };
    Ingredient FetchIngredient(bistro::ChefRoleButton* chef, const bistro::ChefCookPositionPtr& dish) {
        const auto& info = dish->foodMenuInfo;
        const auto field = info && info->foodMenuData ? info->foodMenuData->foodFieldData : nullptr;
        if (!field || chef->IsHasFoodMaterial(field->refId)) return Ingredient::Ready;
        bistro::GameSceneManager* scene = Hub()->gameSceneManager.get();
        auto* foodField = dynamic_cast<bistro::FoodField*>(scene ? scene->GetFoodField(field->refId) : nullptr);
        if (!foodField) {
            ADD_FAILURE() << "the level has no field for ingredient " << field->refId;
            return Ingredient::Waiting;
        }
        if (foodField->isStart || foodField->flyCount > 0) return Ingredient::Waiting;
        auto at = ScreenOf(foodField->sceneObject()->Find("Button"));
        if (!at) return Ingredient::Waiting;
        Tap(*at);
        ++tally.fieldTaps;
        return Ingredient::Tapped;
    }

    // An idle chef cooks a dish that the waiting customers ordered and nobody makes yet.
    bool CookWantedDish() {
        std::map<int, int> open = OpenOrders();
        for (const auto& [position, n] : DishesInHand()) open[position] -= n;
        for (bistro::ChefRoleButton* chef : ChefList()) {
            if (!chef->isCanUseChef || !chef->IsCanOnClick() || HeldDish(chef) || chef->IsCookFood() || chef->IsWheelIng())
                continue;
            for (const auto& [position, dish] : Table()->GetAllChefCookPositionInfoList()) {
                auto wanted = open.find(position);
                if (wanted == open.end() || wanted->second <= 0) continue;
                switch (FetchIngredient(chef, dish)) {
                    case Ingredient::Ready: return ChooseDish(chef, position);
                    case Ingredient::Tapped: return true;
                    case Ingredient::Waiting: break;
                }
            }
        }
        return false;
    }

    // Taps the chef, then the dish button of that cook position on its menu.
    bool ChooseDish(bistro::ChefRoleButton* chef, int position) {
        if (!chef->IsMenuShown()) {
            auto at = ScreenOf(chef->button.get());
            if (!at) return false;
            Tap(*at);
            Step();
        }
        EXPECT_TRUE(chef->IsMenuShown()) << "a tap on an idle chef opens its menu";
        if (!chef->IsMenuShown()) return false;
        engine::SceneObject* list = chef->foodMenuPanel ? chef->foodMenuPanel->Find("FoodList") : nullptr;
        for (int i = 0; list && i < list->childCount(); ++i) {
            auto* button = list->GetChild(i)->GetComponent<bistro::FoodMenuButton>();
            if (!button || button->GetId() != position) continue;
            auto at = ScreenOf(button->sceneObject()->Find("Button"));
            if (!at) return false;
            Tap(*at);
            Step();
            ++tally.cooked;
            return true;
        }
        ADD_FAILURE() << "no dish button for cook position " << position;
        return false;
    }

    // One thing the player does this frame, most urgent first.
    virtual bool Act() {
        if (!Hub() || !Chefs() || !Table()) return false;
        return StopWheels() || ServeHeldDishes() || ServeMachineItems() || StartMachines() || CookWantedDish();
    }

    // Plays until the level's results are saved (or seconds of game time pass).
    bool PlayLevel(float seconds) {
        const int frames = static_cast<int>(seconds * 60);
        for (int frame = 0; frame < frames; ++frame) {
            if (!Act()) Step();
            NoteEndChain();
            bistro::EventCenter* hub = Hub();
            if (hub && hub->gameOverManager && hub->gameOverManager->IsSaved()) return true;
        }
        return false;
    }

    std::vector<int> servedPositions;
    // Every second item is served by two taps instead of a drag.
    bool serveByTaps = false;
    // Wheel turns the player lets run out without a tap, and the chefs whose turn that is.
    int wheelTurnsToLetPass = 0;
    std::set<int> letPassChefs;
};

}  // namespace kitchen_e2e
