// The results window on a played level: its gold display and aim lines, the draws it runs (how
// many, what they pay, the back button held while an arrow runs), the draw-again ad button with
// its countdown, one extra draw per watched ad whatever answers it, and levels whose prize rows
// are missing.
#include "results_window_support.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_query.h"
#include "level/wave/generate_event_manager.h"
#include "levelplay/aims/game_challenge_aim_manager.h"
#include "levelplay/results/aim_effect.h"
#include "levelplay/results/aim_gift.h"
#include "platform/bus/game_event_bus.h"
#include "platform/sdk_manager/base_message.h"
#include "platform/sdk_manager/sdk_base.h"
#include "platform/sdk_manager/sdk_message_kind.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"

namespace {

using bistro::GameOverWindow;
using bistro::LuckDrawState;
using results_test::kLevelGold;

// A platform backend that has a draw-again ad ready, which the installed one never has.
class AdReadyBackend : public bistro::SDKBase {
public:
    using SDKBase::SDKBase;
    bool doIsAdsReady(int) override { return true; }
};

class ResultsWindowTest : public results_test::ResultsWindowFixture {
protected:
    // No double-gold offer: today's ads are used up.
    void NoOffer() { app().prefs().SetInt(bistro::AdMgr::ADSCURPLAYCOUNTKEY, bistro::AdMgr::ADSMAXPLAYCOUNT); }

    bool DrawsDone() {
        return ref && ref->IsFirstDrawStarted() && ref->luckDrawCount <= 0 && ref->luckDrawState == LuckDrawState::NotCan &&
               !ref->draw.IsRunning();
    }

    int ExpectedDraws() {
        const int finished = window->GetFinishCount();
        return finished == 3 ? 2 : 1;
    }

    float LocalX(const char* path) { return window->sceneObject()->Find(path)->transform().localPosition().x; }

    // Lets the draws run to their end, answering the prize windows' waits.
    void RunDraws() { ASSERT_TRUE(RunUntil([&] { return DrawsDone() && ref->draw.openGiftIndex.size() > 0; }, 40)); }
};

TEST_F(ResultsWindowTest, TheGoldShowsAsPlusTheLevelGoldAndEachAimHasALine) {
    NoOffer();
    Open();
    ReachStartAims();
    Step();
    EXPECT_EQ(window->GoldDigits(), "+120");
    EXPECT_FLOAT_EQ(LocalX("Top/Gold"), 40) << "the digits are laid out about the row's own point";
    EXPECT_FALSE(window->sceneObject()->Find("Top/Double")->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return window->IsOpeningDone(); }, 3));
    const auto aims = level->aimTipData->GetAllAimDataList();
    StepSeconds(2.5f);
    for (uint8_t k = 1; k <= 3; ++k) {
        bistro::AimEffect* line = window->allAimEffectDict.at(k).get();
        ASSERT_NE(line, nullptr);
        engine::SceneObject* word = line->sceneObject()->Find("Word");
        if (k > aims.size()) {
            EXPECT_FALSE(word->activeSelf()) << "line " << int(k) << " has no aim";
            continue;
        }
        EXPECT_TRUE(word->activeSelf());
        EXPECT_EQ(word->GetComponent<engine::Text>()->text, line->AimText());
        EXPECT_FALSE(line->AimText().empty());
        // The lit backdrop shows for finished aims only.
        EXPECT_EQ(line->BGImage->enabled(), line->isFinish) << "line " << int(k);
    }
}

// A day with some aims reached and some not: only the reached ones show a lit star and a flourish,
// as the map and the save count them.
TEST_F(ResultsWindowTest, OnlyTheReachedAimsShowALitStar) {
    NoOffer();
    Open();
    // Only the first start aim reached.
    for (const auto& row : level->aimTipData->GetAllAimDataList())
        if (auto* start = dynamic_cast<const bistro::StartAimData*>(row.get())) {
            tips->playerAimTimes[start->aimType] = start->number;
            break;
        }
    ASSERT_TRUE(RunUntil([&] { return window->IsOpeningDone(); }, 3));
    StepSeconds(2.5f);
    int lit = 0, dim = 0;
    uint8_t k = 1;
    for (const auto& aim : level->aimTipData->GetAllAimDataList()) {
        bistro::AimEffect* line = window->allAimEffectDict.at(k).get();
        ASSERT_NE(line, nullptr);
        const bool reached = aim->CheckFinishNumber(*tips) > 0;
        EXPECT_EQ(line->IsStarLit(), reached) << "line " << int(k);
        EXPECT_EQ(line->BGEffect->activeInHierarchy(), reached) << "line " << int(k) << ": the flourish";
        (reached ? lit : dim) += 1;
        ++k;
    }
    EXPECT_GE(lit, 1);
    EXPECT_GE(dim, 1) << "the day needs an aim left unreached";
}

TEST_F(ResultsWindowTest, TheWindowsHeadingsAreInThePlayersLanguage) {
    NoOffer();
    Open();
    Step();
    for (const char* heading : {"GameOverMenuBG/Title/Text", "GameOverMenuBG/AimsTitle", "GameOverMenuBG/GiftsTitle"}) {
        engine::SceneObject* obj = window->sceneObject()->Find(heading);
        ASSERT_NE(obj, nullptr) << heading;
        EXPECT_FALSE(obj->GetComponent<engine::Text>()->text.empty()) << heading;
    }
    EXPECT_EQ(window->sceneObject()->Find("GameOverMenuBG/Title/Text")->GetComponent<engine::Text>()->text,
              "Day complete!");
}

TEST_F(ResultsWindowTest, TheDrawsPayTheirPrizesAndHoldTheBackButtonWhileTheArrowRuns) {
    NoOffer();
    Open();
    ReachStartAims();
    ASSERT_NE(level->boxRuleData, nullptr);
    bistro::PlayerCollectItemData& items = *Core().GetPlayerCollectItemData();
    std::map<std::string, int> itemsBefore;
    for (const auto& row : level->boxRuleData->data) itemsBefore[row->itemRefId] = items.GetItemNum(row->itemRefId);

    ASSERT_TRUE(RunUntil([&] { return window->luckDrawState == LuckDrawState::Can; }));
    EXPECT_FALSE(window->IsDoubleGoldOffered());
    EXPECT_TRUE(window->arrowObj->activeSelf());
    const int draws = ExpectedDraws();
    window->BackButtonClicked();
    Step(2);
    ASSERT_TRUE(ref) << "the back button acts only between draws";
    EXPECT_NE(app().scenes().ActiveSceneIndex(), bistro::SceneConstant::Scene_Pass);

    // The arrow stands only on boxes, at their x.
    std::vector<float> seen;
    for (int i = 0; i < 3000 && !DrawsDone(); ++i) {
        Step();
        if (ref) seen.push_back(LocalX("GameOverMenuBG/Arrow"));
    }
    ASSERT_TRUE(DrawsDone());
    for (float x : seen)
        EXPECT_TRUE(std::find(std::begin(bistro::LuckyDraw::arrowX), std::end(bistro::LuckyDraw::arrowX), x) !=
                    std::end(bistro::LuckyDraw::arrowX))
            << x;
    ASSERT_EQ(static_cast<int>(window->draw.openGiftIndex.size()), draws);
    StepSeconds(1);

    int prizeGold = 0;
    std::map<std::string, int> won;
    for (int box : window->draw.openGiftIndex) {
        const bistro::BoxRuleData* row = window->draw.Row(box);
        ASSERT_NE(row, nullptr);
        if (row->itemRefId == GameOverWindow::Gold_Item_Id) prizeGold += row->number;
        else won[row->itemRefId] += row->number;
        EXPECT_EQ(window->allAimGiftDict.at(static_cast<uint8_t>(box))->NumText(), "×" + std::to_string(row->number));
    }
    EXPECT_EQ(Gold(), goldBefore + prizeGold);
    for (const auto& [id, n] : won) EXPECT_EQ(items.GetItemNum(id), itemsBefore[id] + n) << id;
    EXPECT_FALSE(app().prefs().hasUnflushedWrites()) << "a prize is committed when it is paid";
    EXPECT_EQ(window->targetGold, kLevelGold + prizeGold);
    EXPECT_FLOAT_EQ(LocalX("GameOverMenuBG/OkButton"), GameOverWindow::Ok_Shown_X);
    // The installed backend has no draw-again ad: the button stays out.
    EXPECT_FLOAT_EQ(LocalX("GameOverMenuBG/AdsButton"), GameOverWindow::Ads_Hidden_X);

    window->BackButtonClicked();
    for (int i = 0; i < 120 && app().scenes().ActiveSceneIndex() != bistro::SceneConstant::Scene_Pass; ++i) Step();
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), bistro::SceneConstant::Scene_Pass);
    EXPECT_EQ(Gold(), goldBefore + prizeGold) << "leaving pays nothing more";
}

TEST_F(ResultsWindowTest, AChallengeLevelShowsOneFinishedAimLineAndThePoppingChallengeIcon) {
    NoOffer();
    Open(2, kLevelGold, [&] {
        engine::SceneObject* challengeObj = Make("GameChallengeAimManager");
        challengeObj->SetActive(false);
        hub->gameChallengeAimManager = challengeObj->AddComponent<bistro::GameChallengeAimManager>();
    });
    ASSERT_TRUE(window->IsChallengeLevel());
    ASSERT_EQ(window->allAimEffectDict.size(), 1u);
    bistro::AimEffect* line = window->allAimEffectDict.at(1).get();
    EXPECT_EQ(line->sceneObject()->name(), "AimEffect_3");
    EXPECT_FALSE(window->sceneObject()->Find("GameOverMenuBG/AimEffectList/AimEffect_1")->activeSelf());
    EXPECT_FALSE(window->sceneObject()->Find("GameOverMenuBG/AimEffectList/AimEffect_2")->activeSelf());
    engine::SceneObject* icon = window->sceneObject()->Find("GameOverMenuBG/ChallengeIcon");
    EXPECT_FALSE(icon->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return window->IsOpeningDone(); }, 3));
    EXPECT_TRUE(line->isFinish);
    EXPECT_TRUE(line->isChanggle);
    EXPECT_EQ(window->luckDrawCount, 2) << "a won challenge gives two draws";
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_GT(icon->transform().localScale().x, 1.0f) << "the icon starts large and pops in";
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1.0f);
}

// Before any draw the back button stands where the template puts it, on screen, and a tap on it
// leaves for the hub without paying anything.
TEST_F(ResultsWindowTest, ATapOnTheBackButtonBeforeTheDrawsLeavesForTheHub) {
    NoOffer();
    Open();
    Step(30);
    engine::SceneObject* back = window->sceneObject()->Find("GameOverMenuBG/OkButton");
    ASSERT_NE(back, nullptr);
    std::optional<engine::Vec2> at = engine::ui::ScreenPositionOf(back);
    ASSERT_TRUE(at.has_value());
    EXPECT_GT(at->x, 0);
    EXPECT_GT(at->y, 0);
    Tap(*at);
    for (int i = 0; i < 120 && app().scenes().ActiveSceneIndex() != bistro::SceneConstant::Scene_Pass; ++i) Step();
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), bistro::SceneConstant::Scene_Pass);
    EXPECT_EQ(Gold(), goldBefore);
}

struct CountCase {
    int finished;
    int draws;
};

TEST_F(ResultsWindowTest, TheFinishedAimsSetTheNumberOfOwedDraws) {
    NoOffer();
    Open();
    for (CountCase c : {CountCase{0, 0}, CountCase{1, 1}, CountCase{2, 1}, CountCase{3, 2}, CountCase{4, 0}}) {
        window->luckDrawCount = 0;
        window->SetLuckDrawCount(c.finished);
        EXPECT_EQ(window->luckDrawCount, c.draws) << c.finished << " finished aims";
    }
}

// The draw-again button: offered after the last draw when an ad is ready, counting down 20 s,
// standing still while its ad is pending and going on after a failed ad.
TEST_F(ResultsWindowTest, TheDrawAgainButtonCountsDownAndPausesWhileItsAdIsPending) {
    NoOffer();
    Open();
    bistro::ZappzSDKManager* facade = bistro::ZappzSDKManager::GetInstance();
    facade->sdkApi = std::make_shared<AdReadyBackend>(*facade);
    ASSERT_TRUE(RunUntil([&] { return ref && ref->adButtonTimer > 0; }, 40)) << "the button was never offered";
    ASSERT_TRUE(DrawsDone());
    const std::size_t opened = window->draw.openGiftIndex.size();
    engine::SceneObject* bubble = window->sceneObject()->Find("GameOverMenuBG/AdsButton/Bubble/Text");
    auto* label = bubble->GetComponent<engine::Text>();
    EXPECT_FLOAT_EQ(window->adButtonTimer, 20);
    Step();
    EXPECT_EQ(label->text, "19");
    EXPECT_FLOAT_EQ(bubble->transform().localPosition().x, 46);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(LocalX("GameOverMenuBG/AdsButton"), GameOverWindow::Ads_Shown_X);

    // Its ad is asked for: the countdown stands still and a second tap is ignored.
    app().prefs().SetInt(bistro::AdMgr::ADSCURPLAYCOUNTKEY, 0);
    window->AdsButtonClicked();
    ASSERT_TRUE(window->isPauseAdCountdown);
    ASSERT_NE(Ads().showing(), nullptr);
    const float held = window->adButtonTimer;
    window->AdsButtonClicked();
    Step(20);
    EXPECT_FLOAT_EQ(window->adButtonTimer, held);
    // Closed early: the failure comes 1 s + 0.5 s later, then the countdown goes on.
    ASSERT_TRUE(Ads().CloseShowing());
    ASSERT_TRUE(RunUntil([&] { return !window->isPauseAdCountdown; }, 3));
    EXPECT_FALSE(window->hasSeenAd);
    EXPECT_EQ(window->draw.openGiftIndex.size(), opened) << "a failed ad gives no draw";
    ASSERT_TRUE(RunUntil([&] { return window->adButtonTimer < 9.9f; }, 20));
    Step();
    EXPECT_FLOAT_EQ(bubble->transform().localPosition().x, 65);
    ASSERT_TRUE(RunUntil([&] { return window->hasSeenAd; }, 12));
    EXPECT_FLOAT_EQ(window->adButtonTimer, -1);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(LocalX("GameOverMenuBG/AdsButton"), GameOverWindow::Ads_Hidden_X);
    window->AdsButtonClicked();
    EXPECT_EQ(Ads().showing(), nullptr) << "the offer is gone";
}

TEST_F(ResultsWindowTest, AWatchedDrawAgainAdGivesOneDrawWhateverElseAnswers) {
    NoOffer();
    Open();
    bistro::ZappzSDKManager* facade = bistro::ZappzSDKManager::GetInstance();
    facade->sdkApi = std::make_shared<AdReadyBackend>(*facade);
    ASSERT_TRUE(RunUntil([&] { return ref && ref->adButtonTimer > 0; }, 40));
    const std::size_t opened = window->draw.openGiftIndex.size();

    // An answer nobody asked for gives nothing.
    bistro::AdsMessage unasked;
    unasked.type = bistro::AdsType::ItemAgain;
    unasked.isSuccess = true;
    bistro::GameEventBus::GetInstance()->Send(bistro::SDKMessageKind::Ads, unasked);
    EXPECT_FALSE(window->hasSeenAd);

    app().prefs().SetInt(bistro::AdMgr::ADSCURPLAYCOUNTKEY, 0);
    window->AdsButtonClicked();
    ASSERT_NE(Ads().showing(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return window->hasSeenAd; }, 5));
    EXPECT_EQ(window->luckDrawState, LuckDrawState::Can) << "the extra draw starts at once";
    // The same ad answered again on the bus, and the reward called again: still one draw.
    bistro::GameEventBus::GetInstance()->Send(bistro::SDKMessageKind::Ads, unasked);
    window->RewardByAds(bistro::AdsType::ItemAgain);
    RunDraws();
    StepSeconds(3);
    EXPECT_EQ(window->draw.openGiftIndex.size(), opened + 1);
    EXPECT_LE(window->luckDrawCount, 0) << "no draw is owed after the extra one";
    EXPECT_FLOAT_EQ(LocalX("GameOverMenuBG/AdsButton"), GameOverWindow::Ads_Hidden_X);
}

// A level whose prize rows are missing, or name items the item table lacks, closes with a clear
// log line; what can be drawn is drawn, and the back button comes.
struct MissingCase {
    const char* name;
    int keepRows;      // rows of the level's set kept with their item
    int brokenRows;    // rows added whose item is missing
    bool noSet;        // the level names no set at all
    const char* logged;
};

class ResultsMissingRulesTest : public ResultsWindowTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(ResultsMissingRulesTest, FinishesWithALogLineAndTheBackButton) {
    const MissingCase& c = GetParam();
    NoOffer();
    bistro::PlayerPassData& pass = *Core().GetPlayerPassData();
    pass.SetSelectPassData(bistro::LevelType::Basic, 1, 2);
    auto changed = std::make_shared<bistro::PassLevelData>(*pass.GetSelectPassLevelData());
    if (c.noSet) {
        changed->boxRuleData = nullptr;
    } else {
        auto set = std::make_shared<bistro::BoxRuleSetData>(*changed->boxRuleData);
        set->data.resize(std::min<std::size_t>(set->data.size(), c.keepRows));
        for (int i = 0; i < c.brokenRows; ++i) {
            auto row = std::make_shared<bistro::BoxRuleData>();
            row->refId = "boxReward_broken_" + std::to_string(i);
            row->itemRefId = "item_gone";
            row->selectWeight = row->drawWeight = 50;
            row->number = 1;
            set->data.push_back(row);
        }
        changed->boxRuleData = set;
    }
    engine::Log::Clear();
    Open();
    engine::SceneObject* waves = Make("GenerateEventManager");
    waves->SetActive(false);
    auto* generator = waves->AddComponent<bistro::GenerateEventManager>();
    generator->passLevelData = changed;
    hub->generateEventManager = generator;
    level = changed;

    // Done: no run, and no draw owed that a closed box could give.
    ASSERT_TRUE(RunUntil(
        [&] {
            return ref && ref->IsFirstDrawStarted() && !ref->draw.IsRunning() &&
                   ref->luckDrawState == LuckDrawState::NotCan &&
                   (ref->luckDrawCount <= 0 || ref->draw.ClosedCount() == 0);
        },
        40));
    StepSeconds(3);
    EXPECT_TRUE(engine::Log::Contains(c.logged)) << c.logged;
    EXPECT_EQ(static_cast<int>(window->draw.itemList.size()), c.noSet ? 0 : std::min(c.keepRows, 4));
    for (int box : window->draw.openGiftIndex) EXPECT_LT(box, static_cast<int>(window->draw.itemList.size()));
    EXPECT_FLOAT_EQ(LocalX("GameOverMenuBG/OkButton"), GameOverWindow::Ok_Shown_X);
    window->BackButtonClicked();
    for (int i = 0; i < 120 && app().scenes().ActiveSceneIndex() != bistro::SceneConstant::Scene_Pass; ++i) Step();
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), bistro::SceneConstant::Scene_Pass);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultsMissingRulesTest,
                         ::testing::Values(MissingCase{"NoSet", 0, 0, true, "has no box rule set"},
                                           MissingCase{"ItemsMissing", 2, 3, false, "item_gone"},
                                           MissingCase{"AllItemsMissing", 0, 4, false, "item_gone"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
