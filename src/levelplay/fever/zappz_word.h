// A flying fever letter: spawned by the top bar from the pool of other objects when a customer
// hands over a letter of the fever word; it takes the look of its slot, flies to the slot on the
// fever bar and, when it arrives (1.2 s of game time), has the top bar show the slot.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bistro {

class ZappzWord : public engine::Component {
public:
    static constexpr float Fly_Time = 1.2f;
    static constexpr const char* Show_Letter_Message = "ShowZappzLetter";

    int slot = 0;

    // slot 1 to 5: the letters Z, A, P, P, Z of the fever word.
    void ShowAnimation(int slot);
    // The letter of a slot ("Z", "A", "P"); empty for a slot outside 1 to 5.
    static std::string LetterOfSlot(int slot);

private:
    void Arrive();
    // Where the slot sits on the fever bar; the letter's own position without a top bar.
    engine::Vec3 TargetPosition() const;
};

}  // namespace bistro
