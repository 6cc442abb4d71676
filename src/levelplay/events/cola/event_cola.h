// The cola walker: she comes in along the street to her stop in front of the restaurant, where the
// mini-game opens, and walks off when it is over.
#pragma once

#include "engine/core/object.h"
#include "level/role/role_object.h"

namespace bistro {

class EventColaManager;

class EventCola : public RoleObject {
public:
    engine::Ref<EventColaManager> gameColaManager;
    // Step per frame.
    float outSpeed = 0;

    // Walks in: the default speed, state 1.
    void SetupStart();
    // Hidden at the start, state 0.
    void Reset();
    // Steps towards that way point; arrived: idle and the next state.
    void MoveToAimPosition(int index);
    // At her stop: the game opens unless one is open.
    void CheckShowEvent();
    void BaseUpdate() override;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace bistro
