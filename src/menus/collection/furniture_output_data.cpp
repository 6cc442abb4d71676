/*
 * Answers questions about the editor's state: the current tab's furniture, the piece behind a cell
 * number and what is being previewed.
 */
#include "menus/collection/furniture_output_data.h"

#include <algorithm>

namespace bistro {

const std::map<int, engine::Vec3>& FurnitureOutputData::pudingPosition() {
    static const std::map<int, engine::Vec3> spots = {{0, {100, 270, 0}}, {6, {-20, 300, 0}}, {8, {-200, -10, 0}}};
    return spots;
}

std::string FurnitureOutputData::getPreviewListStr() const {
    std::string out;
    for (const std::string& id : previewList) {
        if (!out.empty()) out += ",";
        out += id;
    }
    return out;
}

const std::vector<FurnitureDataPtr>& FurnitureOutputData::TabList() const {
    // One shared empty list, so the returned reference stays valid even when the tab has no entry.
    static const std::vector<FurnitureDataPtr> none;
    auto it = furnitureDatas.find(tabButtonIndex);
    return it == furnitureDatas.end() ? none : it->second;
}

FurnitureDataPtr FurnitureOutputData::CellFurniture(int n) const {
    const std::vector<FurnitureDataPtr>& list = TabList();
    // Cells count from 1: in a list of four, 1 gives index 0 and 4 gives index 3, while 0 and 5
    // give null.
    return n >= 1 && n <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(n - 1)] : nullptr;
}

bool FurnitureOutputData::IsPreviewed(const std::string& refId) const {
    return std::find(previewList.begin(), previewList.end(), refId) != previewList.end();
}

}  // namespace bistro
