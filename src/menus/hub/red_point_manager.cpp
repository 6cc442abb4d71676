/*
 * Keeps a flat list of badge nodes and passes calls by name or group on to them; the tree itself
 * lives in the nodes. ReloadData and ActiveRedPoint change only the lit state, so CheckRedPoint or
 * CheckRedPointGroup must follow before a dot changes on screen, while UnActiveRedPoint refreshes
 * the dots it puts out.
 */
#include "menus/hub/red_point_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "menus/hub/red_point.h"
#include "shell/save/player_red_point_data.h"

namespace bistro {

void RedPointManager::AddRedPoint(RedPoint* node) {
    if (!node) return;
    // Compares nodes, not names: two badges of one name can both be listed, and the earlier one
    // answers look-ups.
    for (const auto& r : redPointList)
        if (r.get() == node) return;
    redPointList.emplace_back(node);
}

void RedPointManager::RemoveRedPoint(RedPoint* node) {
    // Handles of destroyed nodes go too, so a null argument just sweeps the list.
    redPointList.erase(std::remove_if(redPointList.begin(), redPointList.end(),
                                      [node](const engine::Ref<RedPoint>& r) { return !r.get() || r.get() == node; }),
                       redPointList.end());
}

void RedPointManager::RemoveRedPoints(const std::string& group) {
    // The null test comes first because the group is read through the handle.
    redPointList.erase(std::remove_if(redPointList.begin(), redPointList.end(),
                                      [&](const engine::Ref<RedPoint>& r) { return !r.get() || r->group == group; }),
                       redPointList.end());
}

RedPoint* RedPointManager::FindRedPoint(const std::string& name) const {
    for (const auto& r : redPointList)
        if (RedPoint* node = r.get(); node && node->redPointName == name) return node;
    return nullptr;
}

void RedPointManager::ActiveRedPoint(const std::string& name, bool activeParent) {
    if (RedPoint* node = FindRedPoint(name))
        node->Active(activeParent);
    else
        engine::Log::Debug("RedPointManager::ActiveRedPoint: no badge {}", name);
}

void RedPointManager::UnActiveRedPoint(const std::string& name, bool unactiveChildren) {
    if (RedPoint* node = FindRedPoint(name))
        node->UnActive(unactiveChildren);
    else
        engine::Log::Debug("RedPointManager::UnActiveRedPoint: no badge {}", name);
}

void RedPointManager::CheckRedPoint(const std::string& name) {
    if (RedPoint* node = FindRedPoint(name))
        node->Check();
    else
        engine::Log::Debug("RedPointManager::CheckRedPoint: no badge {}", name);
}

void RedPointManager::CheckRedPointGroup(const std::string& group) {
    // Walks a copy, so a change to the list during the loop cannot invalidate the iteration.
    const std::vector<engine::Ref<RedPoint>> list = redPointList;
    for (const auto& r : list)
        if (RedPoint* node = r.get(); node && node->group == group) node->Check();
}

// Only lights: a node without a stored flag is not put out. Lighting also climbs to parents that
// are not registered here.
void RedPointManager::ReloadData() {
    const std::vector<engine::Ref<RedPoint>> list = redPointList;
    for (const auto& r : list)
        if (RedPoint* node = r.get(); node && PlayerRedPointData::IsRedPointActive(node->redPointName))
            node->Active(true);
}

}  // namespace bistro
