// Base of a window's input record: what the caller hands to the controller's ShowView. Each window
// derives its own record; a window that needs none is shown with no record at all.
#pragma once

namespace bistro {

class MVCInputData {
public:
    virtual ~MVCInputData() = default;
};

}  // namespace bistro
