/*
 * Plays a running level by reading the live scene and moving the finger. PlayLevel loops until the
 * result is saved, the level is gone or the time is up; a round calls Act, which tries the
 * possible answers in a fixed order and stops at the first that did something, and a round without
 * one steps a single frame. Orders, dishes and machines are read anew in a round; what carries
 * over is mainly the waiting times, the wheels let pass, the loss already noted and the tally.
 * Orders are counted by cook position, but a customer is asked by food id whether he takes a dish.
 */
#include "level_player.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "level/chef/chef_role_button.h"
#include "level/chef/food_menu_button.h"
#include "level/customer/customer_constant.h"
#include "level/customer/customer_id.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/dish/food_field.h"
#include "level/floor/seat.h"
#include "level/floor/seat_manager.h"
#include "level/hub/event_center.h"
#include "level/hub/game_scene_manager.h"
#include "level/kitchen/game_bin_tip_manager.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/kitchen/game_food_manager.h"
#include "level/machine/food_device.h"
#include "level/order/customer_food_manager.h"
#include "level/serve/cook_constant.h"
#include "level/serve/dishes.h"
#include "level/serve/food.h"
#include "level/wheel/timing_wheel.h"
#include "levelplay/aims/game_challenge_aim_manager.h"
#include "levelplay/events/rabbit_field.h"
#include "levelplay/item/game_item_manager.h"
#include "levelplay/item/get_item_view.h"
#include "levelplay/item/item_select.h"
#include "levelplay/results/game_over_manager.h"
#include "levelplay/takeout/take_out_boy.h"
#include "screen.h"
#include "shell/config/scene_constant.h"

namespace bistro_player {

namespace {

// This lookup and the two after it give null when no level runs. Frames pass inside the finger's
// actions, so fetch the manager again in a later round instead of keeping the pointer.
bistro::GameChefManager* Chefs() {
    bistro::EventCenter* level = LevelPlayer::Level();
    return level ? level->gameChefManager.get() : nullptr;
}
bistro::GameFoodManager* Table() {
    bistro::EventCenter* level = LevelPlayer::Level();
    return level ? level->gameFoodManager.get() : nullptr;
}
bistro::GameSceneManager* Floor() {
    bistro::EventCenter* level = LevelPlayer::Level();
    return level ? level->gameSceneManager.get() : nullptr;
}

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// The two event helpers drive the same finger as the player, so the frames they spend count
// against the time limit of PlayLevel.
LevelPlayer::LevelPlayer(Finger& finger, Problems& problems) : finger_(finger), problems_(problems), events_(finger), bigEvents_(finger) {}
LevelPlayer::~LevelPlayer() = default;

bistro::EventCenter* LevelPlayer::Level() { return bistro::EventCenter::instance.get(); }

// Tells a level that is being loaded from one that has been left: true while a scene change is
// pending, on the loading scene, and in the level's scene before its EventCenter exists. PlayLevel
// relies on it to keep stepping instead of giving up when Level() is null.
bool LevelPlayer::LevelComingBack(engine::Application& app) {
    const int scene = app.scenes().ActiveSceneIndex();
    return app.scenes().HasPendingChange() || scene == bistro::SceneConstant::Scene_Loading ||
           (scene == bistro::SceneConstant::Scene_Operation && !Level());
}

bool LevelPlayer::LevelSaved() {
    bistro::EventCenter* level = Level();
    return level && level->gameOverManager && level->gameOverManager->IsSaved();
}

// ---- What the player sees ----

engine::SceneObject* LevelPlayer::SlotOf(bistro::CustomerID* customer) {
    // The slot is the parent of the seat's dish object, found through the customer's seat id. A
    // break anywhere on that way gives null.
    bistro::EventCenter* level = Level();
    bistro::SeatManager* seats = level && customer ? level->seatManager.get() : nullptr;
    bistro::Seat* seat = seats ? seats->GetSeat(customer->GetMySeatId()) : nullptr;
    engine::SceneObject* plate = seat ? seat->GetDishObject() : nullptr;
    return plate ? plate->parent() : nullptr;
}

// Also updates waitingSince_, so it is more than a query: a customer's waiting time starts at the
// first call that finds him waiting.
std::vector<bistro::CustomerID*> LevelPlayer::WaitingCustomers() {
    std::vector<bistro::CustomerID*> out;
    bistro::EventCenter* level = Level();
    bistro::GameDiningFlowManager* flow = level ? level->gameDiningFlowManager.get() : nullptr;
    if (!flow) return out;
    for (const auto& ref : flow->customerInSceneList)
        if (bistro::CustomerID* c = ref.get())
            if (c->IsState(bistro::CustomerConstant::State_Wait_Food) && c->GetCustomerFoodManager()) out.push_back(c);
    // The player remembers since when each customer waits: the one waiting longest is served first.
    std::map<const bistro::CustomerID*, long> seen;
    // A customer known from the call before keeps his frame, a new one gets the current frame.
    // With A first seen at frame 100 and B at 160, a call at frame 200 still holds 100 and 160,
    // and A comes first.
    for (bistro::CustomerID* c : out) {
        auto it = waitingSince_.find(c);
        seen[c] = it != waitingSince_.end() ? it->second : finger_.frames();
    }
    // The map is replaced, not added to, which drops those who left or no longer wait. The keys
    // are addresses, so an old entry could otherwise lend its time to a later customer created at
    // the same address.
    waitingSince_ = seen;
    // Customers first seen in the same call have equal frames; the stable sort leaves them in the
    // order of the scene's list.
    std::stable_sort(out.begin(), out.end(),
                     [&](const bistro::CustomerID* a, const bistro::CustomerID* b) { return seen[a] < seen[b]; });
    return out;
}

std::vector<bistro::ChefRoleButton*> LevelPlayer::ChefList() {
    std::vector<bistro::ChefRoleButton*> out;
    if (bistro::GameChefManager* chefs = Chefs())
        for (const auto& [id, ref] : chefs->allChefButtonDict)
            if (bistro::ChefRoleButton* chef = ref.get()) out.push_back(chef);
    return out;
}

// A dish counts as held when its object is active and can be touched. Null therefore does not mean
// an idle chef, and CookWantedDish also checks for cooking and the wheel.
bistro::Dishes* LevelPlayer::HeldDish(bistro::ChefRoleButton* chef) {
    engine::SceneObject* obj = chef ? chef->foodObj.get() : nullptr;
    if (!obj || !obj->activeInHierarchy()) return nullptr;
    auto* dish = obj->GetComponent<bistro::Dishes>();
    if (!dish || !dish->touchEnabled) return nullptr;
    return dish;
}

bistro::TakeOutBoy* LevelPlayer::WaitingTakeOutBoy() {
    if (!Level()) return nullptr;
    bistro::TakeOutBoy* boy = engine::FindFirst<bistro::TakeOutBoy>();
    if (!boy || !boy->sceneObject()->activeInHierarchy() || !boy->isEntryWaitProcess || boy->IsLeaving()) return nullptr;
    return boy;
}

// Counts order entries by cook position: two customers who want position 3 and a take-out order
// for it give 3 for that position.
std::map<int, int> LevelPlayer::OpenOrders() {
    std::map<int, int> open;
    for (bistro::CustomerID* c : WaitingCustomers())
        for (const bistro::OrderFoodInfo& order : c->GetCustomerFoodManager()->tempOrderFoodIdList) ++open[order.position];
    if (bistro::TakeOutBoy* boy = WaitingTakeOutBoy())
        for (const bistro::OrderFoodInfo& order : boy->takeOutFoodManager.tempOrderFoodIdList) ++open[order.position];
    return open;
}

std::map<int, int> LevelPlayer::DishesInHand() {
    std::map<int, int> inHand;
    for (bistro::ChefRoleButton* chef : ChefList()) {
        if (bistro::Dishes* dish = HeldDish(chef)) {
            // A failed dish fills no order, so it is left out and CookWantedDish may cook the
            // position again.
            if (dish->GetFoodState() != bistro::CookConstant::FoodState_Failed) ++inHand[dish->GetPosition()];
        } else if ((chef->IsCookFood() || chef->IsWheelIng()) && chef->crtChefCookPosition) {
            ++inHand[chef->crtChefCookPosition->position];
        }
    }
    return inHand;
}

// ---- What the player does ----

bool LevelPlayer::ServeItem(engine::SceneObject* item, int foodId, int position, int worth) {
    // Customers come longest waiting first, and the first who ordered this food and has a slot on
    // the screen gets it. One who refuses it is reported and ends the call, so the item is not
    // carried from customer to customer.
    for (bistro::CustomerID* c : WaitingCustomers()) {
        bistro::CustomerFoodManager* food = c->GetCustomerFoodManager();
        if (!food->IsOrderFood(foodId)) continue;
        const auto from = ScreenOf(item);
        const auto to = ScreenOf(SlotOf(c));
        if (!from || !to) continue;
        // The list of open orders gets shorter when the customer takes the dish, and this
        // comparison is how success is known.
        const std::size_t before = food->tempOrderFoodIdList.size();
        // Taps and drags take turns by the number served: with 0 served the item is dragged, with
        // 1 it is tapped over, with 2 it is dragged again.
        if (serveByTaps && tally.served % 2 == 1) {
            // Tap the item, then the slot: the item flies there.
            finger_.Tap(*from);
            finger_.Step();
            finger_.Tap(*to);
            // The order list is compared below, so the flight has to end first; the extra tenth of
            // a second is the margin.
            finger_.StepSeconds(bistro::CommonFood::Fly_Time + 0.1f);
            ++tally.servedByTaps;
        } else {
            finger_.Drag(*from, *to);
        }
        if (food->tempOrderFoodIdList.size() < before) {
            ++tally.served;
            tally.worth += worth;
            servedPositions.push_back(position);
            return true;
        }
        problems_.Report("a customer who ordered food " + std::to_string(foodId) +
                         " did not take it when it was brought to its slot");
        return false;
    }
    // The take-out boy at the counter takes what his order holds.
    bistro::TakeOutBoy* boy = WaitingTakeOutBoy();
    if (!boy || !boy->CheckFood(foodId)) return false;
    const auto from = ScreenOf(item);
    const auto to = BigEventLessons::BoxMiddleOnScreen(boy->sceneObject());
    if (!from || !to) return false;
    // Frames run during the drag and the boy may be gone after them, so he is then asked through
    // the Ref and not through the raw pointer.
    engine::Ref<bistro::TakeOutBoy> ref(boy);
    const std::size_t before = boy->takeOutFoodManager.tempOrderFoodIdList.size();
    finger_.Drag(*from, *to);
    // A boy already on his way out counts as having taken the food, whatever his list holds by
    // then.
    if (ref && (ref->takeOutFoodManager.tempOrderFoodIdList.size() < before || ref->IsLeaving())) {
        ++tally.served;
        ++tally.takenAway;
        tally.worth += worth;
        servedPositions.push_back(position);
        return true;
    }
    problems_.Report("the take-out boy, whose order held food " + std::to_string(foodId) + ", did not take it");
    return false;
}

void LevelPlayer::BinItem(engine::SceneObject* item) {
    const auto from = ScreenOf(item);
    bistro::EventCenter* level = Level();
    bistro::GameBinTipManager* bin = level ? level->gameBinTipManager.get() : nullptr;
    engine::SceneObject* tips = bin ? bin->binTipTransform.get() : nullptr;
    if (!from || !tips) {
        problems_.Report("the level has no bin to throw the failed dish into");
        // ServeHeldDishes answers true after this call even when nothing was thrown, and PlayLevel
        // then steps no frame of its own. Without this step the loop could go round with no time
        // passing.
        finger_.Step();
        return;
    }
    // Pressing the dish slides the bin in: the drag waits for it before it moves.
    finger_.app().InjectInput(engine::InputEvent::Down(*from));
    finger_.StepSeconds(0.6f);
    // Read after the wait, since the bin has moved meanwhile. If it has no point on the screen,
    // the dish is released where it was pressed.
    const engine::Vec2 to = ScreenOf(tips).value_or(*from);
    // Six equal moves: from x 100 to x 700 the finger passes 200, 300 and so on, and ends exactly
    // on the target.
    for (int k = 1; k <= 6; ++k) finger_.MoveTo(engine::Vec2::Lerp(*from, to, static_cast<float>(k) / 6));
    finger_.Release(to);
    ++tally.binned;
}

// Brings or bins one dish a call. A dish that nobody takes now stays with its chef, and the next
// chef's dish is tried.
bool LevelPlayer::ServeHeldDishes() {
    bistro::GameFoodManager* table = Table();
    if (!table) return false;
    for (bistro::ChefRoleButton* chef : ChefList()) {
        bistro::Dishes* dish = HeldDish(chef);
        if (!dish) continue;
        // A dish in hand means the chef's last wheel turn is over, so the mark that let it pass is
        // lifted and his next wheel is judged afresh.
        letPassChefs_.erase(chef->id);
        if (dish->IsOrderBadFood()) {
            BinItem(dish->sceneObject());
            return true;
        }
        const bistro::CookPositionPtr record = table->GetCookPosition(dish->GetPosition());
        const bool big = dish->GetFoodState() == bistro::CookConstant::FoodState_Big_Succeed;
        // A big success counts double: a dish of 30 gold is worth 60. A position without a record
        // counts as 0 and is served all the same.
        const int worth = record ? record->gold * (big ? 2 : 1) : 0;
        if (ServeItem(dish->sceneObject(), dish->GetFoodId(), dish->GetPosition(), worth)) {
            if (big) ++tally.bigSuccesses;
            return true;
        }
    }
    return false;
}

// Goes through ServeItem as a chef's dish does, but with the plain gold of the record, as no big
// success is looked for here.
bool LevelPlayer::ServeMachineItems() {
    bistro::GameSceneManager* scene = Floor();
    bistro::GameFoodManager* table = Table();
    if (!scene || !table) return false;
    for (const auto& [foodId, ref] : scene->GetAllFoodDevice()) {
        bistro::FoodDevice* machine = ref.get();
        engine::SceneObject* item = machine ? machine->GetHeldItem() : nullptr;
        if (!item || !item->activeInHierarchy()) continue;
        auto* food = item->GetComponent<bistro::Food>();
        if (!food || !food->touchEnabled) continue;
        const bistro::CookPositionPtr record = table->GetCookPosition(machine->GetCookPosition());
        if (ServeItem(item, machine->GetFoodId(), machine->GetCookPosition(), record ? record->gold : 0)) return true;
    }
    return false;
}

bool LevelPlayer::StartMachines() {
    bistro::GameSceneManager* scene = Floor();
    if (!scene) return false;
    const std::map<int, int> open = OpenOrders();
    for (const auto& [foodId, ref] : scene->GetAllFoodDevice()) {
        bistro::FoodDevice* machine = ref.get();
        if (!machine || machine->isStart || machine->IsMaxNum()) continue;
        // The count is of open orders and is not lowered by what the machine already holds;
        // IsMaxNum above is what limits the stock.
        auto wanted = open.find(machine->GetCookPosition());
        if (wanted == open.end() || wanted->second <= 0) continue;
        const auto at = ScreenOf(machine->sceneObject()->Find(bistro::FoodDevice::Button_Child));
        if (!at) continue;
        finger_.Tap(*at);
        ++tally.machineTaps;
        return true;
    }
    return false;
}

// Taps at most one wheel a call, and only when the needle is in the zone of the dish being cooked.
bool LevelPlayer::StopWheels() {
    bistro::GameFoodManager* table = Table();
    if (!table) return false;
    for (bistro::ChefRoleButton* chef : ChefList()) {
        bistro::TimingWheel* wheel = chef->GetWheel();
        if (!chef->IsWheelIng() || !wheel || !wheel->IsShown() || !chef->crtChefCookPosition) continue;
        const bistro::WheelProbability* zone = table->GetWheelProbability(chef->crtChefCookPosition->foodId);
        if (!zone) continue;
        // The tap lands a frame after it is pressed: aim at the needle's angle then.
        const float next = bistro::TimingWheel::NormaliseAngle(
            wheel->NeedleAngle() + bistro::TimingWheel::Turn_Degrees / bistro::TimingWheel::Turn_Time * Finger::kFrame * 2);
        // Both the present angle and the expected one must lie in the zone, so a needle about to
        // leave it is not tapped. If the needle moved 6 degrees in those two frames, a zone from
        // 40 to 80 would be tapped up to about 74.
        const bool inside =
            bistro::TimingWheel::IsInZone(wheel->NeedleAngle(), *zone) && bistro::TimingWheel::IsInZone(next, *zone);
        if (!inside) continue;
        // A turn is charged when its needle is first found in the zone, and the chef is marked so
        // that the following frames do not charge it again. With one turn to let pass and two
        // chefs, the first found in the zone uses it up and the other's wheel is stopped as usual.
        if (wheelTurnsToLetPass > 0) {
            // This turn is let run out: the chef gives the failed dish.
            if (!letPassChefs_.count(chef->id)) {
                letPassChefs_.insert(chef->id);
                --wheelTurnsToLetPass;
            }
            continue;
        }
        // The counter may have reached zero while a marked chef's needle is still in the zone; the
        // mark keeps that wheel from being tapped after all.
        if (letPassChefs_.count(chef->id)) continue;
        const auto at = ScreenOf(wheel->sceneObject()->Find("Button"));
        if (!at) continue;
        finger_.Tap(*at);
        ++tally.wheelStops;
        return true;
    }
    return false;
}

// Ready means nothing has to be fetched: the chef has the ingredient, the dish needs none from a
// field, or the position is not in the dish list. Tapped means the round's action is spent, and
// Waiting that another dish should be tried. The table is used unchecked, so call this while a
// level runs, as CookWantedDish does.
LevelPlayer::Ingredient LevelPlayer::FetchIngredient(bistro::ChefRoleButton* chef, int position) {
    bistro::GameFoodManager* table = Table();
    const auto& dishes = table->GetAllChefCookPositionInfoList();
    auto found = dishes.find(position);
    if (found == dishes.end() || !found->second) return Ingredient::Ready;
    const auto& info = found->second->foodMenuInfo;
    const auto field = info && info->foodMenuData ? info->foodMenuData->foodFieldData : nullptr;
    if (!field || chef->IsHasFoodMaterial(field->refId)) return Ingredient::Ready;
    bistro::GameSceneManager* scene = Floor();
    bistro::CommonField* placed = scene ? scene->GetFoodField(field->refId) : nullptr;
    // The rabbit brings its ingredient when it comes up; the event lessons catch it then.
    if (dynamic_cast<bistro::RabbitField*>(placed)) return Ingredient::Waiting;
    auto* foodField = dynamic_cast<bistro::FoodField*>(placed);
    if (!foodField) {
        problems_.Report("the level has no field for ingredient " + std::to_string(field->refId));
        return Ingredient::Waiting;
    }
    // While the field is at work or something from it is in flight, it is not tapped again; a
    // later round asks once more.
    if (foodField->isStart || foodField->flyCount > 0) return Ingredient::Waiting;
    const auto at = ScreenOf(foodField->sceneObject()->Find("Button"));
    if (!at) return Ingredient::Waiting;
    finger_.Tap(*at);
    ++tally.fieldTaps;
    return Ingredient::Tapped;
}

bool LevelPlayer::CookWantedDish() {
    bistro::GameFoodManager* table = Table();
    if (!table) return false;
    std::map<int, int> open = OpenOrders();
    // Two orders for a position with one dish cooking leave 1 to cook. A dish nobody ordered makes
    // the count negative, which is why the test below is for zero or less and not for zero alone.
    for (const auto& [position, n] : DishesInHand()) open[position] -= n;
    const auto& dishes = table->GetAllChefCookPositionInfoList();
    // An idle chef can be used and clicked, holds no dish, and is neither cooking nor at the
    // wheel. With none, the call ends before the customers are sorted.
    std::vector<bistro::ChefRoleButton*> idle;
    for (bistro::ChefRoleButton* chef : ChefList())
        if (chef->isCanUseChef && chef->IsCanOnClick() && !HeldDish(chef) && !chef->IsCookFood() && !chef->IsWheelIng())
            idle.push_back(chef);
    if (idle.empty()) return false;

    // The waiting customers nearest the kitchen first: the dishes they ordered are cooked first.
    std::optional<engine::Vec2> kitchen;
    // The first idle chef with a point on the screen stands for the place of the kitchen.
    for (bistro::ChefRoleButton* chef : idle)
        if (const auto at = ScreenOf(chef->sceneObject())) {
            kitchen = *at;
            break;
        }
    std::vector<bistro::CustomerID*> customers = WaitingCustomers();
    if (kitchen) {
        // Each customer's distance found once: nothing moves while they are ordered.
        std::vector<std::pair<float, bistro::CustomerID*>> byDistance;
        for (bistro::CustomerID* c : customers) {
            const auto at = ScreenOf(c->sceneObject());
            // A customer without a point on the screen gets a huge distance and so goes to the end
            // instead of being dropped.
            byDistance.emplace_back(at ? Distance(*at, *kitchen) : 1e9f, c);
        }
        // Equal distances keep the order they came in, which is longest waiting first.
        std::stable_sort(byDistance.begin(), byDistance.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < customers.size(); ++i) customers[i] = byDistance[i].second;
    }
    std::vector<int> wantedOrder;
    // Collects each position once, in the order of the customers: orders of 4 and 2, then 2 and 7,
    // give 4, 2, 7. Positions outside the chefs' dish list are left out, so an order for a
    // machine's food does not send a chef looking for it.
    auto want = [&](const std::vector<bistro::OrderFoodInfo>& orders) {
        for (const bistro::OrderFoodInfo& order : orders)
            if (dishes.count(order.position) &&
                std::find(wantedOrder.begin(), wantedOrder.end(), order.position) == wantedOrder.end())
                wantedOrder.push_back(order.position);
    };
    for (bistro::CustomerID* c : customers) want(c->GetCustomerFoodManager()->tempOrderFoodIdList);
    // The take-out boy waits at the counter: his order comes after the seated customers'.
    if (bistro::TakeOutBoy* boy = WaitingTakeOutBoy()) want(boy->takeOutFoodManager.tempOrderFoodIdList);

    // The first chef and dish that lead to a tap end the call. When an ingredient is still awaited
    // the next dish is tried, so a chef need not stand idle for it. The open counts are not
    // lowered here, because the next round works them out again.
    for (bistro::ChefRoleButton* chef : idle)
        for (int position : wantedOrder) {
            auto wanted = open.find(position);
            if (wanted == open.end() || wanted->second <= 0) continue;
            switch (FetchIngredient(chef, position)) {
                case Ingredient::Ready: return ChooseDish(chef, position);
                case Ingredient::Tapped: return true;
                case Ingredient::Waiting: break;
            }
        }
    return false;
}

bool LevelPlayer::ChooseDish(bistro::ChefRoleButton* chef, int position) {
    // A menu left open by an earlier round is used as it is; otherwise it gets one tap and one
    // frame to open before it is checked again.
    if (!chef->IsMenuShown()) {
        const auto at = ScreenOf(chef->button.get());
        if (!at) return false;
        finger_.Tap(*at);
        finger_.Step();
    }
    if (!chef->IsMenuShown()) {
        problems_.Report("a tap on an idle chef did not open its menu");
        return false;
    }
    engine::SceneObject* list = chef->foodMenuPanel ? chef->foodMenuPanel->Find("FoodList") : nullptr;
    // Menu buttons are matched by cook position, not by food id. Without a list the loop does not
    // run and the report below is made.
    for (int i = 0; list && i < list->childCount(); ++i) {
        auto* button = list->GetChild(i)->GetComponent<bistro::FoodMenuButton>();
        if (!button || button->GetId() != position) continue;
        const auto at = ScreenOf(button->sceneObject()->Find("Button"));
        if (!at) return false;
        finger_.Tap(*at);
        finger_.Step();
        ++tally.cooked;
        return true;
    }
    problems_.Report("the chef's menu has no dish button for cook position " + std::to_string(position));
    return false;
}

// The helper keeps a running count of its taps, so the difference is what this call added: from 4
// to 6 adds 2 to the tally.
bool LevelPlayer::AnswerEvents() {
    const int before = events_.taps;
    if (!events_.Act()) return false;
    tally.eventTaps += events_.taps - before;
    return true;
}

bool LevelPlayer::AnswerBigEvents() {
    const int before = bigEvents_.taps;
    if (!bigEvents_.Act()) return false;
    tally.eventTaps += bigEvents_.taps - before;
    return true;
}

// Deals with what holds the level, one window a call. False can also mean that a window is up but
// not ready for its tap; Act then goes on to its other answers.
bool LevelPlayer::AnswerWindows() {
    engine::Application& app = finger_.app();
    bistro::EventCenter* level = Level();
    if (!level) return false;
    // The news of a special wave is opened, read and closed (its panel holds the level).
    if (const int before = events_.taps; events_.ReadNewsTip()) {
        tally.eventTaps += events_.taps - before;
        return true;
    }
    // The window that presents a collected item holds the level until it is tapped away.
    if (bistro::GetItemView* prize = engine::FindFirst<bistro::GetItemView>(); prize && prize->IsShown())
        return TapAwayPrize();
    // A challenge day: its panel names the challenge and holds the level until start is tapped; a
    // lost challenge is started again from its failure panel.
    if (bistro::GameChallengeAimManager* challenge = level->gameChallengeAimManager.get();
        challenge && challenge->IsHoldingGame() && !challenge->moveFlag) {
        engine::SceneObject* root = challenge->sceneObject();
        if (!challenge->IsFailure) {
            engine::SceneObject* start = root->Find("Content/StartBtn/Button");
            if (!CanTap(app, start)) return false;
            finger_.Tap(*ScreenOf(start));
            ++tally.windowTaps;
            return true;
        }
        // The panel's button is looked for as a child first, and the object itself is taken when
        // it has no such child.
        engine::SceneObject* again = root->Find("Content/Failure/Again/Button");
        if (!again) again = root->Find("Content/Failure/Again");
        if (!CanTap(app, again)) return false;
        // The loss is reported once for one challenge manager, however many taps the restart
        // takes, while retries counts those taps.
        if (lostNoted_.get() != challenge) {
            lostNoted_ = challenge;
            problems_.Report("the challenge of the day was lost; the player starts it again");
        }
        finger_.Tap(*ScreenOf(again));
        ++tally.retries;
        return true;
    }
    return false;
}

bool LevelPlayer::TapAwayPrize() {
    bistro::GetItemView* prize = engine::FindFirst<bistro::GetItemView>();
    // A prize window that is shown but not finished is left alone until a later round. The tap
    // goes to its content, and only once a tap can reach it.
    if (!prize || !prize->IsShown() || !prize->isFinished) return false;
    engine::SceneObject* content = Reachable(finger_.app(), prize->sceneObject(), "Content");
    if (!content) return false;
    finger_.Tap(*ScreenOf(content));
    ++tally.windowTaps;
    return true;
}

// Does nothing while the prize window is up: that window is tapped away first, by AnswerWindows.
bool LevelPlayer::PickUpItems() {
    engine::Application& app = finger_.app();
    if (bistro::GetItemView* shown = engine::FindFirst<bistro::GetItemView>(); shown && shown->IsShown()) return false;
    // The item lying on the floor is picked up by a tap on it.
    bistro::EventCenter* level = Level();
    bistro::GameItemManager* items = level ? level->gameItemManager.get() : nullptr;
    bistro::ItemSelect* item = items ? items->itemSelect() : nullptr;
    if (!item || item->IsCollected() || !item->sceneObject()->activeInHierarchy()) return false;
    engine::SceneObject* button = item->sceneObject()->Find("Button");
    // Something over it (a figure walking by) keeps the tap from it: the player waits for a clear moment.
    if (!CanTap(app, button)) return false;
    // The tap can change or remove the item, so the outcome is read through a Ref and not through
    // the raw pointer. The call answers true even when the pick-up failed, because the tap has
    // been made.
    engine::Ref<bistro::ItemSelect> taken(item);
    finger_.Tap(*ScreenOf(button));
    if (taken && taken->IsCollected()) {
        ++tally.pickedUp;
    } else {
        problems_.Report("a tap on the item lying on the floor did not pick it up");
    }
    return true;
}

// Act does not ring the bell, so a caller has to ask for it. False means the bell is missing,
// hidden or covered, and then no frame has run here.
bool LevelPlayer::RingDoorBell() {
    engine::SceneObject* view = Level() ? Level()->sceneObjectView.get() : nullptr;
    engine::SceneObject* bell = view ? view->FindDeep("DoorBell") : nullptr;
    engine::SceneObject* button = bell && bell->activeInHierarchy() ? bell->Find("Button") : nullptr;
    if (!button || !CanTap(finger_.app(), button)) return false;
    finger_.Tap(*ScreenOf(button));
    finger_.Step();
    return true;
}

bool LevelPlayer::Act() {
    if (!Level() || !Chefs() || !Table()) return false;
    if (AnswerWindows()) return true;
    // While a big event holds the level (the thief's opening, the cola game) only it is answered.
    if (bigEvents_.Holding()) return AnswerBigEvents();
    // The first true ends the chain, so the order is the priority. Wheels lead because the needle
    // is in its zone only briefly. Serving comes before cooking because a chef who still holds a
    // dish is not idle and cannot start another.
    return StopWheels() || AnswerBigEvents() || ServeHeldDishes() || ServeMachineItems() || AnswerEvents() || PickUpItems() ||
           StartMachines() || CookWantedDish();
}

bool LevelPlayer::PlayLevel(float seconds) {
    // Time is counted at 60 frames a second, so 90 seconds are 5400 frames. The limit is tested
    // between actions, and a long one may run somewhat past it.
    const long end = finger_.frames() + static_cast<long>(seconds * 60);
    while (finger_.frames() < end) {
        if (!Level()) {
            if (!LevelComingBack(finger_.app())) return false;
            finger_.Step();
            continue;
        }
        // Tested before Act, so nothing more is tapped once the result is saved.
        if (LevelSaved()) return true;
        // An action that answers true must have let frames pass itself; one that did not would be
        // repeated without the clock moving.
        if (!Act()) finger_.Step();
    }
    // The last action before the limit may have brought the save, so it is asked once more.
    return LevelSaved();
}

}  // namespace bistro_player
