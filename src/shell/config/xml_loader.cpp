/*
 * Keeps loaders in a map by file name, and Load walks that map in name order, parsing each file's
 * text and handing the document to its loader. One failure does not stop the walk; it only turns
 * the result false.
 */
#include "shell/config/xml_loader.h"

#include <string>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace bistro {

void XMLLoaderManager::RegisterLoader(std::shared_ptr<XMLLoader> loader) {
    if (!loader) return;
    // Copied before the pointer is moved, so the key stays valid when an older loader is replaced.
    const std::string name = loader->GetFileName();
    loaderList[name] = std::move(loader);
}

bool XMLLoaderManager::Load() {
    bool all = true;
    for (const auto& [name, loader] : loaderList) {
        const std::string text = engine::Resources::Current().LoadText("xml/" + name);
        std::string why;
        std::optional<engine::XmlDocument> document = engine::XmlDocument::Parse(text, &why);
        // The parser's reason is logged here; a loader's refusal reaches just the error below.
        if (!document) engine::Log::Debug("XMLLoaderManager: xml/{} is no XML document: {}", name, why);
        if (!document || !loader->Load(*document)) {
            engine::Log::Error("{}.xml load failed!", name);
            all = false;
        }
    }
    return all;
}

std::shared_ptr<XMLLoader> XMLLoaderManager::GetLoader(const std::string& name) const {
    auto it = loaderList.find(name);
    if (it != loaderList.end()) return it->second;
    engine::Log::Error("try to get a not exist loader named {}.xml!", name);
    return nullptr;
}

}  // namespace bistro
