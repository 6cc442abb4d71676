// The eggplant lesson of level 1-15: two seconds in, a text over the level with a drawn spotlight
// on the eggplant field; dismissing it ends the tutorials' saved progress for good.
//
// EggplantTutorialSteps sits on the tutorial engine's object, EggplantTutorialTaps on the overlay's.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bistro {

class EggplantTutorialSteps : public engine::Component {
public:
    static constexpr float Wait_Seconds = 2.0f;
    // The ingredient field of the eggplant (the field of the grilled eggplant dish).
    static constexpr int Eggplant_Field_Id = 1;
    // Where the field stands in the level's layout, for a level without it (overlay units).
    static constexpr engine::Vec3 Field_Position{440, -120, 0};
    static constexpr engine::Vec3 Panel_Position{0, 180, 0};
    static constexpr const char* Picture = "TutorialIcon2-1";
    static constexpr const char* Text = "TutorialText_34";

protected:
    void Awake() override;

private:
    void Condition1(int id);
    void Show1();
};

class EggplantTutorialTaps : public engine::Component {
protected:
    void Awake() override;

private:
    void MaskClick1();
};

// The spotlight's place in the overlay's units: the eggplant field of the level.
engine::Vec3 EggplantTutorialFieldPoint();

}  // namespace bistro
