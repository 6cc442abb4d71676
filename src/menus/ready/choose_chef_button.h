// One chef slot of the ready menu: the working chef of that kitchen place standing on grass with
// its rank mark; a tap closes the ready menu and opens the chef tab of the upgrade window.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "shell/save/player_chef_data.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class ReadyMenuWindow;

class ChooseChefButton : public engine::Component {
public:
    static constexpr const char* Idle_Animation = "Idle";

    // The slot number (1 to 3), from the end of the object's name.
    int id = 0;
    engine::Ref<ReadyMenuWindow> readyMenuWindow;
    PlayerChefInfoPtr playerChefInfo;
    engine::Ref<engine::SceneObject> chefAnimator;  // "ChiChef"
    engine::Ref<engine::SceneObject> grassAnimator;  // "Grass"

    // Shows the chef (or an empty slot); the hit area only off the activity tab.
    void InitData(PlayerChefInfoPtr chef, int levelType);
    PlayerChefInfoPtr GetPlayerChefInfo() const { return playerChefInfo; }
    int GetId() const { return id; }
    void SetId(int slot) { id = slot; }

    // The rank mark sprite name of a chef level (1 "C" .. 6 "EX"); empty for other levels.
    static const char* RankMark(int chefLevel);
    // The chef standing still on the first frame of the animation (the upgrade window's chef
    // cells show their chefs the same way).
    static void FreezeChef(engine::SceneObject* obj, const std::string& skeleton, const std::string& skin,
                           const std::string& animation);

protected:
    void Awake() override;

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace bistro
