// What the scripted player has learnt of the level's big events, each answered as a player
// answers it, by taps and drags where the event shows: the cola game is tapped when the two runners
// are about to meet; the rope is dragged after the running thief and let go on him, and the tied
// thief dragged into the police's drop zone; the parade's bunny girl is tapped three times. The
// take-out boy is served with the customers (level_player.h).
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/core/math.h"
#include "finger.h"

namespace engine {
class SceneObject;
}

namespace bistro_player {

class BigEventLessons {
public:
    explicit BigEventLessons(Finger& finger) : finger_(finger) {}

    // A big event holds the level now (the thief's opening, the cola game): nothing else is worth
    // doing meanwhile.
    bool Holding() const;
    // One answer to a big event now, most urgent first; false when none asks for one (no frame
    // has run then).
    bool Act();

    bool PlayCola();
    bool TieThief();
    bool HandOverThief();
    bool TapParade();

    // The big event's moments worth a picture, each once per appearance: a thief yelling, tied
    // and handed over; the cola game with its runners out; the take-out boy waiting; the parade
    // crossing. Called after every frame; `note` gets the moment's words ("thief tied").
    void NoteMoments(const std::function<void(const std::string&)>& note);

    // Where the middle of an object's 2D box shows on the screen (its position when it has none).
    static std::optional<engine::Vec2> BoxMiddleOnScreen(const engine::SceneObject* obj);

    // Seconds a yelling thief is left before the rope goes after him (a player busy elsewhere).
    float tieAfterSeconds = 0;

    int taps = 0;           // taps and drags that answered a big event
    int colaTaps = 0;
    int thievesTied = 0;
    int thievesHandedOver = 0;
    int paradeTaps = 0;

private:
    Finger& finger_;
    long nextParadeTap_ = 0;
    // The frame the player first saw the thief waiting for the rope (-1: not waiting).
    long thiefSeenAt_ = -1;
    // The moments noted, by their words and the appearance they belong to.
    std::set<std::string> noted_;
};

}  // namespace bistro_player
