// A take-out boy stood at a point of the level, with an order of foodNum items of the level's table,
// waiting as the take-out event leaves him (no shipped day brings him yet). Header only: it needs
// the game, which the engine-only support library does not link.
#pragma once

#include <string>

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/ui/sprite_renderer.h"
#include "level/serve/dishes_target_obj.h"
#include "levelplay/takeout/take_out_boy.h"

namespace bistro_test {

inline bistro::TakeOutBoy* StandTakeOutBoy(engine::Application& app, engine::Vec2 at, int foodNum) {
    using engine::SceneObject;
    app.BeginBuild();
    SceneObject* obj = SceneObject::Create("TakeOutBoy");
    obj->transform().SetPosition({at.x, at.y, 0});
    obj->AddComponent<engine::BoxCollider2D>()->size = {1.6f, 2.4f};
    SceneObject* bubbles = SceneObject::Create("OrderStyle", obj);
    for (int k = 1; k <= 4; ++k) {
        SceneObject* style = SceneObject::Create("OrderStyle_" + std::to_string(k), bubbles);
        for (int i = 1; i <= k; ++i) SceneObject::Create("OrderFood_" + std::to_string(i), style);
    }
    SceneObject::Create("CoinWord", obj);
    SceneObject::Create("Tip", obj)->AddComponent<engine::SpriteRenderer>();
    obj->AddComponent<bistro::DishesTargetObj>();
    auto* boy = obj->AddComponent<bistro::TakeOutBoy>();
    app.EndBuild();
    boy->InitData(foodNum);
    boy->EntryWaitProcess();
    return boy;
}

}  // namespace bistro_test
