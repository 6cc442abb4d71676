#include "engine/phone/cloud_storage.h"

#include "engine/core/log.h"
#include "engine/phone/java_bridge.h"

namespace engine {

// Save data is the player's: only its key goes to the log.
void CloudStorage::SetUploadData(const std::string& key, const std::string&) {
    Log::Debug("cloud: not signed in; {} is not uploaded", key);
}

void CloudStorage::Upload() {
    bridge_.SendLater(kAnswerObject, "OnUploadFailed", std::to_string(kNotSignedIn));
}

void CloudStorage::Download() {
    bridge_.SendLater(kAnswerObject, "OnDownloadFailed", std::to_string(kNotSignedIn));
}

}  // namespace engine
