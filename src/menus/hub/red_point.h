// A badge node: a red dot on its own object that marks something new. Badges form a tree (a tab's
// badge holds the cell badges under it); a node is lit while something under it is new and goes out
// when the player has looked at it. The lit state of each badge is stored by name
// (PlayerRedPointData "RedPoint_" + name) by the code that grants something; the screens light the
// nodes from the stored flags (RedPointManager::ReloadData) and put them out.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bistro {

class RedPoint : public engine::Component {
public:
    // The template of a badge dot; whoever instantiates it sets name, group and parent.
    static constexpr const char* Template_Path = "prefabs/Pass/RedPoint";

    std::string redPointName;  // the badge's name, also its storage name
    std::string group;         // the refresh group
    engine::Ref<RedPoint> parent;
    std::vector<engine::Ref<RedPoint>> children;
    bool isActive = false;

    bool IsActive() const { return isActive; }
    // Lights the node and, with activeParent, its ancestors up to the first one already lit.
    // Changes no display and writes nothing.
    void Active(bool activeParent);
    // Puts the node out and deletes its stored flag; with unactiveChildren its descendants too; the
    // parent goes out when none of its children stays lit. Refreshes the dot. A node not lit: nothing.
    void UnActive(bool unactiveChildren);
    // Shows the dot when lit, hides it otherwise.
    void Check();
    void RemoveAllChildren() { children.clear(); }
    // Links a child under this node (sets its parent, appends it once).
    void AddChild(RedPoint* child);
};

}  // namespace bistro
