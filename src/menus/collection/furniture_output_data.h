// The records of the furniture editor: the names of its messages and its state, made anew each
// time the editor opens: the tab shown, the furniture of each tab and the pieces being previewed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "framework/mvc/mvc_output_data.h"
#include "shell/config/furniture_data.h"

namespace bistro {

class FurnitureMessage {
public:
    inline static const std::string ChangeTab = "ChangeTab";
    inline static const std::string SelectCell = "SelectCell";
    inline static const std::string CancelPreview = "CancelPreview";
    inline static const std::string CancelEdit = "CancelEdit";
    inline static const std::string BuySucceed = "BuySucceed";
    inline static const std::string UpdateScene = "UpdateScene";
    inline static const std::string CancelFurniture = "CancelFurniture";
    inline static const std::string CancelPreViewList = "CancelPreViewList";
};

class FurnitureOutputData : public MVCOutputData {
public:
    static constexpr int Tab_Count = 3;

    int tabButtonIndex = 1;
    // Tab (1 to 3) to its furniture, by refId in text order.
    std::map<int, std::vector<FurnitureDataPtr>> furnitureDatas;
    // The pieces being tried in the room, at most one per slot, in the order chosen.
    std::vector<std::string> previewList;

    // Where the figure stands: 0 its own spot, 6 by the music, 8 on the bed.
    static const std::map<int, engine::Vec3>& pudingPosition();

    // The preview ids joined with ","; "" without previews.
    std::string getPreviewListStr() const;
    // The current tab's furniture.
    const std::vector<FurnitureDataPtr>& TabList() const;
    // The n-th (1-based) furniture of the current tab, or null.
    FurnitureDataPtr CellFurniture(int n) const;
    bool IsPreviewed(const std::string& refId) const;
};

}  // namespace bistro
