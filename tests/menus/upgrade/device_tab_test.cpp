// The machine tab: every kitchen device of the scene table with its description and the effect of
// its level (a silhouette and a question while locked), the price of its next level or the best
// mark, and an upgrade confirmed, paid with the device and its level as the reason, and saved. A
// level the table has no price for is refused before any gold is taken.
#include <gtest/gtest.h>

#include "menus/upgrade/upgrade_fixture.h"

namespace {

using upgrade_test::UpgradeFixture;

// Brings devices to a level through the player's progress, opens the machine tab and compares each
// cell with that level. Purchases go through the button, the box and the wallet, and are then read
// from the progress, the gold, the server's records and storage. Devices are numbered from 1 in
// the cells, while the list of device data starts at 0. Levels are set before the tab opens, so
// that its cells are filled from them.
class DeviceTabTest : public UpgradeFixture {
protected:
    bistro::RestaurantPanelOutputData& Data() { return *Machines()->outputData; }
    engine::SceneObject* Cell(int number) { return Machines()->Cell(number); }
    engine::SceneObject* Button(int number) { return Cell(number)->Find("Content/UpgradeButton"); }
    bistro::PlayerPassData& Progress() { return *Core().GetPlayerPassData(); }
    // Raises a device and never lowers it, so cases must run upward. A locked device is unlocked
    // first and then upgraded until it reaches the level; level 0 leaves it as it is.
    void AtLevel(const std::string& device, int level) {
        if (level > 0 && !Progress().IsDeviceUnlocked(device)) Progress().UnlockDevice(device);
        while (Progress().GetDeviceLevel(device) < level) Progress().UpgradeDevice(device);
    }
    void OpenMachines() {
        OpenWindow();
        SwitchTab(3);
    }
    std::string Effect(int number) { return TextOf(Cell(number)->Find("Content/Background/Ability")); }
    // The text is chosen by both device and level, and the value is filled in: device 1 at level 2
    // with 15 uses Restaurant_Panel_Device_1_Level_2.
    std::string EffectText(int number, int level, int value) {
        return Filled("Restaurant_Panel_Device_" + std::to_string(number) + "_Level_" + std::to_string(level), std::to_string(value));
    }
};

TEST_F(DeviceTabTest, ALockedMachineShowsAQuestionAndItsFirstIconAsASilhouette) {
    OpenMachines();
    ASSERT_EQ(Data().Count(), 5);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        // Level 0 means locked. The cells still borrow the icon and number of level 1, as the
        // checks below show.
        EXPECT_EQ(Data().Level(i), 0);
        EXPECT_EQ(TextOf(Cell(i)->Find("Content/Background/Description")), Said("Device_Question"));
        EXPECT_EQ(Effect(i), "");
        engine::SceneObject* icon = Button(i)->Find("DeviceIcon");
        EXPECT_EQ(SpriteOf(icon), "DeviceIcon_" + std::to_string(i) + "_1");
        // The material is asserted first because its look is read through the pointer on the next
        // line.
        ASSERT_NE(icon->GetComponent<engine::Image>()->material, nullptr);
        EXPECT_EQ(icon->GetComponent<engine::Image>()->material->look, engine::MaterialLook::Silhouette);
        EXPECT_EQ(SpriteOf(Button(i)->Find("LevelNum")), "SceneMenu_Num_1");
        EXPECT_TRUE(Shown(Button(i)->Find("NotUnlockVisual")));
        EXPECT_TRUE(Shown(Button(i)->Find("Questionmark")));
        EXPECT_FALSE(Shown(Button(i)->Find("Button")));
        EXPECT_TRUE(Shown(Button(i)->Find("ButtonDisabled")));
    }
}

TEST_F(DeviceTabTest, EachLevelShowsTheEffectOfItsOwnLevelAndLevelOneTheNextOne) {
    struct Case {
        int level;
        int value;  // device_1's cuts are 15, 30, 45 at levels 2, 3, 4
        bool button;
    };
    // Level 1 has no cut of its own and announces the 15 that level 2 brings. From level 2 on, the
    // value is the level's own, so levels 1 and 2 share a number but not a text.
    for (Case c : {Case{1, 15, true}, Case{2, 15, true}, Case{3, 30, true}, Case{4, 45, false}}) {
        SCOPED_TRACE(c.level);
        AtLevel("device_1", c.level);
        OpenMachines();
        EXPECT_EQ(TextOf(Cell(1)->Find("Content/Background/Description")), Said("Restaurant_Panel_Device_Description_1"));
        EXPECT_EQ(Effect(1), EffectText(1, c.level, c.value));
        engine::SceneObject* icon = Button(1)->Find("DeviceIcon");
        EXPECT_EQ(SpriteOf(icon), "DeviceIcon_1_" + std::to_string(c.level));
        // An unlocked machine is drawn without a special material, so the silhouette has to be
        // removed and not just covered.
        EXPECT_EQ(icon->GetComponent<engine::Image>()->material, nullptr);
        EXPECT_EQ(SpriteOf(Button(1)->Find("LevelNum")), "SceneMenu_Num_" + std::to_string(c.level));
        // At level 4, the last one, there is nothing left to buy: button and price give way to the
        // best mark.
        EXPECT_EQ(Shown(Button(1)->Find("Button")), c.button);
        EXPECT_EQ(Shown(Button(1)->Find("PriceVisual")), c.button);
        EXPECT_EQ(Shown(Button(1)->Find("MaxLevelVisual")), !c.button);
        EXPECT_EQ(Shown(Button(1)->Find("ButtonEnabled")), c.button);
        EXPECT_FALSE(Shown(Button(1)->Find("Questionmark")));
        TapUpgrade();
    }
}

TEST_F(DeviceTabTest, AnUpgradeIsPaidWithTheDeviceAndItsLevelAndSaved) {
    AtLevel("device_1", 3);
    AtLevel("device_2", 1);
    upgrade_test::GoldServer& server = UseGoldServer(5000);
    OpenMachines();
    // device_1 at 3 of 4: the last price; afterwards the best mark.
    EXPECT_EQ(TextOf(Button(1)->Find("PriceVisual/Price")), "3500");
    TapInList(Button(1)->Find("Button"));
    ASSERT_EQ(BoxText(), Filled("Upgrade_Device", "3500"));
    EXPECT_EQ(Progress().GetDeviceLevel("device_1"), 3) << "nothing before the confirmation";
    AnswerBox(true);
    EXPECT_EQ(Progress().GetDeviceLevel("device_1"), 4);
    EXPECT_EQ(Data().Level(1), 4);
    // 5000 - 3500 = 1500, which still covers the 800 asked for device_2 below.
    EXPECT_EQ(Money().GetGoldCount(), 1500);
    EXPECT_EQ(HubGold(), 1500);
    EXPECT_TRUE(Shown(Button(1)->Find("MaxLevelVisual")));
    EXPECT_FALSE(Shown(Button(1)->Find("Button")));
    EXPECT_TRUE(Shown(Button(1)->Find("ButtonDisabled")));
    EXPECT_TRUE(Shown(Button(1)->Find("UpEffect")));
    // device_2 from 1 to 2.
    EXPECT_EQ(TextOf(Button(2)->Find("PriceVisual/Price")), "800");
    TapInList(Button(2)->Find("Button"));
    AnswerBox(true);
    EXPECT_EQ(Progress().GetDeviceLevel("device_2"), 2);
    EXPECT_EQ(Effect(2), EffectText(2, 2, 15));
    // The two records differ on purpose: the spending names the level paid from, device_1_3, and
    // the report names the level reached, device_1_4.
    EXPECT_EQ(server.Reasons(), (std::vector<std::string>{"device_1_3", "device_2_1"}));
    EXPECT_EQ(server.ReportParams("upGradeDevice"), (std::vector<std::string>{"device_1_4", "device_2_2"}));
    bistro::PlayerPassData stored;
    // Read from storage into a new object, so both upgrades must have been written and not only
    // applied.
    stored.ToRead();
    EXPECT_EQ(stored.GetDeviceLevel("device_1"), 4);
    EXPECT_EQ(stored.GetDeviceLevel("device_2"), 2);
}

TEST_F(DeviceTabTest, GoldEqualToThePriceIsEnoughAndLessIsRefused) {
    AtLevel("device_1", 1);
    // One gold below the price of 600 for leaving level 1. The box then only tells of the
    // shortage, and agreeing to it upgrades nothing.
    SetGold(599);
    OpenMachines();
    TapInList(Button(1)->Find("Button"));
    EXPECT_EQ(BoxText(), Said("Gold_Not_Enough"));
    AnswerBox(true);
    EXPECT_EQ(Progress().GetDeviceLevel("device_1"), 1);
    SetGold(600);
    TapInList(Button(1)->Find("Button"));
    EXPECT_EQ(BoxText(), Filled("Upgrade_Device", "600"));
    // Cancelling with enough gold leaves level and gold alone, and the same button can be pressed
    // again for the real purchase.
    AnswerBox(false);
    EXPECT_EQ(Progress().GetDeviceLevel("device_1"), 1);
    EXPECT_EQ(Money().GetGoldCount(), 600);
    TapInList(Button(1)->Find("Button"));
    AnswerBox(true);
    EXPECT_EQ(Progress().GetDeviceLevel("device_1"), 2);
    EXPECT_EQ(Money().GetGoldCount(), 0);
}

TEST_F(DeviceTabTest, ALevelWithoutAPriceIsRefusedBeforeAnyGoldIsTaken) {
    AtLevel("device_1", 2);
    SetGold(5000);
    OpenMachines();
    // The table's row has no price from level 2.
    auto broken = std::make_shared<bistro::DeviceData>(*Data().deviceDataList[0]);
    // Only the first price remains, the one for leaving level 1. The device is at level 2 and
    // would need the second.
    broken->upgradePrice.resize(1);
    Data().deviceDataList[0] = broken;
    TapInList(Button(1)->Find("Button"));
    // The text tells this refusal apart from a shortage of gold, and it comes in place of the box
    // that would confirm a price.
    EXPECT_EQ(BoxText(), Said("Upgrade_Unavailable"));
    AnswerBox(true);
    EXPECT_EQ(Money().GetGoldCount(), 5000);
    EXPECT_EQ(Progress().GetDeviceLevel("device_1"), 2);
}

}  // namespace
