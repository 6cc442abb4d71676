// The ready window's contents: the title, the arrows and the browsing with its parked cards, the
// aims with their stars and texts, the challenge images, the secret item, the reward preview with
// its digits, the chef slots with their rank marks, and the tips.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "level/pause/pause_window.h"
#include "ready_fixture.h"
#include "shell/config/aim_data.h"
#include "shell/config/language_type.h"
#include "shell/config/scene_constant.h"
#include "shell/save/player_collect_item_data.h"
#include "shell/save/player_pass_data.h"
#include "framework/cache/sub_sprite_manager.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"

namespace {

using ready_test::GameReadyMenuManager;
using ready_test::ReadyFixture;
using ready_test::ReadyMenuWindow;

// Expected wordings come from the game's own string table, so a comparison with this checks which
// key a label shows, not how that key is worded.
std::string Text(const std::string& key) { return bistro::CommonUtils::GetStr(bistro::LocalString::TryGet(key)); }

class ReadyCardTest : public ReadyFixture {
protected:
    std::string Title() { return TextOf(Part("AllView/BG/TitleText_1")); }
    bool LeftArrow() { return Shown(Part("AllView/LeftArrow")); }
    bool RightArrow() { return Shown(Part("AllView/RightArrow")); }
    // Returns without waiting for the slide to end. Callers step 0.4 seconds before the next turn,
    // because an arrow pressed during a slide is ignored.
    void TapArrow(bool right) { TapPart(right ? "AllView/RightArrow/Button" : "AllView/LeftArrow/Button"); }
    void OpenLevels(std::initializer_list<const char*> ids) {
        // Levels that are already open are skipped, so no id is added to the player's open levels
        // twice.
        for (const char* id : ids)
            if (!Pass().IsOpenPassLevel(id)) Pass().AddPassLevelRefId(id);
    }
    // Counts the card on show together with the parked ones. Children marked as destroying are
    // left out, so a card that a turn has dropped does not count while it still hangs under the
    // view.
    int CardsUnderView() {
        engine::SceneObject* view = Part("AllView/ReadyView");
        int live = 0;
        for (int i = 0; i < view->childCount(); ++i) live += view->GetChild(i)->destroying() ? 0 : 1;
        return live;
    }
    // Searches the card on show at the moment of the call, so a pointer from here belongs to that
    // card only. Look the part up again after a turn or a reopening.
    engine::SceneObject* Reward(const std::string& path) { return Card()->Find("RewardItem/" + path); }

    // The level of that id with other prize rows: (item number, how many), in this order.
    static bistro::PassLevelDataPtr WithRewards(const std::vector<std::pair<int, int>>& rows) {
        // The level is copied before its prize rows are replaced, so the catalogue's pass_1_2
        // keeps its own rows for other tests. The remaining fields, such as the aims, stay as the
        // catalogue has them.
        auto level = std::make_shared<bistro::PassLevelData>(*Level("pass_1_2"));
        auto set = std::make_shared<bistro::BoxRuleSetData>();
        for (auto [item, number] : rows) {
            auto data = std::make_shared<bistro::ItemData>();
            // The id is also the name of the icon sprite the tests expect: item 104 becomes
            // "item_104".
            data->refId = "item_" + std::to_string(item);
            data->itemType = item;
            auto row = std::make_shared<bistro::BoxRuleData>();
            row->itemRefId = data->refId;
            row->number = number;
            // The row carries both the item's id and the item itself, as these rows are built by
            // hand and not read from the catalogue.
            row->ItemData = data;
            set->data.push_back(row);
        }
        level->boxRuleData = set;
        return level;
    }
};

// ---- Title and arrows ----

TEST_F(ReadyCardTest, TheTitleIsMonthDashDayWithActivityMonthsAfterTheFourBasicOnes) {
    struct Case {
        const char* level;
        const char* title;
    };
    // Activity months are numbered on from the four basic ones, so the title adds 4 to the month
    // and leaves the day alone: activity_2_15 reads 6-15, while pass_2_15 stays 2-15.
    for (Case c : {Case{"pass_1_1", "1-1"}, Case{"pass_2_15", "2-15"}, Case{"activity_1_3", "5-3"},
                   Case{"activity_2_15", "6-15"}}) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        EXPECT_EQ(Title(), c.title);
        EXPECT_EQ(TextOf(Part("AllView/BG/TitleText_2")), c.title);
        // The window is closed and given half a second to slide out, so that the next case starts
        // from a closed menu.
        TapClose();
        StepSeconds(0.5f);
    }
}

TEST_F(ReadyCardTest, TheFirstLevelHasNoLeftArrowAndARightArrowOnlyOnceTheNextIsOpen) {
    // The first half of the test means something only while 1-2 is still locked; if the starting
    // save opened it, the right arrow would rightly be there.
    ASSERT_FALSE(Pass().IsOpenPassLevel("pass_1_2"));
    Open("pass_1_1");
    EXPECT_FALSE(LeftArrow());
    EXPECT_FALSE(RightArrow());
    TapClose();
    StepSeconds(0.5f);
    // The level is opened while the window is closed, and the arrow is then checked after a fresh
    // opening, not on a window already on show.
    OpenLevels({"pass_1_2"});
    Open("pass_1_1");
    EXPECT_FALSE(LeftArrow());
    EXPECT_TRUE(RightArrow());
    TapClose();
    StepSeconds(0.5f);
    // Its title would be 5-1, directly after the basic months, yet the basic levels do not count
    // as its left neighbours. Browsing stays within one level type.
    Open("activity_1_1");
    EXPECT_FALSE(LeftArrow()) << "the first level of either type";
}

TEST_F(ReadyCardTest, ArrowsCrossMonthsBothWays) {
    // Day 15 is the last of month 1, so its right neighbour is the first day of month 2. Both ends
    // must be open for the arrows to lead across.
    OpenLevels({"pass_1_15", "pass_2_1"});
    Open("pass_2_1");
    EXPECT_TRUE(LeftArrow());
    TapArrow(false);
    StepSeconds(0.4f);
    EXPECT_EQ(Title(), "1-15");
    // The title and the menu's level are checked separately, because the start button depends on
    // the level and not on the label.
    EXPECT_EQ(Menu()->GetPassLevelData()->refId, "pass_1_15");
    EXPECT_TRUE(RightArrow());
    TapArrow(true);
    StepSeconds(0.4f);
    EXPECT_EQ(Title(), "2-1");
    EXPECT_EQ(Menu()->GetPassLevelData()->refId, "pass_2_1");
}

TEST_F(ReadyCardTest, TurningBackReusesTheParkedCardAndEachTurnKeepsAtMostOneNeighbour) {
    OpenLevels({"pass_1_2", "pass_1_3", "pass_1_4", "pass_1_5"});
    Open("pass_1_2");
    // The raw pointers are kept to compare identity: the test has to tell a card that came back
    // from a new one built for the same level.
    engine::SceneObject* first = Card();
    TapArrow(true);
    engine::SceneObject* second = Card();
    EXPECT_NE(second, first);
    EXPECT_EQ(Title(), "1-3") << "the title follows at once";
    // An arrow during the slide does nothing.
    Step();
    // 1-4 is open, so this press would turn the page if the slide did not block it. The title
    // still reading 1-3 after the wait shows that the press was dropped and not queued.
    TapArrow(true);
    StepSeconds(0.4f);
    EXPECT_EQ(Title(), "1-3");
    EXPECT_FLOAT_EQ(second->transform().localPosition().x, 0);
    // After a turn to the right, the card that left is kept as the previous one and parked at
    // minus Card_Park_X, outside the centre position 0.
    EXPECT_EQ(Window()->preReadySceneObj.get(), first);
    EXPECT_FLOAT_EQ(first->transform().localPosition().x, -ReadyMenuWindow::Card_Park_X);
    // The card on show and one parked neighbour.
    EXPECT_EQ(CardsUnderView(), 2);

    TapArrow(false);
    EXPECT_EQ(Card(), first) << "the parked card comes back, not a new one";
    StepSeconds(0.4f);
    EXPECT_EQ(Title(), "1-2");
    EXPECT_FLOAT_EQ(first->transform().localPosition().x, 0);
    // The mirror case: after a turn to the left, the card that left waits on the right as the next
    // one.
    EXPECT_EQ(Window()->nextReadySceneObj.get(), second);
    EXPECT_FLOAT_EQ(second->transform().localPosition().x, ReadyMenuWindow::Card_Park_X);
    // 1-1 lies to the left of 1-2, but no card is built for it in advance. The slot is empty
    // because its card has just become the one on show.
    EXPECT_EQ(Window()->preReadySceneObj.get(), nullptr);

    // Three turns lead from 1-2 through 1-3 and 1-4 to 1-5. If the old neighbours were not dropped
    // on the way, more than two cards would be left under the view.
    for (int i = 0; i < 3; ++i) {
        TapArrow(true);
        StepSeconds(0.4f);
    }
    EXPECT_EQ(Title(), "1-5");
    EXPECT_FALSE(RightArrow()) << "1-6 is not open";
    EXPECT_EQ(CardsUnderView(), 2);
}

TEST_F(ReadyCardTest, AfterBrowsingTheStartEntersTheLevelOnShow) {
    OpenLevels({"pass_1_2", "pass_1_3"});
    Open("pass_1_2");
    TapArrow(true);
    StepSeconds(0.4f);
    TapStart();
    // The start runs over several frames before the scene changes, so the loop steps until the
    // level scene is active and gives up after 600 frames. The assertion below then reports a
    // start that never arrived.
    for (int i = 0; i < 600 && app().scenes().ActiveSceneIndex() != bistro::SceneConstant::Scene_Operation; ++i) Step();
    ASSERT_EQ(app().scenes().ActiveSceneIndex(), bistro::SceneConstant::Scene_Operation);
    // The window was opened on 1-2 and turned once, so day 3 shows that browsing changed the level
    // that is entered and not only the card.
    EXPECT_EQ(Pass().passLevel, 3);
}

// ---- Reward preview ----

TEST_F(ReadyCardTest, TheRewardPreviewShowsTheHighestItemWithItsDigitsOrAQuestionMark) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> rows;
        std::string icon;  // empty: the question mark
        std::string digit1;
        std::string digit2;  // empty: hidden
        float numX;
    };
    // The highest item number wins, whatever the row order or the amount: of 101 x3, 104 x1 and 98
    // x50, the preview shows 104. Gold, item 98, does not count, so rows of gold alone give the
    // question mark, as does an empty list. Only the last two digits are drawn: 123 becomes 2 and
    // 3.
    const std::vector<Case> cases = {
        {"seven", {{98, 100}, {101, 7}}, "item_101", "ReadyMenu_Num_7", "", -8},
        {"twelve", {{102, 12}, {98, 300}}, "item_102", "ReadyMenu_Num_1", "ReadyMenu_Num_2", -21.5f},
        {"highest type first", {{101, 3}, {104, 1}, {98, 50}}, "item_104", "ReadyMenu_Num_1", "", -8},
        {"last two digits", {{103, 123}}, "item_103", "ReadyMenu_Num_2", "ReadyMenu_Num_3", -21.5f},
        {"only gold", {{98, 100}, {98, 60}}, "", "", "", 0},
        {"none", {}, "", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(WithRewards(c.rows));
        EXPECT_EQ(TextOf(Reward("ContentText_0")), Text("ReadyMenuTip_0"));
        EXPECT_EQ(TextOf(Reward("ContentText_1")), Text("ReadyMenuTip_1"));
        // The question mark and the icon with its number exclude each other, so both sides are
        // checked in either branch.
        if (c.icon.empty()) {
            EXPECT_TRUE(Shown(Reward("QuestionMark")));
            EXPECT_FALSE(Shown(Reward("Icon")));
            EXPECT_FALSE(Shown(Reward("Num")));
        } else {
            EXPECT_FALSE(Shown(Reward("QuestionMark")));
            EXPECT_EQ(SpriteOf(Reward("Icon")), c.icon);
            EXPECT_EQ(SpriteOf(Reward("Num/Num_1")), c.digit1);
            // A number below ten uses the first digit image alone and hides the second. The whole
            // group then sits at x -8, while two digits move it left to -21.5.
            EXPECT_EQ(Shown(Reward("Num/Num_2")), !c.digit2.empty());
            if (!c.digit2.empty()) {
                EXPECT_EQ(SpriteOf(Reward("Num/Num_2")), c.digit2);
            }
            EXPECT_FLOAT_EQ(Reward("Num")->transform().localPosition().x, c.numX);
            EXPECT_FLOAT_EQ(Reward("Num")->transform().localPosition().y, -86);
        }
        TapClose();
        StepSeconds(0.5f);
    }
}

TEST_F(ReadyCardTest, TheCatalogueLevelsPreviewTheirBestMaterial) {
    Open("pass_1_1");
    // boxRule_1: gold, gold, item_101 x2, item_102 x1.
    EXPECT_EQ(SpriteOf(Reward("Icon")), "item_102");
    // The digit belongs to the previewed item_102, of which there is one, and not to the two of
    // item_101.
    EXPECT_EQ(SpriteOf(Reward("Num/Num_1")), "ReadyMenu_Num_1");
    // A fatal check, because the next line goes through this pointer.
    ASSERT_NE(Window()->subSpriteManager, nullptr);
    EXPECT_NE(Window()->subSpriteManager->GetSubSprite("MaterialIcon", "item_102"), nullptr)
        << "the hub loads the material icons";
}

// ---- Aims ----

TEST_F(ReadyCardTest, AimTextsFillTheirNumbers) {
    bistro::StartAimData mice;
    mice.aimType = 3;
    mice.number = 5;
    EXPECT_EQ(ReadyMenuWindow::GetAimText(3, mice), "Catch 5 mice");
    // Type 54 is expected to equal its string table entry unchanged, so the number 4 set here must
    // not show up in the text.
    bistro::RoleStartAimData gourmets;
    gourmets.aimType = 54;
    gourmets.number = 4;
    EXPECT_EQ(ReadyMenuWindow::GetAimText(54, gourmets), Text("AimType_54"));
    // Type 45 fills its text from the time in seconds, where the other numbered aims here use the
    // number field.
    bistro::TimerChallengeAimData waiter;
    waiter.aimType = 45;
    waiter.time = 40;
    EXPECT_EQ(ReadyMenuWindow::GetChallengeAimText(waiter), "40s to wake the dozing waiter");
    bistro::CounterChallengeAimData furious;
    furious.aimType = 42;
    furious.number = 3;
    EXPECT_EQ(ReadyMenuWindow::GetChallengeAimText(furious), "Furious guests before you fail: 3");
    // The level's pause window words its aims the same way.
    EXPECT_EQ(bistro::PauseWindow::AimText(mice), ReadyMenuWindow::GetAimText(3, mice));
    EXPECT_EQ(bistro::PauseWindow::ChallengeAimText(waiter), ReadyMenuWindow::GetChallengeAimText(waiter));
}

TEST_F(ReadyCardTest, CountedAimsReadWellForOneAndForMore) {
    struct Case {
        bistro::LanguageType language;
        int type, number;
        const char* text;
    };
    // English has a separate wording for one, "1 mouse" against "5 mice" in the test above, while
    // in Chinese only the number changes. The combo aim reads the same for any number but goes
    // through the same path.
    const Case cases[] = {
        {bistro::LanguageType::en_US, 6, 1, "Cook 1 perfect dish"},
        {bistro::LanguageType::en_US, 6, 2, "Cook 2 perfect dishes"},
        {bistro::LanguageType::en_US, 3, 1, "Catch 1 mouse"},
        {bistro::LanguageType::en_US, 2, 1, "Feed 1 angel in the fever"},
        {bistro::LanguageType::en_US, 5, 3, "Repair 3 broken tables"},
        {bistro::LanguageType::en_US, 1, 1, "Reach a combo of 1"},
        {bistro::LanguageType::zh_CN, 6, 1, "做出1道完美料理"},
        {bistro::LanguageType::zh_CN, 6, 4, "做出4道完美料理"},
        {bistro::LanguageType::zh_CN, 3, 1, "抓住1只老鼠"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The language is switched before the text is built, since GetAimText words the aim in the
        // language current at the call.
        Core().curLanguageType = c.language;
        bistro::StartAimData aim;
        aim.aimType = static_cast<uint8_t>(c.type);
        aim.number = c.number;
        EXPECT_EQ(ReadyMenuWindow::GetAimText(aim.aimType, aim), c.text);
    }
    // Every counted aim has its wording for one, keeping the number's place.
    Core().curLanguageType = bistro::LanguageType::en_US;
    // The table above tries the wording for one on some of the types only; this loop covers 1 to
    // 7, so a type without such an entry is noticed.
    for (int type = 1; type <= 7; ++type) {
        bistro::StartAimData one;
        one.aimType = static_cast<uint8_t>(type);
        one.number = 1;
        const std::string text = ReadyMenuWindow::GetAimText(one.aimType, one);
        EXPECT_NE(text.find('1'), std::string::npos) << text;
        // Catches a key's own name ending up in the label in place of its wording.
        EXPECT_EQ(text.find("_One"), std::string::npos) << text;
    }
}

TEST_F(ReadyCardTest, EachAimHasItsRowTextAndAStarWhenFinished) {
    // The level is opened first because the finished aim is recorded on the player's own pass info
    // for it, not on the catalogue's level.
    OpenLevels({"pass_1_2"});
    bistro::PassLevelDataPtr level = Level("pass_1_2");
    const auto aims = level->aimTipData->GetAllAimDataList();
    // The second aim is the one marked finished below, so the level must have at least two.
    ASSERT_GE(aims.size(), 2u);
    // Only the second aim is marked, and before the window opens. A star on the first row, or none
    // on the second, would mean that stars follow the row count and not the aim type.
    Pass().GetPlayerPassInfo("pass_1_2")->AddFinishAimType(aims[1]->aimType);
    Open(level);
    engine::SceneObject* list = Card()->Find("AimList");
    ASSERT_EQ(list->childCount(), static_cast<int>(aims.size()));
    // The heights are written out because the gaps differ: 71 between the first two rows and 68
    // between the next two.
    const float ys[] = {0, -71, -139};
    for (std::size_t i = 0; i < aims.size(); ++i) {
        SCOPED_TRACE(i);
        engine::SceneObject* row = list->GetChild(static_cast<int>(i));
        EXPECT_FLOAT_EQ(row->transform().localPosition().y, ys[i]);
        EXPECT_EQ(TextOf(row->Find("ContentText")), ReadyMenuWindow::GetAimText(aims[i]->aimType, *aims[i]));
        EXPECT_EQ(Shown(row->Find("Star_2")), i == 1);
    }
}

TEST_F(ReadyCardTest, AChallengeLevelShowsItsAimOverItsChallengeImages) {
    struct Expect {
        const char* scene;  // empty: hidden
        bool picMoved;
        engine::Vec3 picAt;
    };
    // Types not listed use ChallengeScene_1 with the picture where the prefab has it. Type 47
    // hides the scene image and expects the picture at the origin. Where picMoved is false the
    // position is not compared at all.
    auto expected = [](int type) -> Expect {
        switch (type) {
            case 42: return {"ChallengeScene_3", false, {}};
            case 43: return {"ChallengeScene_1", true, {0, -29, 0}};
            case 44: return {"ChallengeScene_4", false, {}};
            case 46: return {"ChallengeScene_2", false, {}};
            case 47: return {"", true, {0, 0, 0}};
            case 48: return {"ChallengeScene_5", true, {35, 0, 0}};
            default: return {"ChallengeScene_1", false, {}};
        }
    };
    const auto challenges = bistro::GenerationDataManager::GetChallengePassLevelData();
    ASSERT_GT(challenges.size(), 0u);
    std::set<int> seen;
    for (const auto& [refId, level] : challenges) {
        const bistro::CommonAimDataPtr aim = level->aimTipData->GetAllAimDataList().front();
        // Many levels may share an aim type and the images depend on the type alone, so one level
        // is opened for each type and the rest are skipped.
        if (!seen.insert(aim->aimType).second) continue;
        SCOPED_TRACE(refId);
        Open(level);
        engine::SceneObject* row = Card()->Find("AimList")->GetChild(0);
        EXPECT_EQ(TextOf(row->Find("Aim/ContentText")), ReadyMenuWindow::GetChallengeAimText(*aim));
        // The record holds no finished challenge here, so the star must stay hidden.
        EXPECT_FALSE(Shown(row->Find("Aim/Star_2")));
        EXPECT_EQ(SpriteOf(row->Find("ChallengePic")), "Challenge_EventPic_" + std::to_string(aim->aimType));
        const Expect e = expected(aim->aimType);
        EXPECT_EQ(Shown(row->Find("ChallengeScene")), e.scene[0] != 0);
        if (e.scene[0]) {
            EXPECT_EQ(SpriteOf(row->Find("ChallengeScene")), e.scene);
        }
        if (e.picMoved) {
            engine::Vec3 at = row->Find("ChallengePic")->transform().localPosition();
            EXPECT_FLOAT_EQ(at.x, e.picAt.x);
            EXPECT_FLOAT_EQ(at.y, e.picAt.y);
        }
        TapClose();
        StepSeconds(0.5f);
    }
}

TEST_F(ReadyCardTest, InGermanTheChallengeLabelIsShrunkAndMoved) {
    const auto challenges = bistro::GenerationDataManager::GetChallengePassLevelData();
    ASSERT_GT(challenges.size(), 0u);
    // Set before the window opens, because the label gets its scale and position while the card is
    // being filled.
    Core().curLanguageType = bistro::LanguageType::de_DE;
    // Any challenge level will do, as the German layout is expected whatever the aim type; the
    // first one is taken.
    Open(challenges.begin()->second);
    engine::SceneObject* label = Card()->Find("AimList")->GetChild(0)->Find("Aim/ContentText");
    EXPECT_FLOAT_EQ(label->transform().localScale().x, 0.4f);
    EXPECT_FLOAT_EQ(label->transform().localScale().y, 0.4f);
    EXPECT_FLOAT_EQ(label->transform().localPosition().x, 20);
    EXPECT_FLOAT_EQ(label->transform().localPosition().y, 50);
}

// ---- Secret item ----

TEST_F(ReadyCardTest, TheSecretItemShowsGreyAndMarkedUntilOwned) {
    bistro::PassLevelDataPtr level = Level("pass_1_4");
    ASSERT_TRUE(level->itemConfigData);
    Open(level);
    engine::SceneObject* item = Card()->Find("ItemList/Item");
    EXPECT_TRUE(Shown(item));
    EXPECT_EQ(SpriteOf(item), level->itemConfigData->itemData->bigIcon);
    // A material on the image is what draws the item grey. Once the item is owned the image has
    // none, which is what the second half checks.
    EXPECT_NE(item->GetComponent<engine::Image>()->material, nullptr);
    EXPECT_TRUE(Shown(Card()->Find("ItemList/MissSign")));
    EXPECT_EQ(TextOf(Card()->Find("ItemList/SecretWord")), Text("ReadyMenuTip_4"));
    EXPECT_FALSE(Shown(Card()->Find("ItemList/NoSecretWord")));
    TapClose();
    StepSeconds(0.5f);

    Core().GetPlayerCollectItemData()->AddItem(level->itemConfigData->itemRefId, 1);
    Open(level);
    // Looked up again after the reopening, since the card on show need not be the object from the
    // first opening.
    item = Card()->Find("ItemList/Item");
    EXPECT_EQ(item->GetComponent<engine::Image>()->material, nullptr) << "drawn in full colour";
    EXPECT_FALSE(Shown(Card()->Find("ItemList/MissSign")));
}

TEST_F(ReadyCardTest, ALevelWithoutASecretItemSaysSo) {
    bistro::PassLevelDataPtr level = Level("pass_1_2");
    // The test depends on the catalogue giving 1-2 no secret item; if that changes, another level
    // has to be chosen here.
    ASSERT_FALSE(level->itemConfigData);
    Open(level);
    for (const char* hidden : {"ItemList/Item", "ItemList/MissSign", "ItemList/SecretWord"})
        EXPECT_FALSE(Shown(Card()->Find(hidden))) << hidden;
    EXPECT_TRUE(Shown(Card()->Find("ItemList/NoSecretWord")));
    EXPECT_EQ(TextOf(Card()->Find("ItemList/NoSecretWord")), Text("ReadyMenuTip_5"));
    EXPECT_EQ(TextOf(Part("AllView/ReadyMenuTip_2")), Text("ReadyMenuTip_2"));
    EXPECT_EQ(TextOf(Part("AllView/ReadyMenuTip_3")), Text("ReadyMenuTip_3"));
}

// ---- Chef slots ----

TEST_F(ReadyCardTest, TheSlotsShowTheWorkingChefsFrozenOnIdleWithTheirRankMarks) {
    // The order decides the slots: chef_13 gets posIndex 1 and chef_4 gets 2, which leaves the
    // third slot empty.
    SetWorkingChefs({"chef_13", "chef_4"});
    Open("pass_1_2");
    struct Slot {
        const char* skin;  // empty: no chef
        const char* rank;
    };
    // The skin is the number in the chef's id, so chef_13 wears skin "13".
    const Slot slots[] = {{"13", "ChooseDishes_Mark_EX"}, {"4", "ChooseDishes_Mark_B"}, {"", ""}};
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        // Slots are counted from 1, as posIndex is, while the table of expectations starts at 0.
        bistro::ChooseChefButton* slot = Window()->GetChefButtonObj(i);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->GetId(), i);
        engine::SceneObject* obj = slot->sceneObject();
        const Slot& want = slots[i - 1];
        const bool chef = want.skin[0] != 0;
        EXPECT_EQ(Shown(obj->Find("ChiChef")), chef);
        EXPECT_EQ(Shown(obj->Find("Grass")), chef);
        EXPECT_EQ(Shown(obj->Find("Rank")), chef);
        // The button stays on an empty slot too, so the player can still press it there.
        EXPECT_TRUE(Shown(obj->Find("Button")));
        if (!chef) {
            EXPECT_EQ(slot->GetPlayerChefInfo(), nullptr);
            continue;
        }
        EXPECT_EQ(SpriteOf(obj->Find("Rank")), want.rank);
        auto* skeleton = obj->Find("ChiChef")->GetComponent<engine::SkeletonGraphic>();
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(skeleton->initialSkinName, want.skin);
        EXPECT_EQ(skeleton->startingAnimation, "Idle");
        EXPECT_TRUE(skeleton->freeze);
    }
}

TEST_F(ReadyCardTest, RankMarksCoverEveryChefLevel) {
    // Indexed by chef level. Levels 1 to 6 have a mark; 0 and 7 lie just outside that range and
    // must give an empty string, not a null pointer, which the string comparison would reject.
    const char* marks[] = {"", "ChooseDishes_Mark_C", "ChooseDishes_Mark_B", "ChooseDishes_Mark_A",
                           "ChooseDishes_Mark_S", "ChooseDishes_Mark_SS", "ChooseDishes_Mark_EX", ""};
    for (int level = 0; level <= 7; ++level) EXPECT_STREQ(bistro::ChooseChefButton::RankMark(level), marks[level]);
}

TEST_F(ReadyCardTest, FromTheActivityTabNoSlotLeadsToTheUpgradeWindow) {
    // Chosen before the window opens, because the slots decide on their buttons while being
    // filled.
    Pass().levelType = bistro::LevelType::Activity;
    Open("activity_1_1");
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(Shown(Window()->GetChefButtonObj(i)->sceneObject()->Find("Button"))) << i;
    // A tap where the first chef stands does nothing.
    Tap(At(Window()->GetChefButtonObj(1)->sceneObject()->Find("ChiChef")));
    StepSeconds(0.5f);
    EXPECT_TRUE(WindowOpen());
    EXPECT_EQ(upgrade.shows, 0);
}

}  // namespace
