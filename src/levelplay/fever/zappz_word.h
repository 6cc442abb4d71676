// A collected fever letter: the top bar takes it from the pool of other objects, places it near
// the paying customer and calls ShowAnimation with the place it fills in the fever word (1 to 5,
// Z A P P Z). It jumps and bobs there; 1.2 s later (game time) the top bar lights that place,
// then it shrinks away in 0.2 s and goes back to the pool.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace bistro {

class ZappzWord : public engine::Component {
public:
    static constexpr float Show_Time = 1.2f;
    static constexpr float Shrink_Time = 0.2f;
    static constexpr float Animation_Speed = 0.5f;
    static constexpr const char* Show_Letter_Message = "ShowZappzLetter";

    int wordIndex = 0;

    void ShowAnimation(int wordIndex);
    int GetWordIndex() const { return wordIndex; }
    // The letter of a place ("Z", "A", "P"); empty for a place outside 1 to 5.
    static std::string LetterOfSlot(int place);

private:
    void OnShown();
};

}  // namespace bistro
