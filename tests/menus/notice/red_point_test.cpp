// The hub's badges: the tree of nodes lit from the stored flags and put out when looked at, the
// registry's look-ups and groups, and flags that survive a relaunch of the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "menus/hub/red_point.h"
#include "menus/hub/red_point_manager.h"
#include "notice_fixture.h"
#include "shell/save/player_red_point_data.h"

namespace {

using bistro::PlayerRedPointData;
using bistro::RedPoint;
using bistro::RedPointManager;

// Builds small trees of badge dots, registers them with a manager and checks three separate
// states: whether a node is lit, whether its dot is shown, and whether its flag is stored.
// ReloadData lights the registered nodes from the stored flags, and a CheckRedPoint call then
// brings the display into line, so a test refreshes the node or its group before it expects a dot
// to show. Putting a lit node out changes all three at once. Lighting climbs from a cell to its
// parents, while putting out can go down to the children or up to a parent with no lit child left.
class BadgeTest : public notice_test::NoticeFixture {
protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        MakeWorld();
    }
    // Also used after a relaunch, where the old node pointers refer to objects of the game that
    // has ended; they are dropped before a new board and manager are made.
    void MakeWorld() {
        tab = nullptr;
        cellNodes.clear();
        board = Make("Board");
        manager = Make("RedPointManager")->AddComponent<RedPointManager>();
    }
    // A dot from the badge template, named and linked as a screen does it.
    RedPoint* Dot(const std::string& name, const std::string& group, RedPoint* parent = nullptr) {
        engine::SceneObject* obj = engine::Resources::Current().Instantiate(RedPoint::Template_Path, board);
        EXPECT_NE(obj, nullptr);
        auto* node = obj->GetComponent<RedPoint>();
        EXPECT_NE(node, nullptr);
        // The name has two uses: the manager finds the node by it, and it is the key of the stored
        // flag, so both must be spelled the same.
        node->redPointName = name;
        // The group decides which refresh reaches the node and is independent of the parent link:
        // the tab is in "Collection" while its cells are in "Achievement".
        node->group = group;
        if (parent) parent->AddChild(node);
        manager->AddRedPoint(node);
        return node;
    }
    // A tab with its cells, as the collection book builds its achievement tab.
    void BuildAchievementTab(const std::vector<std::string>& cells) {
        tab = Dot("Achievement", "Collection");
        for (const auto& id : cells) cellNodes.push_back(Dot(id, "Achievement", tab));
        // Must follow the registration of all the cells, because it lights only nodes the manager
        // already knows.
        manager->ReloadData();
        // Tab and cells are in different groups, so both need a refresh; a group left out would
        // keep its dots hidden even when they are lit.
        manager->CheckRedPointGroup("Achievement");
        manager->CheckRedPointGroup("Collection");
    }
    // The display alone; a node can be lit while its dot is still hidden, which IsActive would not
    // reveal.
    static bool Shown(RedPoint* node) { return node->sceneObject()->activeSelf(); }
    static bool Stored(const std::string& name) { return PlayerRedPointData::IsRedPointActive(name); }

    engine::SceneObject* board = nullptr;
    RedPointManager* manager = nullptr;
    RedPoint* tab = nullptr;
    std::vector<RedPoint*> cellNodes;
};

TEST_F(BadgeTest, TheTemplateDotIsHiddenUntilLit) {
    RedPoint* dot = Dot("Chef", "Upgrade");
    EXPECT_FALSE(Shown(dot));
    EXPECT_FALSE(dot->IsActive());
}

TEST_F(BadgeTest, ANewAchievementLightsItsCellAndTabUntilTheTabIsLookedAt) {
    // Stores two flags, one for the achievement's own cell and one for the tab above it.
    Collection().ReachOnceAchievement("achievement_3");
    EXPECT_TRUE(Stored("Achievement"));
    EXPECT_TRUE(Stored("achievement_3"));
    // achievement_4 has no flag and serves as the counter-check: a lit tab must not light its
    // other cells.
    BuildAchievementTab({"achievement_3", "achievement_4"});
    EXPECT_TRUE(cellNodes[0]->IsActive());
    EXPECT_TRUE(Shown(cellNodes[0]));
    EXPECT_FALSE(cellNodes[1]->IsActive());
    EXPECT_FALSE(Shown(cellNodes[1]));
    EXPECT_TRUE(tab->IsActive());
    EXPECT_TRUE(Shown(tab));

    // With true the children go out together with the node: lights, dots and stored flags. No
    // group refresh is needed afterwards.
    manager->UnActiveRedPoint("Achievement", true);
    EXPECT_FALSE(tab->IsActive());
    EXPECT_FALSE(cellNodes[0]->IsActive());
    EXPECT_FALSE(Shown(tab));
    EXPECT_FALSE(Shown(cellNodes[0]));
    EXPECT_FALSE(Stored("Achievement"));
    EXPECT_FALSE(Stored("achievement_3"));
}

struct PutOutCase {
    std::string name;
    std::vector<std::string> lit;  // cells whose flags are stored
    std::string putOut;            // the cell put out
    // True when a cell other than the one put out is still lit.
    bool tabStaysLit;
};

class PutOutCell : public BadgeTest, public ::testing::WithParamInterface<PutOutCase> {};

TEST_P(PutOutCell, PutsTheTabOutOnlyWithItsLastLitCell) {
    const PutOutCase& c = GetParam();
    // The tab has a flag of its own, so the test can see whether putting out a cell clears that as
    // well.
    PlayerRedPointData::SetActiveData("Achievement");
    for (const auto& id : c.lit) PlayerRedPointData::SetActiveData(id);
    BuildAchievementTab({"achievement_1", "achievement_2", "achievement_3"});
    ASSERT_TRUE(tab->IsActive());
    // LastCell puts out the only lit cell, so the tab loses its light and its flag. OneOfTwo puts
    // out achievement_3 while achievement_1 stays lit, so the tab keeps both.
    manager->UnActiveRedPoint(c.putOut, false);
    EXPECT_FALSE(Stored(c.putOut));
    EXPECT_FALSE(Shown(manager->FindRedPoint(c.putOut)));
    EXPECT_EQ(tab->IsActive(), c.tabStaysLit);
    EXPECT_EQ(Stored("Achievement"), c.tabStaysLit);
    for (const auto& id : c.lit) {
        if (id != c.putOut) {
            EXPECT_TRUE(Stored(id)) << id << " keeps its flag";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cells, PutOutCell,
                         ::testing::Values(PutOutCase{"LastCell", {"achievement_2"}, "achievement_2", false},
                                           PutOutCase{"OneOfTwo", {"achievement_1", "achievement_3"}, "achievement_3", true}),
                         [](const ::testing::TestParamInfo<PutOutCase>& info) { return info.param.name; });

TEST_F(BadgeTest, LightingACellUnderALitTabStopsAtTheTab) {
    RedPoint* button = Dot("ButtonUpgrade", "Pass");
    RedPoint* chefTab = Dot("Chef", "Upgrade", button);
    RedPoint* cell = Dot("chef_4", "Chef", chefTab);
    // Set directly, because lighting the tab through Active would also light the button above it
    // and the case would be lost.
    chefTab->isActive = true;  // lit on its own, its hub button not
    // The cell is lit, its parent is found lit already, and the climb ends there without reaching
    // the button.
    cell->Active(true);
    EXPECT_TRUE(cell->IsActive());
    EXPECT_TRUE(chefTab->IsActive());
    EXPECT_FALSE(button->IsActive()) << "the climb stops at the first lit ancestor";
    EXPECT_FALSE(Shown(cell)) << "Active changes no display";
    EXPECT_FALSE(Stored("chef_4")) << "Active writes nothing";

    RedPoint* other = Dot("chef_5", "Chef", chefTab);
    // With the tab unlit again, the same climb from a second cell goes through it and lights the
    // button too.
    chefTab->isActive = false;
    other->Active(true);
    EXPECT_TRUE(button->IsActive()) << "from an unlit tab the light climbs to the top";
}

TEST_F(BadgeTest, PuttingOutANodeThatIsNotLitKeepsItsStoredFlag) {
    PlayerRedPointData::SetActiveData("Menu");
    PlayerRedPointData::SetActiveData("foodMenu_2");
    RedPoint* menuTab = Dot("Menu", "Upgrade");
    Dot("foodMenu_2", "Menu", menuTab);
    // ReloadData was not called, so the nodes are unlit although their flags are stored. Putting
    // out acts only on a lit node, and even with true it leaves the children's flags alone; reload
    // first if the flags are to be cleared.
    manager->UnActiveRedPoint("Menu", true);
    EXPECT_TRUE(Stored("Menu"));
    EXPECT_TRUE(Stored("foodMenu_2"));
}

TEST_F(BadgeTest, TheRegistryActsOnTheFirstNodeOfANameAndOnGroups) {
    RedPoint* first = Dot("Secret", "Collection");
    RedPoint* second = Dot("Secret", "Collection");
    RedPoint* chef = Dot("Chef", "Upgrade");
    manager->AddRedPoint(nullptr);
    manager->AddRedPoint(first);  // listed once
    // The null and the repeated node are not added. Two different nodes may share a name, so the
    // three are first, second and chef.
    EXPECT_EQ(manager->redPointList.size(), 3u);

    manager->ActiveRedPoint("Secret", true);
    // Lighting by name does not touch the display; this brings the dot up to date, again for the
    // first node of that name.
    manager->CheckRedPoint("Secret");
    EXPECT_TRUE(first->IsActive());
    EXPECT_TRUE(Shown(first));
    EXPECT_FALSE(second->IsActive());

    manager->ActiveRedPoint("nobody", true);  // unknown names do nothing
    manager->UnActiveRedPoint("nobody", true);
    manager->CheckRedPoint("nobody");

    // Lit directly and not yet displayed, so the two group refreshes below show which of them
    // reaches it.
    chef->isActive = true;
    manager->CheckRedPointGroup("Collection");
    EXPECT_FALSE(Shown(chef)) << "another group is not refreshed";
    manager->CheckRedPointGroup("Upgrade");
    EXPECT_TRUE(Shown(chef));

    manager->RemoveRedPoints("Collection");
    // Both "Secret" nodes go with their group: 3 - 2 = 1, and only chef is left.
    EXPECT_EQ(manager->redPointList.size(), 1u);
    EXPECT_EQ(manager->FindRedPoint("Secret"), nullptr);
    manager->RemoveRedPoint(chef);
    EXPECT_TRUE(manager->redPointList.empty());
}

TEST_F(BadgeTest, ReloadLightsEveryRegisteredNodeWithAStoredFlag) {
    PlayerRedPointData::SetActiveData("ButtonStart");
    PlayerRedPointData::SetActiveData("device_2");
    RedPoint* hubButton = Dot("ButtonStart", "Pass");
    RedPoint* button = Dot("ButtonUpgrade", "Pass");
    RedPoint* restaurant = Dot("Restaurant", "Upgrade", button);
    // The only node of this branch with a stored flag; Restaurant and ButtonUpgrade have none and
    // can be lit only by the climb from here.
    Dot("device_2", "Restaurant", restaurant);
    manager->ReloadData();
    EXPECT_TRUE(hubButton->IsActive()) << "a screen's reload lights the hub's own badges too";
    EXPECT_TRUE(restaurant->IsActive());
    EXPECT_TRUE(button->IsActive());
    manager->CheckRedPointGroup("Pass");
    EXPECT_TRUE(Shown(hubButton));
    EXPECT_TRUE(Shown(button));
}

TEST_F(BadgeTest, FlagsSurviveARelaunchAndLightTheNewNodes) {
    Collection().ReachOnceAchievement("achievement_4");
    PlayerRedPointData::SetActiveData("Chef");
    PlayerRedPointData::SetActiveData("chef_6");
    {
        // One achievement stays lit and one chef is put out before saving, so the relaunch has to
        // carry over both a set and a cleared state.
        RedPoint* chefTab = Dot("Chef", "Upgrade");
        Dot("chef_6", "Chef", chefTab);
        // Needed before the tab is put out: unlit nodes would keep their flags, and the chef would
        // come back after the relaunch.
        manager->ReloadData();
        manager->UnActiveRedPoint("Chef", true);  // looked at before quitting
    }
    // Writes the flags out before the game ends, so that the next start has them to load.
    Core().SaveAllPlayerData();

    Relaunch();
    StartGame();
    // The new game has no nodes yet. The flags are checked before any are built, so they can only
    // come from the saved data.
    MakeWorld();
    EXPECT_TRUE(Stored("Achievement"));
    EXPECT_TRUE(Stored("achievement_4"));
    EXPECT_FALSE(Stored("Chef"));
    EXPECT_FALSE(Stored("chef_6"));
    BuildAchievementTab({"achievement_4"});
    EXPECT_TRUE(Shown(cellNodes[0]));
    EXPECT_TRUE(Shown(tab));
}

}  // namespace
