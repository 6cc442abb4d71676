// A kinematic 2D body: MovePosition asks for a move that the next physics step carries out (the
// last request before the step wins). No step runs at time scale 0, so no move happens then.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Body2D : public Component {
public:
    bool simulated = true;

    // The body's world position (its object's, without z).
    Vec2 position() const;
    // Puts the body there at once.
    void SetPosition(Vec2 p);
    float rotation() const;
    void SetRotation(float degrees);

    void MovePosition(Vec2 p);
    void MoveRotation(float degrees);
    bool hasPendingMove() const { return hasMove_ || hasTurn_; }

    // For the physics step.
    void ApplyPendingMoves();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Vec2 move_{};
    float turn_ = 0;
    bool hasMove_ = false;
    bool hasTurn_ = false;
};

}  // namespace engine
