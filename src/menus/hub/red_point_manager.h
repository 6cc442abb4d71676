// The hub's registry of badge nodes, reached as PassCenter's redPointManager: the hub's own badges
// (set in the scene), then the badges the screens add when they build their cells. Look-ups by name
// take the first registered node of that name; an unknown name does nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bistro {

class RedPoint;

class RedPointManager : public engine::Component {
public:
    // Groups refreshed by name.
    static constexpr const char* Group_Pass = "Pass";
    static constexpr const char* Group_Collection = "Collection";
    static constexpr const char* Group_Upgrade = "Upgrade";
    static constexpr const char* Group_Secret = "Secret";
    static constexpr const char* Group_Customer = "Customer";
    static constexpr const char* Group_Achievement = "Achievement";
    static constexpr const char* Group_Chef = "Chef";
    static constexpr const char* Group_Menu = "Menu";
    static constexpr const char* Group_Restaurant = "Restaurant";

    std::vector<engine::Ref<RedPoint>> redPointList;

    void AddRedPoint(RedPoint* node);  // null ignored; a node already listed is not added twice
    void RemoveRedPoint(RedPoint* node);
    void RemoveRedPoints(const std::string& group);
    void ActiveRedPoint(const std::string& name, bool activeParent);
    void UnActiveRedPoint(const std::string& name, bool unactiveChildren);
    void CheckRedPoint(const std::string& name);
    void CheckRedPointGroup(const std::string& group);
    // Every registered node whose stored flag is set: Active(true).
    void ReloadData();
    // The first registered node of that name, or null.
    RedPoint* FindRedPoint(const std::string& name) const;
};

}  // namespace bistro
