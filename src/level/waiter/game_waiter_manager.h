// The level's two waiters: makes them from their templates as the level scene loads (dressed in the
// outfits the player chose, with the outfits' bonuses stored), walks them every frame and runs their
// state machines every fifth frame; finds a free waiter for an order.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/base/base_base_behavior.h"

namespace bistro {

class WaiterID;

class GameWaiterManager : public BaseBaseBehavior {
public:
    // Buff kinds of the outfits.
    static constexpr int Glod_Buff = 1;
    static constexpr int Patience_Buff = 2;
    static inline const std::string Pudding_Path = "prefabs/ModelPrefab/PuddingPrefab";
    static inline const std::string GlutinousRice_Path = "prefabs/ModelPrefab/GlutinousRicePrefab";
    // Where the first and the second waiter start.
    static inline const std::array<engine::Vec2, 2> initPosition{{{10.0f, 14.2f}, {21.8f, 14.4f}}};
    // Scale of the greeting label in German, whose greeting is long.
    static constexpr float German_Label_Scale = 0.018f;

    // Waiter type to waiter; allWaiterList keeps the creation order.
    std::map<uint8_t, engine::Ref<WaiterID>> allWaiterDict;
    std::vector<engine::Ref<WaiterID>> allWaiterList;
    std::map<int, float> allSuiteBuffDict;

    // Null (logged) for a type without a waiter.
    WaiterID* GetWaiter(uint8_t type) const;
    bool IsExistWaiter(uint8_t type) const;
    std::vector<WaiterID*> GetWaiterList() const;
    // The first free waiter in a uniformly shuffled order; null when none is free.
    WaiterID* GetRandomWaiterForFree() const;
    // The waiter whose current order is that customer's, first in creation order; null when none.
    WaiterID* GetServerWaiter(const std::string& customerId) const;
    // Shows or hides every waiter's greeting bubble.
    void ShowWelcome(bool show);
    // The outfit bonus of that kind; 0 for any other kind.
    float GetWaiterSuiteBuff(int kind) const;

    // Makes one waiter from its template under this object at the position, dressed in the skin
    // (empty: the template's own), and registers it under its type. Null when the template is
    // missing or has no WaiterID (logged).
    WaiterID* CreatWatier(const std::string& path, engine::Vec2 position, const std::string& skin);
    // The skin number of an outfit id as text; empty for no outfit or an unknown one.
    static std::string SkinOfSuite(const std::string& suiteRefId);

protected:
    void Awake() override;
    void BaseUpdate() override;
    void IntervalUpdate() override;
};

}  // namespace bistro
