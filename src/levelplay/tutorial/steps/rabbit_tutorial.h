// The rabbit tip: the first time a player meets the rabbit event, a text explains it over a drawn
// spotlight on the rabbit; dismissing it records for good that the tip was shown. Leaving the level
// before that leaves the tip owed for the next rabbit level.
//
// RabbitTutorialSteps sits on the tutorial engine's object, RabbitTutorialTaps on the overlay's.
// The rabbit event holds one RabbitTip per level and tells it when a rabbit comes up.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace bistro {

class RabbitTutorialSteps : public engine::Component {
public:
    static constexpr float Wait_Seconds = 0.5f;
    // The first rabbit comes up beside the first seat, this far from it (world units).
    static constexpr int Rabbit_Seat_Id = 1;
    static constexpr engine::Vec3 Rabbit_Seat_Offset{0.5f, -3, 0};
    // The rabbit's place for a level without seats (overlay units).
    static constexpr engine::Vec3 Rabbit_Position{-400, 0, 0};
    static constexpr engine::Vec3 Panel_Position{45, -140, 0};
    static constexpr const char* Picture = "TutorialIcon2-1";
    static constexpr const char* Text = "TutorialText_35";

    // The rabbit the tip is about, when the rabbit event names it; else its place by the first seat.
    engine::Ref<engine::SceneObject> rabbit;

    // The spotlight's place in the overlay's units.
    engine::Vec3 RabbitPoint() const;

protected:
    void Awake() override;

private:
    void Condition1(int id);
    void Show1();
};

class RabbitTutorialTaps : public engine::Component {
protected:
    void Awake() override;

private:
    void MaskClick1();
};

// The rabbit tip of one level, as the rabbit event sees it.
class RabbitTip {
public:
    // As the event is set up: the tip is owed in this level when the saved data says it was never
    // dismissed.
    void Setup();
    bool IsOwed() const { return owed_; }
    // A rabbit came up. When the tip is owed, the rabbit tutorial becomes the running one (whatever
    // tutorial ran before) and its step is raised, pointing at rabbit when given; the tip is then no
    // longer owed in this level. Answers whether the step was raised: not when not owed, nor with
    // tutorials switched off.
    bool OnRabbitUp(engine::SceneObject* rabbit = nullptr);

private:
    bool owed_ = false;
};

}  // namespace bistro
