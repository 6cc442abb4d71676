// A small purpose-built floor for the floor's tests: the grid object tagged "MapBlock", block
// objects placed by world position and scale, and walkers standing on it.
#pragma once

#include <ostream>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/math.h"
#include "engine/physics/body_2d.h"
#include "framework/base/tag_constant.h"
#include "level/floor/grid.h"
#include "level/floor/path_finding.h"
#include "level/role/role_object.h"
#include "support/headless_fixture.h"

namespace engine {
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace engine

namespace floor_test {

// A block rectangle as a level's scene writes it: world position and local scale.
struct Block {
    float px, py, sx, sy;
};

// A walking role that counts what its walker tells it.
class CountingRole : public bistro::RoleObject {
public:
    int arrivals = 0;
    int taps = 0;
    bool free = true;
    void UpdateState() override { ++arrivals; }
    bool IsFree() const override { return free; }
    void MyOnClick() override { ++taps; }
};

class FloorFixture : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        floor = Make("Floor");
        floor->SetTag(bistro::TagConstant::Map_Block);
        grid = floor->AddComponent<bistro::Grid>();
        roles = Make("Roles");
    }

    // Builds the map from these blocks (each a child of the floor object).
    void BuildFloor(const std::vector<Block>& blocks) {
        std::vector<engine::SceneObject*> objs;
        for (const Block& b : blocks) {
            engine::SceneObject* obj = Make("Block", floor);
            obj->transform().SetPosition({b.px, b.py, 0});
            obj->transform().SetLocalScale({b.sx, b.sy, 1});
            objs.push_back(obj);
        }
        grid->BuildMap(objs);
    }

    // A role standing at (x, y) with its walker, a body and an animated picture.
    bistro::PathFinding* MakeWalker(float x, float y, int characterType = 0, float speed = 0.25f) {
        engine::SceneObject* obj = Make("Role", roles);
        obj->transform().SetPosition({x, y, 0});
        engine::SceneObject* picture = Make("Animator", obj);
        auto* animator = picture->AddComponent<engine::Animator>();
        animator->SetController(engine::AnimatorControllerBuilder("Role").Int("Action").State("Idle", {}).Build());
        obj->AddComponent<engine::Body2D>();
        auto* role = obj->AddComponent<CountingRole>();
        role->animatorObj = picture;
        auto* walker = obj->AddComponent<bistro::PathFinding>();
        walker->characterType = characterType;
        walker->SetSpeed(speed);
        role->InitData();
        walker->roleObj = role;
        walker->animatorObj = picture;
        return walker;
    }

    static int ActionOf(bistro::PathFinding* walker) {
        return walker->animatorObj->GetComponent<engine::Animator>()->GetInteger("Action");
    }

    static CountingRole* RoleOf(bistro::PathFinding* walker) {
        return walker->sceneObject()->GetComponent<CountingRole>();
    }

    // One frame of the role's manager: the walker's step, then the engine's frame (physics step).
    void WalkFrame(bistro::PathFinding* walker) {
        walker->BaseUpdate();
        Step();
    }

    engine::SceneObject* floor = nullptr;
    engine::SceneObject* roles = nullptr;
    bistro::Grid* grid = nullptr;
};

using Path = std::vector<engine::Vec2>;

}  // namespace floor_test
