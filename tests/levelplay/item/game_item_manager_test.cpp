// The level's collectible item (shown on its listed waves at one of its places, collected by a tap,
// counted for the item aim and kept in the collection) and the get-item window that presents it
// and the lucky draws' prizes while the restaurant is paused.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "content/content.h"
#include "engine/audio/audio_source.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/sprite.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "level/hub/event_center.h"
#include "level/pause/game_time_manager.h"
#include "levelplay/aims/game_aim_tip_constant.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "levelplay/item/game_item_manager.h"
#include "levelplay/item/get_item_controller.h"
#include "levelplay/item/get_item_data.h"
#include "levelplay/item/get_item_view.h"
#include "levelplay/item/item_select.h"
#include "shell/config/aim_tip_data.h"
#include "shell/config/pass_level_data.h"
#include "shell/game_manager.h"
#include "shell/save/player_collect_item_data.h"
#include "support/headless_fixture.h"

namespace {

using bistro::GetItemView;
using bistro::ItemSelect;

// Builds a small level by hand around an event hub and drives the item manager that the hub
// supplies. Tests enter through CheckItemShow, ShowItem or the window controller's ShowView, then
// read the outcome from the shown item, the aim count, the collection, the window's view and the
// global time scale. Frames pass only when a test steps them, so whatever is checked right after a
// call happened inside that call. Item makes the rows, with every name built from one number, and
// a parameterised fixture reuses the same level for the layer rule.
std::shared_ptr<bistro::ItemData> Item(int number, const std::string& description = "") {
    auto row = std::make_shared<bistro::ItemData>();
    row->refId = "item_" + std::to_string(number);
    row->itemType = number;
    // A row given no text of its own gets a numbered one, so Item(102) carries
    // "SecretItem_Description_102".
    row->description = description.empty() ? "SecretItem_Description_" + std::to_string(number) : description;
    row->smallIcon = "ItemSmall_" + std::to_string(number);
    row->bigIcon = "ItemBig_" + std::to_string(number);
    return row;
}

// Holds the level the tests share. SetUp leaves it with one item, listed for wave 3 only, and
// nothing shown yet; a test that needs another case edits config before it calls CheckItemShow.
class GameItemManagerTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        app().BeginBuild();
        core = Make("GameManager")->AddComponent<bistro::GameManager>();
        core->ClearCounterData();
        engine::SceneObject* root = Make("EventCenter");
        hub = root->AddComponent<bistro::EventCenter>();
        // The hub's links are filled in before EndBuild, so they are in place when the first frame
        // runs.
        hub->gameTimeManager = root->AddComponent<bistro::GameTimeManager>();
        tips = Make("GameAimTipManager")->AddComponent<bistro::GameAimTipManager>();
        hub->gameAimTipManager = tips;
        engine::SceneObject* canvas = Make("Canvas");
        canvas->AddComponent<engine::Canvas>();
        hub->canvasTransform = canvas;
        app().EndBuild();
        Step();
        // Read only after the first Step: the fixture never sets this link, the hub does it
        // itself.
        item = hub->gameItemManager.get();
        auto table = std::make_shared<bistro::AimTipData>();
        auto row = std::make_shared<bistro::StartAimData>();
        row->aimType = bistro::GameAimTipConstant::Item_Type;
        row->number = 2;
        // Keyed by the row's own aim type, the same constant ItemAim() asks for.
        table->allAimDataDict.Add(row->aimType, row);
        tips->SetAimTipData(table);
        config = std::make_shared<bistro::ItemConfigData>();
        config->itemRefId = "item_7";
        config->itemData = Item(7);
        config->boNumberList = {3};
        // The three heights differ, so the expected sorting order depends on the place that was
        // picked.
        config->positionList = {{5, 6}, {7, 8}, {20, 2}};
        config->scale = 0.8f;
        // The level shares this object with the fixture, so later changes to config are what
        // CheckItemShow sees.
        level.itemConfigData = config;
    }

    int ItemAim() { return tips->GetPlayerAimTimes(bistro::GameAimTipConstant::Item_Type); }
    bistro::PlayerCollectItemData& Collection() { return *core->GetPlayerCollectItemData(); }
    // Null until the controller and its view exist, so a test can ask for the window before
    // anything has opened it.
    GetItemView* Window() {
        bistro::GetItemController* c = item->getItemController.get();
        return c ? c->view.As<GetItemView>().get() : nullptr;
    }
    // Invokes the button's click directly, without a screen position, so neither the pause nor a
    // window lying over the item can stop the tap. A missing button fails the test but returns
    // only from this helper.
    void TapItem(ItemSelect* select) {
        engine::SceneObject* button = select->sceneObject()->Find("Button");
        ASSERT_NE(button, nullptr);
        button->GetComponent<engine::Button>()->onClick.Invoke();
    }
    // A presentation runs its effect and grows its panel; then the close control is taken.
    void StepUntilFinished() {
        // Gives up after 300 frames, 5 s at 60 frames a second, without failing; the caller's own
        // checks must notice a window that never finished.
        for (int i = 0; i < 300 && !(Window() && Window()->isFinished); ++i) Step();
    }

    bistro::GameManager* core = nullptr;
    bistro::EventCenter* hub = nullptr;
    bistro::GameAimTipManager* tips = nullptr;
    bistro::GameItemManager* item = nullptr;
    std::shared_ptr<bistro::ItemConfigData> config;
    bistro::PassLevelData level;
};

TEST_F(GameItemManagerTest, TheItemShowsOnItsWaveAtOneOfItsPlacesAndATapCollectsItOnce) {
    ASSERT_NE(item, nullptr) << "the hub adds the item manager to its own object";
    // Wave 2 is not in the list {3}, so no item may appear.
    item->CheckItemShow(&level, 2);
    EXPECT_EQ(item->itemSelect(), nullptr);
    item->CheckItemShow(&level, 3);
    ItemSelect* select = item->itemSelect();
    ASSERT_NE(select, nullptr);
    // A tracking reference, taken before the tap because the raw select pointer must not be used
    // once the object is destroyed; this one then tests false.
    engine::Ref<engine::SceneObject> obj(select->sceneObject());
    const engine::Vec3 at = obj->transform().position();
    // The place is picked by the manager, so any of the three is accepted. Exact comparison holds
    // because these small whole numbers are exact as floats.
    EXPECT_TRUE((at.x == 5 && at.y == 6) || (at.x == 7 && at.y == 8) || (at.x == 20 && at.y == 2));
    ASSERT_TRUE(select->itemSpriteObj);
    EXPECT_FLOAT_EQ(select->itemSpriteObj->transform().localScale().x, 0.8f);
    auto* icon = select->itemSpriteObj->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(icon, nullptr);
    // Lower items get a higher order and are drawn in front: y = 2 gives -200, y = 8 gives -800.
    EXPECT_EQ(icon->sortingOrder, static_cast<int>(-100.0f * at.y));

    TapItem(select);
    TapItem(select);  // a second tap before it is gone counts nothing
    EXPECT_EQ(ItemAim(), 1);
    EXPECT_TRUE(Collection().IsExistItem("item_7"));
    ASSERT_NE(Window(), nullptr) << "the get-item window is made on first use";
    EXPECT_TRUE(Window()->IsShown());
    EXPECT_EQ(Window()->outputData.type, bistro::GetItemType::TYPE_SECRET);
    EXPECT_EQ(Window()->outputData.num, 1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the restaurant is paused while it shows";
    // Gone half a second later, on real time (the game is paused).
    StepSeconds(0.4f);
    // The two steps bracket the half second: still there at 0.4 s, gone by 0.6 s.
    EXPECT_TRUE(obj);
    StepSeconds(0.2f);
    EXPECT_FALSE(obj);
}

TEST_F(GameItemManagerTest, AnItemListedForTwoWavesShowsTwiceAndEachTapCountsTheAimAgain) {
    config->boNumberList = {2, 5};
    std::set<std::pair<float, float>> spots;
    for (int wave = 1; wave <= 6; ++wave) {
        // Compared only as an address, never dereferenced, since the earlier item may already be
        // destroyed.
        ItemSelect* before = item->itemSelect();
        item->CheckItemShow(&level, wave);
        ItemSelect* now = item->itemSelect();
        if (wave != 2 && wave != 5) {
            // An unlisted wave leaves the current selection as it was; on wave 1 both are null.
            EXPECT_EQ(now, before) << "wave " << wave;
            continue;
        }
        ASSERT_NE(now, nullptr) << "wave " << wave;
        ASSERT_NE(now, before) << "each listed wave shows one more item";
        const engine::Vec3 at = now->transform().position();
        spots.insert({at.x, at.y});
        TapItem(now);
        // The order matters: the window refuses to close before it has finished, closing it gives
        // the time scale back, and the last 0.6 s lets the tapped item disappear before the next
        // wave.
        StepUntilFinished();
        Window()->OnClickedButton();
        StepSeconds(0.6f);
    }
    EXPECT_EQ(ItemAim(), 2);
    // Unlike the aim, which counts taps, the collection takes each id once: two taps give an aim
    // of 2 and one entry.
    EXPECT_EQ(std::count(Collection().allItemList.begin(), Collection().allItemList.end(), "item_7"), 1)
        << "the collection holds the item once";
    // Both waves may pick the same place, so one distinct spot is enough.
    EXPECT_GE(spots.size(), 1u);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GameItemManagerTest, ALevelWithoutAnItemOrWithoutPlacesShowsNothing) {
    bistro::PassLevelData plain;
    item->CheckItemShow(&plain, 3);
    item->CheckItemShow(nullptr, 3);
    EXPECT_EQ(item->itemSelect(), nullptr);
    // Wave 3 is listed and the row is present, so the empty place list alone must stop the item.
    config->positionList.clear();
    item->CheckItemShow(&level, 3);
    EXPECT_EQ(item->itemSelect(), nullptr);
    // A place is put back so that the missing row is the only reason left.
    config->positionList = {{1, 1}};
    config->itemData = nullptr;  // a row the item table lacks
    item->CheckItemShow(&level, 3);
    EXPECT_EQ(item->itemSelect(), nullptr);
}

struct LayerCase {
    int itemType;
    float y;
    const char* layer;
};

class ItemLayerTest : public GameItemManagerTest, public ::testing::WithParamInterface<LayerCase> {};

// Checks the rule twice, as the bare function and on a shown item, where the root and its sprite
// must share the layer.
TEST_P(ItemLayerTest, TheItemIsDrawnOnTheLayerOfItsHeightUnlessItsTypeFixesOne) {
    const LayerCase c = GetParam();
    EXPECT_EQ(ItemSelect::LayerFor(c.itemType, c.y), c.layer);
    // Takes the position directly, so neither the wave list nor the choice of place plays a part.
    item->ShowItem(Item(c.itemType), 1, 10, c.y, 1);
    ItemSelect* select = item->itemSelect();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->itemSpriteObj->GetComponent<engine::SpriteRenderer>()->sortingLayerName, c.layer);
    EXPECT_EQ(select->GetComponent<engine::SpriteRenderer>()->sortingLayerName, c.layer);
}

// Type 3 changes layer somewhere between -8 and -7.6. Type 12 stays on "Menu" at both heights, and
// type 14 at height 0 is on "SubScene" where type 3 would be on "Info".
INSTANTIATE_TEST_SUITE_P(Layers, ItemLayerTest,
                         ::testing::Values(LayerCase{3, -8, "SubScene"}, LayerCase{3, 0, "Info"},
                                           LayerCase{3, -7.6f, "Info"}, LayerCase{12, -8, "Menu"},
                                           LayerCase{12, 0, "Menu"}, LayerCase{14, 0, "SubScene"}));

TEST_F(GameItemManagerTest, APrizeShowsItsCountInItsTextAndTheWindowClosesOnlyOnceItHasFinished) {
    auto* audio = Make("GameAudioManager")->AddComponent<bistro::GameAudioManager>();
    Step();
    // The music must be playing before the window opens, so that its volume can be seen to drop
    // and come back.
    engine::AudioSource* music = audio->CreatMusicObj(bistro::AudioConstant::OperationBGM_Path, true);
    ASSERT_NE(music, nullptr);
    ASSERT_EQ(audio->GetMusic(bistro::AudioConstant::OperationBGM), music);
    bistro::GetItemController* window = item->GetGetItemController();
    ASSERT_NE(window, nullptr);
    bistro::GetItemInputData prize;
    prize.type = bistro::GetItemType::TYPE_ITEM;
    prize.itemData = Item(101, "Fresh herbs x{0} for your kitchen");
    prize.num = 3;
    window->ShowView(&prize);
    GetItemView* view = Window();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(music->volume, GetItemView::Music_Low) << "the level music steps back";
    view->OnClickedButton();
    EXPECT_TRUE(view->IsShown()) << "a tap before the presentation has finished is ignored";
    // These steps advance the presentation although the time scale is 0.
    StepSeconds(0.5f);
    EXPECT_FALSE(view->isFinished) << "the prize's information follows 0.6 s later";
    StepUntilFinished();
    ASSERT_TRUE(view->isFinished);
    engine::SceneObject* text = view->FindChildInDict("TipsBG")->Find("Text");
    EXPECT_EQ(text->GetComponent<engine::Text>()->text, "Fresh herbs x3 for your kitchen");
    EXPECT_FLOAT_EQ(view->FindChildInDict("Item")->transform().localScale().x, 1.0f);
    view->OnClickedButton();
    EXPECT_FALSE(view->IsShown());
    EXPECT_FALSE(view->FindChildInDict("Content")->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "closing gives the game back";
    EXPECT_FLOAT_EQ(music->volume, 1.0f) << "and the level music at full volume";
    // The tips panel is back at zero size, ready to grow again at the next presentation.
    EXPECT_FLOAT_EQ(view->FindChildInDict("TipsBG")->transform().localScale().x, 0.0f);
}

TEST_F(GameItemManagerTest, PrizesShownOneAfterAnotherHoldTheGameOnceAndOneCloseReleasesIt) {
    bistro::GetItemController* window = item->GetGetItemController();
    ASSERT_NE(window, nullptr);
    bistro::GetItemInputData prize;
    prize.type = bistro::GetItemType::TYPE_ITEM;
    prize.itemData = Item(102);
    prize.num = 2;
    window->ShowView(&prize);
    Step(10);
    // Arrives ten frames into the first presentation. If each showing took its own hold, two would
    // be open and the single close below would leave the time scale at 0.
    window->ShowView(&prize);
    StepUntilFinished();
    Window()->OnClickedButton();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Window()->HideView();  // a second close releases nothing more
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// PrizeText is static and needs no scene, so this runs without the fixture.
TEST(GetItemViewTest, EveryCountPlaceholderOfAPrizeTextTakesTheCount) {
    EXPECT_EQ(GetItemView::PrizeText("x{0}", 3), "x3");
    EXPECT_EQ(GetItemView::PrizeText("{0} and {0}", 12), "12 and 12");
    EXPECT_EQ(GetItemView::PrizeText("no count", 5), "no count");
}

}  // namespace
