// The phone's cloud-storage service, idle on this platform: it is never signed in, keeps nothing,
// and answers an upload or a download with a failure, by name to the object "iCloud" on a later
// frame, so that whoever waits for the answer (a busy overlay) is released.
#pragma once

#include <string>

namespace engine {

class JavaBridge;

class CloudStorage {
public:
    static constexpr const char* kAnswerObject = "iCloud";
    static constexpr int kNotSignedIn = 1;  // the error code of every failure answer

    explicit CloudStorage(JavaBridge& bridge) : bridge_(bridge) {}

    void Init() {}
    bool IsSignedIn() const { return false; }
    // Nothing is kept: there is no account to send it to.
    void SetUploadData(const std::string& key, const std::string& value);
    // Answers OnUploadFailed with the error code.
    void Upload();
    void UploadWithoutWindow() { Upload(); }
    // Answers OnDownloadFailed with the error code.
    void Download();

private:
    JavaBridge& bridge_;
};

}  // namespace engine
