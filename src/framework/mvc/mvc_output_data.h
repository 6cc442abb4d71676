// Base of a window's output record: made by the model from the input record and the game's data,
// kept by the model and drawn by the view.
#pragma once

namespace bistro {

class MVCOutputData {
public:
    virtual ~MVCOutputData() = default;
};

}  // namespace bistro
