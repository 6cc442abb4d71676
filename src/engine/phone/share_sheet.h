// The phone's share sheet on a desktop: a share request names a picture the game has just written
// (a screen capture into the data folder); the sheet answers success once that file exists and
// posts nothing anywhere. A picture that never appears fails after "share.waitSeconds" (default 2)
// of unscaled time.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class JavaBridge;

struct ShareRequest {
    int type = 0;
    std::string title;
    std::string content;
    std::string imagePath;  // empty: a text-only share
    std::string url;
};

class ShareSheet {
public:
    explicit ShareSheet(JavaBridge& bridge) : bridge_(bridge) {}

    // done runs on a later frame of the main loop, with true once the picture exists.
    void Share(ShareRequest request, std::function<void(bool ok)> done);
    // Requests answered with success, in order (nothing leaves the machine; tools and tests read it).
    const std::vector<ShareRequest>& shared() const { return shared_; }

private:
    void Wait(ShareRequest request, std::function<void(bool)> done, double deadline);

    JavaBridge& bridge_;
    std::vector<ShareRequest> shared_;
};

}  // namespace engine
