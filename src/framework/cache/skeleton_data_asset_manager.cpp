/*
 * Holds the skeleton data of the current scene in a table keyed by asset name. A scene change
 * empties that table, lets the engine unload, loads the listed assets through Fill and lays the
 * common table over them. Lookups read the scene table alone, so LoadResourcesByScene has to run
 * before a name can be found.
 */
#include "framework/cache/skeleton_data_asset_manager.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "framework/cache/skeleton_data_asset_constant.h"

namespace bistro {

void SkeletonDataAssetManager::LoadResourcesByScene(int enterScene) {
    using C = SkeletonDataAssetConstant;
    // The table lets go of its pointers before UnloadUnused; in the other order the old scene's
    // data would still be held and stay loaded.
    skeletonDataAssetDict.clear();
    engine::Resources::Current().UnloadUnused();
    if (enterScene == 1) {
        Load(C::ASSET_CUSTOMER, C::ASSET_CUSTOMER_PATH);
        Load(C::ASSET_CHEF, C::ASSET_Chef_PATH);
        Load(C::ASSET_BROTHER, C::ASSET_BROTHER_PATH);
        Load(C::ASSET_PUDDING_1, C::ASSET_PUDDING_1_PATH);
        Load(C::ASSET_PUDDING_2, C::ASSET_PUDDING_2_PATH);
        Load(C::ASSET_PUDDING_3, C::ASSET_PUDDING_3_PATH);
    } else if (enterScene == 3) {
        Load(C::ASSET_CHEF, C::ASSET_Chef_PATH);
        Load(C::ASSET_BROTHER, C::ASSET_BROTHER_PATH);
    }
    // Comes last because a common entry replaces a scene entry of the same name.
    AddCommonResouces();
}

engine::SkeletonDataPtr SkeletonDataAssetManager::GetSkeletonDataAsset(const std::string& name) const {
    auto it = skeletonDataAssetDict.find(name);
    if (it == skeletonDataAssetDict.end()) {
        engine::Log::Debug("skeleton cache: no skeleton data {} for this scene", name);
        return nullptr;
    }
    return it->second;
}

void SkeletonDataAssetManager::Load(const std::string& name, const std::string& path) {
    Fill(skeletonDataAssetDict, name, path);
}

void SkeletonDataAssetManager::LoadCommon(const std::string& name, const std::string& path) {
    Fill(commonSkeletonDataAssetDict, name, path);
}

void SkeletonDataAssetManager::AddCommonResouces() {
    for (const auto& [name, data] : commonSkeletonDataAssetDict) skeletonDataAssetDict.insert_or_assign(name, data);
}

void SkeletonDataAssetManager::Fill(AssetTable& table, const std::string& name, const std::string& path) {
    engine::SkeletonDataPtr data = engine::Resources::Current().LoadSkeletonData(path);
    // A failed load adds no null entry and keeps whatever the table already had under that name.
    if (!data) {
        engine::Log::Error("{} = {}", name, path);
        return;
    }
    table.insert_or_assign(name, std::move(data));
}

}  // namespace bistro
