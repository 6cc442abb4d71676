/*
 * Turns the stored references into plain pointers in list order, dropping those that yield null.
 */
#include "level/floor/block_manager.h"

namespace bistro {

std::vector<engine::SceneObject*> BlockManager::GetBlockList() const {
    std::vector<engine::SceneObject*> out;
    out.reserve(blockArray.size());
    for (const auto& block : blockArray)
        if (engine::SceneObject* obj = block.get()) out.push_back(obj);
    return out;
}

}  // namespace bistro
