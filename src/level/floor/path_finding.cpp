/*
 * Plans a role's walk and carries it out step by step. A target goes through the maze search to a
 * list of cells, is cut down to its corners and is handed to RunPath, which stores it goal first.
 * BaseUpdate then takes myPathNum from the last index down to 0, asking the role's body for at
 * most one move per call. At index 0 it sets the final facing, marks the role as arrived and lets
 * characterType decide what follows.
 */
#include "level/floor/path_finding.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/body_2d.h"
#include "framework/base/tag_constant.h"
#include "framework/utils/animation_utils.h"
#include "level/floor/grid.h"
#include "level/floor/maze.h"
#include "level/role/role_object.h"

namespace bistro {

namespace {

// Drops the fraction toward zero, so 3.9 gives cell 3, while -0.9 and 0.9 both give cell 0.
int Trunc(float v) { return static_cast<int>(std::trunc(v)); }

engine::Vec2 MoveTowards(engine::Vec2 current, engine::Vec2 target, float maxDistance) {
    const engine::Vec2 d = target - current;
    const float sq = d.x * d.x + d.y * d.y;
    // Snapping to a target within reach ends a leg exactly on its point, which the tiny
    // Arrive_Distance needs, and keeps a zero distance out of the division below. From (0, 0)
    // towards (3, 4) with a reach of 1, the distance is 5 and the result (0.6, 0.8).
    if (sq == 0 || (maxDistance >= 0 && sq <= maxDistance * maxDistance)) return target;
    const float dist = std::sqrt(sq);
    return current + d / dist * maxDistance;
}

}  // namespace

void PathFinding::Awake() {
    TakeRole();
    // Walks are carried out by the physics step; a role made without a body still gets one.
    if (!GetComponent<engine::Body2D>()) sceneObject()->AddComponent<engine::Body2D>();
}

void PathFinding::OnEnable() {
    gridObject = engine::Application::Current().scenes().FindWithTag(TagConstant::Map_Block);
}

void PathFinding::Start() {
    // The role's template may set its picture after the walker woke.
    TakeRole();
}

// Runs from Awake and again from Start: the role is looked up only while unset, and a role without
// a picture leaves animatorObj as it was.
void PathFinding::TakeRole() {
    if (!roleObj) roleObj = GetComponent<RoleObject>();
    if (RoleObject* role = roleObj.get())
        if (role->animatorObj) animatorObj = role->animatorObj;
}

Grid* PathFinding::GetGrid() const {
    if (engine::SceneObject* obj = gridObject.get())
        if (Grid* grid = obj->GetComponent<Grid>()) return grid;
    return Grid::instance.get();
}

engine::Transform* PathFinding::GetAnimatorObjTransform() const {
    engine::SceneObject* obj = animatorObj.get();
    return obj ? &obj->transform() : nullptr;
}

std::vector<engine::Vec2> PathFinding::FindPath(float x, float y, int face) {
    std::vector<engine::Vec2> path = CalculatPath(x, y);
    RunPath(path, face);
    return path;
}

std::vector<engine::Vec2> PathFinding::CalculatPath(float x, float y) {
    const engine::Vec3 from = transform().position();
    return ReducePathPoints(GetFullPath(from.x, from.y, x, y));
}

void PathFinding::RunPath(std::vector<engine::Vec2> path, int face) {
    pathArray = std::move(path);
    faceDirection = face;
    // The start is the last element, so a path of 3 points begins at index 2.
    myPathNum = pathArray.empty() ? Init_Path_Num : static_cast<int>(pathArray.size()) - 1;
}

std::vector<engine::Vec2> PathFinding::GetFullPath(float fromX, float fromY, float toX, float toY) const {
    const int sx = Trunc(fromX), sy = Trunc(fromY);
    const int gx = Trunc(toX), gy = Trunc(toY);
    // Inside one cell no search is needed; the single point is both start and goal, so the walk
    // begins at index 0.
    if (sx == gx && sy == gy) return {engine::Vec2(fromX, fromY)};

    const Grid* grid = GetGrid();
    if (!grid) {
        engine::Log::Error("PathFinding \"{}\": no floor grid to plan on", name());
        return {};
    }
    Maze& maze = grid->maze();
    Point start;
    start.X = sx;
    start.Y = sy;
    Point goal;
    goal.X = gx;
    goal.Y = gy;
    std::vector<engine::Vec2> path;
    // The nodes last only until this maze's next search, so the loop below copies their
    // coordinates; following the parents from the goal gives the goal-first order RunPath expects.
    const Point* found = maze.FindPath(start, goal, false);
    if (found) path.reserve(static_cast<std::size_t>(found->G / Maze::STEP) + 1);  // one point a step
    for (const Point* p = found; p; p = p->ParentPoint)
        path.emplace_back(static_cast<float>(p->X), static_cast<float>(p->Y));
    return path;
}

bool PathFinding::IsCornerPosition(engine::Vec2 l, engine::Vec2 c, engine::Vec2 n) {
    // The last kept point can stand in for the direct neighbour, because the points skipped since
    // then lie on one straight line. With l (2, 5), c (2, 3) and n (3, 3), l and c share a column
    // that n leaves, so c is a corner.
    if (l.x == c.x) return c.x != n.x;
    return l.y == c.y && c.y != n.y;
}

std::vector<engine::Vec2> PathFinding::ReducePathPoints(const std::vector<engine::Vec2>& path) {
    const std::size_t n = path.size();
    if (n == 0) return path;
    std::vector<engine::Vec2> out;
    out.reserve(std::min<std::size_t>(n, 16));  // a walk on our floors turns a few times
    out.push_back(path[0]);
    engine::Vec2 last = path[0];
    // Both ends are kept outside the loop, and a single point is not stored twice. The path (0,0),
    // (0,1), (0,2), (1,2), (2,2) becomes (0,0), (0,2), (2,2).
    for (std::size_t i = 1; i + 1 < n; ++i)
        if (IsCornerPosition(last, path[i], path[i + 1])) {
            out.push_back(path[i]);
            last = path[i];
        }
    if (n > 1) out.push_back(path[n - 1]);
    return out;
}

void PathFinding::BaseUpdate() {
    if (myPathNum == Init_Path_Num) return;
    if (myPathNum < 0 || myPathNum >= static_cast<int>(pathArray.size())) {
        // The path was emptied behind the walker's back: stand.
        myPathNum = Init_Path_Num;
        return;
    }
    const engine::Vec2 target = pathArray[static_cast<std::size_t>(myPathNum)];
    const engine::Vec3 local = transform().localPosition();
    const engine::Vec2 now = local.xy();
    const engine::Vec2 d = target - now;
    // Reaching a point uses up this call without a move; the next call heads for the next lower
    // index.
    if (d.x * d.x + d.y * d.y < Arrive_Distance * Arrive_Distance) {
        const int reached = myPathNum;
        // Counting down comes before the role is told: after the goal the index is 0 - 1 =
        // Init_Path_Num, and a new path started during UpdateState keeps the index RunPath gave
        // it.
        myPathNum -= 1;
        if (reached == 0) {
            TurnTo(faceDirection);
            if (RoleObject* role = roleObj.get()) role->arrived = true;
            SwiftObjectToNextState();
        }
        return;
    }

    CheckWalkAnimation();
    CheckFacePostion(target, now);
    if (RoleObject* role = roleObj.get()) role->arrived = false;

    // The speed applies per call and is not scaled by time; a speed of 0 leaves the role on the
    // spot without arriving.
    const engine::Vec2 next = MoveTowards(now, target, speed);
    engine::Vec3 nextLocal(next.x, next.y, local.z);
    engine::Vec3 world = nextLocal;
    // The step is worked out in the parent's space, while the body is moved in world space.
    if (engine::SceneObject* parent = sceneObject()->parent()) world = parent->transform().TransformPoint(nextLocal);
    auto* body = GetComponent<engine::Body2D>();
    if (!body) body = sceneObject()->AddComponent<engine::Body2D>();
    body->MovePosition(world.xy());
}

void PathFinding::ResetRoleState() {
    myPathNum = Init_Path_Num;
    pathArray.clear();
    SwitchWalkerAnimation(Stand_Animation);
}

void PathFinding::RandomRun() {
    // Resetting first means that a missing grid or a failed search leaves the role standing
    // without a path, and the next CheckRandomRun tries again.
    ResetRoleState();
    const Grid* grid = GetGrid();
    if (!grid) {
        engine::Log::Error("PathFinding \"{}\": no floor grid to stroll on", name());
        return;
    }
    const engine::Vec3 pos = transform().position();
    const engine::Vec2 target = grid->GetRandomUnBlockPosition(pos.x, pos.y);
    const int face = engine::Random::Range(0, 2) == 0 ? CommonConstant::Direction_Left : CommonConstant::Direction_Right;
    RunPath(CalculatPath(target.x, target.y), face);
}

void PathFinding::CheckRandomRun() {
    if (myPathNum == Init_Path_Num) RandomRun();
}

void PathFinding::SwiftObjectToNextState() {
    RoleObject* role = roleObj.get();
    switch (characterType) {
        case CharacterConstant::Customer_Type:
            // The customer's own update reads its arrived flag.
            break;
        case CharacterConstant::Waiter_Type:
            if (role) role->UpdateState();
            break;
        case CharacterConstant::Thief_Type:
            if (role) {
                // The state number moves on before UpdateState runs, so a thief arriving in state
                // 2 is updated in state 3.
                role->SetState(role->GetMyState() + 1);
                role->UpdateState();
            }
            break;
        default:
            engine::Log::Error("characterType is error, error type = {}", characterType);
            break;
    }
}

void PathFinding::CheckWalkAnimation() {
    const RoleObject* role = roleObj.get();
    if (!role) return;
    if (characterType == CharacterConstant::Waiter_Type) {
        // The order decides: a waiter in event sleep keeps its animation, and a busy waiter in a
        // hurry gets the hurry animation even when randomRun is set.
        if (role->IsEnterEventSleep()) return;
        if (role->speedFlag && !role->IsFree()) {
            SwitchWalkerAnimation(Waiter_Hurry_Animation);
            return;
        }
    }
    // A strolling role keeps the animation it had when the stroll began.
    if (!role->randomRun) SwitchWalkerAnimation(Walk_Animation);
}

void PathFinding::CheckFacePostion(engine::Vec2 target, engine::Vec2 now) {
    engine::SceneObject* picture = animatorObj.get();
    if (!picture) return;
    if (target.x > now.x)
        AnimationUtils::SwiftAnimationFace(picture, true);
    else if (target.x < now.x)
        AnimationUtils::SwiftAnimationFace(picture, false);
}

void PathFinding::ForceCheckFaceDirectionByNowPostion() {
    if (myPathNum < 0 || myPathNum >= static_cast<int>(pathArray.size())) return;
    CheckFacePostion(pathArray[static_cast<std::size_t>(myPathNum)], transform().localPosition().xy());
}

void PathFinding::TurnTo(int face) {
    if (engine::SceneObject* picture = animatorObj.get())
        AnimationUtils::SwiftAnimationFace(picture, face == CommonConstant::Direction_Right);
}

void PathFinding::SwitchWalkerAnimation(int state) {
    if (engine::SceneObject* picture = animatorObj.get()) AnimationUtils::SwitchAnimation(picture, state);
}

}  // namespace bistro
