// What went wrong while the player played: a step that did not happen as a player expects (a
// customer refused an ordered dish, a window never opened). Tests turn each into a failure; the demo
// prints them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bistro_player {

class Problems {
public:
    // Called for each problem as it happens (besides keeping it).
    std::function<void(const std::string&)> onProblem;

    void Report(const std::string& what) {
        list_.push_back(what);
        if (onProblem) onProblem(what);
    }
    const std::vector<std::string>& list() const { return list_; }
    bool empty() const { return list_.empty(); }
    std::string last() const { return list_.empty() ? std::string() : list_.back(); }

private:
    std::vector<std::string> list_;
};

}  // namespace bistro_player
