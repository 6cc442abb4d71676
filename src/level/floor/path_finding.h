// The walker of a walking role: turns a target position into a path over the floor grid (A* over
// the cells, shortened to its end points and corners), walks the role along it a fixed distance per
// update through the role's 2D body, turns its picture to the walking direction, switches its walk
// animation and reports arrival. Idle waiters and the thief stroll between random cells with it.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "framework/base/character_constant.h"
#include "framework/base/common_constant.h"

namespace bistro {

class Grid;
class RoleObject;

class PathFinding : public engine::Component {
public:
    // No path.
    static constexpr int Init_Path_Num = -1;
    // Two positions closer than this (squared distance below its square) are the same point.
    static constexpr float Arrive_Distance = 0.00001f;
    // Animation numbers of the walker: standing and walking.
    static constexpr int Stand_Animation = 0;
    static constexpr int Walk_Animation = 1;
    // A waiter in a hurry while busy.
    static constexpr int Waiter_Hurry_Animation = 6;

    // Customer_Type 0, Waiter_Type 1, Thief_Type 3 (set by the role's template).
    int characterType = CharacterConstant::Customer_Type;
    // Distance in world units per update.
    float speed = 0;
    // The current path, goal first (index 0), start last.
    std::vector<engine::Vec2> pathArray;
    // Index of the point being walked to; Init_Path_Num when there is no path.
    int myPathNum = Init_Path_Num;
    // The facing to take on arrival: 1 left, -1 right.
    int faceDirection = CommonConstant::Direction_Left;

    engine::Ref<RoleObject> roleObj;
    engine::Ref<engine::SceneObject> animatorObj;
    // The floor object (tagged "MapBlock"), found each time the walker is enabled.
    engine::Ref<engine::SceneObject> gridObject;

    // CalculatPath to the target, then RunPath with it; answers the path the role now walks.
    std::vector<engine::Vec2> FindPath(float x, float y, int face);
    // The reduced path from the role's world position to the target (empty when there is none).
    std::vector<engine::Vec2> CalculatPath(float x, float y);
    // Walks this path (goal first) from its last point; an empty path leaves the role standing.
    void RunPath(std::vector<engine::Vec2> path, int face);
    // The unreduced path of cells, goal first. Start and goal in one cell give the single exact
    // start position; no path gives an empty list.
    std::vector<engine::Vec2> GetFullPath(float fromX, float fromY, float toX, float toY) const;
    // Keeps the goal, every point where the path turns, and the start.
    static std::vector<engine::Vec2> ReducePathPoints(const std::vector<engine::Vec2>& path);

    // One walking step; the role's manager calls it every frame. The move is asked of the role's
    // 2D body and carried out on the next physics step, so a paused game holds the role still.
    void BaseUpdate();
    // Stops the walk; the figure stands (animation 0).
    void ResetRoleState();
    // Stops, then walks to a random stroll cell near the role.
    void RandomRun();
    // RandomRun when the role has no path.
    void CheckRandomRun();
    void ClearPathArray() { pathArray.clear(); }
    // Tells the role it has arrived at the end of its path.
    void SwiftObjectToNextState();
    void CheckWalkAnimation();
    // Faces right when the target lies to the right, left when to the left, unchanged when level.
    void CheckFacePostion(engine::Vec2 target, engine::Vec2 now);
    // Faces the point being walked to from where the role stands now.
    void ForceCheckFaceDirectionByNowPostion();

    void SetSpeed(float s) { speed = s; }
    float GetSpeed() const { return speed; }
    void AddSpeedRate(int rate) { speed *= static_cast<float>(rate); }
    void SetMyPathNum(int n) { myPathNum = n; }
    int GetMyPathNum() const { return myPathNum; }
    void ToNextPathNum() { myPathNum -= 1; }
    bool HasPath() const { return myPathNum != Init_Path_Num; }
    engine::Transform* GetAnimatorObjTransform() const;
    // The corner test of ReducePathPoints for the point c between the last kept point l and the
    // next point n.
    static bool IsCornerPosition(engine::Vec2 l, engine::Vec2 c, engine::Vec2 n);
    // The floor this walker plans on (the object tagged "MapBlock", else the level's grid).
    Grid* GetGrid() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void TakeRole();
    void TurnTo(int face);
    void SwitchWalkerAnimation(int state);
};

}  // namespace bistro
