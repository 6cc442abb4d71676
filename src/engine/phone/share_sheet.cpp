/*
 * Answers share requests without posting them. Share fixes a deadline and hands the request to
 * Wait, which requeues itself through the bridge's Later until the picture is ready or the time is
 * up. The request and callback move along from one Wait to the next, so one pending call at a time
 * owns them.
 */
#include "engine/phone/share_sheet.h"

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/phone/java_bridge.h"

namespace engine {
namespace {
bool PictureReady(const std::string& path) {
    std::error_code ec;
    // file_size returns the largest unsigned value on failure, which would pass the test above
    // zero, so ec is checked last.
    return std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) > 0 && !ec;
}
}  // namespace

void ShareSheet::Share(ShareRequest request, std::function<void(bool)> done) {
    double deadline = bridge_.app().clock().unscaledTime + SettingSeconds(bridge_.app(), "share.waitSeconds", 2);
    bridge_.Later([this, request = std::move(request), done = std::move(done), deadline]() mutable {
        Wait(std::move(request), std::move(done), deadline);
    });
}

void ShareSheet::Wait(ShareRequest request, std::function<void(bool)> done, double deadline) {
    if (request.imagePath.empty() || PictureReady(request.imagePath)) {
        Log::Debug("share \"{}\" with {}: done (a desktop posts nothing)", request.title,
                   request.imagePath.empty() ? std::string("no picture") : request.imagePath);
        shared_.push_back(request);
        if (done) done(true);
        return;
    }
    // Tested after the picture, so one that is ready at the final check still succeeds. With the
    // default wait, a share asked at 10 s gives up at 12 s.
    if (bridge_.app().clock().unscaledTime + 1e-6 >= deadline) {
        Log::Warning("share \"{}\": the picture {} was never written", request.title, request.imagePath);
        if (done) done(false);
        return;
    }
    bridge_.Later([this, request = std::move(request), done = std::move(done), deadline]() mutable {
        Wait(std::move(request), std::move(done), deadline);
    });
}

}  // namespace engine
