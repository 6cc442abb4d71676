// The skeleton-data cache: the skeletons the current scene's characters need, by asset name. Made on
// first use and kept across scene changes; refilled for each scene as it loads, before its objects
// are built.
#pragma once

#include <map>
#include <string>

#include "engine/anim/skeleton_data.h"
#include "framework/cache/scene_cache.h"

namespace bistro {

class SkeletonDataAssetManager : public SceneCache<SkeletonDataAssetManager> {
public:
    using AssetTable = std::map<std::string, engine::SkeletonDataPtr>;

    // Asset name to skeleton data for the current scene, plus the common set.
    AssetTable skeletonDataAssetDict;
    // The common set; nothing fills it.
    AssetTable commonSkeletonDataAssetDict;

    // Empties the scene set, lets the engine drop what nothing holds, loads the assets of that scene
    // (hub 1 and level 3; others have none) and adds the common set.
    void LoadResourcesByScene(int enterScene) override;
    // The asset of that name in the scene set, or null.
    engine::SkeletonDataPtr GetSkeletonDataAsset(const std::string& name) const;
    // The asset at the path into the scene set under name; a missing one is logged as
    // name " = " path and left out.
    void Load(const std::string& name, const std::string& path);
    void LoadCommon(const std::string& name, const std::string& path);
    void LoadCommonResources() {}
    void AddCommonResouces();

private:
    static void Fill(AssetTable& table, const std::string& name, const std::string& path);
};

}  // namespace bistro
